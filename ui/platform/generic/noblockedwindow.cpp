#include "ui/platform/blockedwindow.h"

// Window systems where a blocked window that the user turns to becomes Qt's focus window.

namespace varnel::platform {

void WhenUserTurnsToBlockedWindow(QObject&, std::function<void()>) {}

} // namespace varnel::platform
