#include "ui/widgets/blinkinglabel.h"

namespace varnel {

void BlinkingLabel::setPainted(bool painted)
{
    if (painted_ == painted)
        return;
    painted_ = painted;
    update(textArea());
}

// Each blink sends the repainted area's pixels to the display: the line of text and its ink, which bold strokes
// and antialiasing take a pixel beyond the glyphs' boxes, rather than the label's whole width.
QRect BlinkingLabel::textArea() const
{
    const QFontMetrics metrics = fontMetrics();
    const QRect line = metrics.boundingRect(contentsRect(), static_cast<int>(alignment()), text());
    const QRect ink = metrics.tightBoundingRect(text()).translated(line.left(), line.top() + metrics.ascent());
    return line.united(ink).adjusted(-1, -1, 1, 1);
}

void BlinkingLabel::paintEvent(QPaintEvent* event)
{
    if (painted_)
        QLabel::paintEvent(event);
}

} // namespace varnel
