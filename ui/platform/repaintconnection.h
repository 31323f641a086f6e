#pragma once

// The connection to the display, prepared for the blink, which repaints the same areas on every tick. X11 only;
// elsewhere these do nothing.

namespace varnel::platform {

/// While the application object connects to the display: the window's pixels go to the server through the
/// connection rather than through shared memory (see x11/pixelsthroughconnection.cpp for why). Undone once
/// connected, so that no program started from the game inherits it.
void SendPixelsThroughConnection();
void ConnectedToDisplay();

/// Widens the send buffer of the connection to the display, as far as the system allows (see
/// x11/widesendbuffer.cpp). Does nothing without an X11 connection.
void WidenSendBuffer();

} // namespace varnel::platform
