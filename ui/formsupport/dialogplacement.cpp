#include "ui/formsupport/dialogplacement.h"

#include "ui/platform/frameextents.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace varnel {
namespace {

void placeCentred(QWidget& window, const QMargins& frame, const QRect& area, const QRect& bounds)
{
    window.setGeometry(CentredClientGeometry(window.size(), frame, area, bounds));
}

void centreOnScreen(QWidget& window, const QMargins& frame)
{
    if (const QScreen* screen = window.screen())
        placeCentred(window, frame, screen->availableGeometry(), screen->availableGeometry());
}

} // namespace

QPoint CentredOver(const QRect& area, const QSize& frameSize, const QRect& bounds)
{
    const int left = area.left() + (area.width() - frameSize.width()) / 2;
    const int top = area.top() + (area.height() - frameSize.height()) / 2;
    return {std::max(left, bounds.left()), std::max(top, bounds.top())};
}

QRect CentredClientGeometry(const QSize& clientSize, const QMargins& frame, const QRect& area, const QRect& bounds)
{
    const QSize outer = clientSize.grownBy(frame);
    return QRect(CentredOver(area, outer, bounds), outer).marginsRemoved(frame);
}

void PlaceCentredOnScreen(QWidget& window)
{
    const std::optional<QMargins> expected = platform::ExpectedFrameMargins(window);
    centreOnScreen(window, expected.value_or(QMargins()));
    if (!expected)
        platform::WhenFramed(window, [&window](const QMargins& frame) { centreOnScreen(window, frame); });
}

void PlaceCentredOver(QWidget& dialog, const QWidget& owner)
{
    // QWidget::frameGeometry() can lag behind the window manager; the window's own answer does not.
    const QWindow* ownerWindow = owner.windowHandle();
    if (!ownerWindow)
        return;
    const QMargins frame = platform::ExpectedFrameMargins(dialog).value_or(ownerWindow->frameMargins());
    placeCentred(dialog, frame, ownerWindow->frameGeometry(), owner.screen()->availableVirtualGeometry());
}

} // namespace varnel
