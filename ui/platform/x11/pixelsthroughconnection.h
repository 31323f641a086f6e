#pragma once

namespace varnel::platform::x11 {

/// While the application object connects to an X display: the window's pixels go to the server through the
/// connection rather than through shared memory (see the .cpp for why). Undone once connected, so that no
/// program started from the game inherits it.
void SendPixelsThroughConnection();
void ConnectedToDisplay();

} // namespace varnel::platform::x11
