#include "ui/platform/windows/platformplugin.h"

// Builds for other platforms: a display that cannot be opened is told on standard error instead (see
// startup/heldmessages.cpp).

namespace varnel::platform::windows {

void ExitUnlessPlatformPluginLoads(int) {}

} // namespace varnel::platform::windows
