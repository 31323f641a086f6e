#include "ui/platform/x11/pixelsthroughconnection.h"
#include "ui/platform/x11/widesendbuffer.h"

// Builds without X11: no X connection to prepare.

namespace varnel::platform::x11 {

void SendPixelsThroughConnection() {}
void ConnectedToDisplay() {}
void WidenSendBuffer() {}

} // namespace varnel::platform::x11
