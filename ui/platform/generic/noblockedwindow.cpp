#include "ui/platform/blockedwindow.h"

#include <QWindow>

// Window systems where a blocked window that the user turns to becomes Qt's focus window.

namespace varnel::platform {

void WhenUserTurnsToBlockedWindow(QObject&, std::function<void()>) {}

void ShowUnmappedWindow(QWindow& window)
{
    window.hide();
    window.show();
}

} // namespace varnel::platform
