#pragma once

namespace varnel::platform::x11 {

/// Widens the send buffer of the connection to the X display, as far as the system allows (see the .cpp).
/// Does nothing without an X11 connection.
void WidenSendBuffer();

} // namespace varnel::platform::x11
