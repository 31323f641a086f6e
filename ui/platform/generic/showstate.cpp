#include "ui/platform/showstate.h"

#include <QWidget>

// Desktops other than Windows hand a program no show state.

namespace varnel::platform {

void ShowAsLaunched(QWidget& mainWindow)
{
    mainWindow.show();
}

} // namespace varnel::platform
