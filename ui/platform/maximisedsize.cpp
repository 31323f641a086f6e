/*
 * Picks a native window's size limit from the state passed in, not from the window.
 */
#include "ui/platform/maximisedsize.h"

#include <QWidget>
#include <QWindow>

namespace varnel::platform {

void FitMaximumSizeToState(QWindow& window, const QSize& maximumSize, Qt::WindowState state)
{
    // QWIDGETSIZE_MAX is Qt's default maximum, meaning no limit.
    window.setMaximumSize(state == Qt::WindowMaximized ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : maximumSize);
}

} // namespace varnel::platform
