#include "ui/formsupport/dialogplacement.h"

#include "ui/platform/frameextents.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace varnel {

QPoint CentredOver(const QRect& mainWindowFrame, const QSize& dialogFrameSize, const QRect& desktop)
{
    const int left = mainWindowFrame.left() + (mainWindowFrame.width() - dialogFrameSize.width()) / 2;
    const int top = mainWindowFrame.top() + (mainWindowFrame.height() - dialogFrameSize.height()) / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

void PlaceCentredOver(QWidget& dialog, const QWidget& owner)
{
    // QWidget::frameGeometry() can lag behind the window manager; the window's own answer does not.
    const QWindow* ownerWindow = owner.windowHandle();
    if (!ownerWindow)
        return;
    const QRect ownerFrame = ownerWindow->frameGeometry();
    const QMargins frame = platform::ExpectedFrameMargins(dialog).value_or(ownerWindow->frameMargins());
    const QRect desktop = owner.screen()->availableVirtualGeometry();
    const QSize outer = dialog.size().grownBy(frame);
    dialog.setGeometry(QRect(CentredOver(ownerFrame, outer, desktop), outer).marginsRemoved(frame));
}

} // namespace varnel
