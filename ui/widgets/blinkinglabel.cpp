#include "ui/widgets/blinkinglabel.h"

namespace varnel {

void BlinkingLabel::setPainted(bool painted)
{
    if (painted_ == painted)
        return;
    painted_ = painted;
    update();
}

void BlinkingLabel::paintEvent(QPaintEvent* event)
{
    if (painted_)
        QLabel::paintEvent(event);
}

} // namespace varnel
