#include "ui/platform/showstate.h"

#include <QWidget>

#include <windows.h>

// Windows hands the launcher's show state to the process in its start-up information; Qt 6.4 shows the first
// window as it is told and never reads it (measured: "start /max" opened a normal window).

namespace varnel::platform {

void ShowAsLaunched(QWidget& mainWindow)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const bool given = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0;
    if (given && startup.wShowWindow == SW_SHOWMAXIMIZED) {
        mainWindow.showMaximized();
    } else if (given && startup.wShowWindow == SW_SHOWMINNOACTIVE) {
        // Qt shows a minimised window that is not yet visible without activating it.
        mainWindow.showMinimized();
    } else {
        mainWindow.show();
    }
}

} // namespace varnel::platform
