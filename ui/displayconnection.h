#pragma once

namespace varnel {

/// Lets the connection to the X display take a whole window's pixels without waiting for the server to read
/// them, as far as the system's limit on socket buffers allows. Does nothing on other platforms.
void WidenDisplaySendBuffer();

} // namespace varnel
