#include "ui/platform/x11/pixelsthroughconnection.h"

// Builds without X11: nothing to prepare.

namespace varnel::platform::x11 {

void SendPixelsThroughConnection() {}
void ConnectedToDisplay() {}

} // namespace varnel::platform::x11
