#include "ui/platform/repaintconnection.h"

// Window systems other than X11: no connection to prepare.

namespace varnel::platform {

void SendPixelsThroughConnection() {}
void ConnectedToDisplay() {}
void WidenSendBuffer() {}

} // namespace varnel::platform
