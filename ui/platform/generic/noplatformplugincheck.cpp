#include "ui/platform/platformplugin.h"

// Platforms other than Windows: a display that cannot be opened is told on standard error instead (see
// startup/heldmessages.cpp).

namespace varnel::platform {

void ExitUnlessPlatformPluginLoads(int) {}

} // namespace varnel::platform
