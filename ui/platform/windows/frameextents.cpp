#include "ui/platform/frameextents.h"

#include <QWidget>
#include <QWindow>

// On Windows the frame is the window's own non-client area: Qt's Windows platform works its margins out from
// the window's styles as soon as the native window exists, before it is shown.

namespace varnel::platform {

std::optional<QMargins> ExpectedFrameMargins(QWidget& window)
{
    window.winId();
    return window.windowHandle()->frameMargins();
}

// Known before the window is shown, so never needed afterwards.
void WhenFramed(QWidget&, std::function<void(const QMargins&)>) {}

} // namespace varnel::platform
