#include "ui/widgets/blinkinglabel.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <cmath>

namespace varnel {

void BlinkingLabel::setPainted(bool painted)
{
    if (painted_ == painted)
        return;
    painted_ = painted;
    if (!painted)
        refreshPicture();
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

BlinkingLabel::PictureSource BlinkingLabel::pictureSource() const
{
    return {text(),      font().key(),      palette().cacheKey(), style(),
            isEnabled(), layoutDirection(), textArea(),           devicePixelRatioF()};
}

// At a fractional scale the label stands at a fraction of a pixel, where a copied picture would land up to half a
// pixel from the text it stands for: there the text is drawn as it always was.
bool BlinkingLabel::drawsFromPicture() const
{
    return devicePixelRatioF() == std::floor(devicePixelRatioF());
}

// Made while the text is not painted, since a widget cannot be rendered while it paints: a change shows at once,
// drawn as QLabel draws it, and the picture follows at the next blink.
void BlinkingLabel::refreshPicture()
{
    const PictureSource source = pictureSource();
    if (source == pictureSource_ || !drawsFromPicture())
        return;
    QPixmap picture(source.area.size() * source.scale);
    picture.setDevicePixelRatio(source.scale);
    picture.fill(Qt::transparent);
    const QScopedValueRollback drawing(drawingPicture_, true);
    render(&picture, QPoint(), QRegion(source.area), {});
    picture_ = picture;
    pictureSource_ = source;
}

// Qt 6.4 keeps glyphs in its cache up to 64 pixels only, and fills the title's larger letters from their outlines
// on every paint: 1.9 million instructions a blink at 67 pixels, where checking the picture's source and copying
// it take 0.09 million.
void BlinkingLabel::paintEvent(QPaintEvent* event)
{
    if (drawingPicture_) {
        QLabel::paintEvent(event);
        return;
    }
    if (!painted_)
        return;
    if (!picture_.isNull() && drawsFromPicture() && pictureSource() == pictureSource_)
        QPainter(this).drawPixmap(pictureSource_.area.topLeft(), picture_);
    else
        QLabel::paintEvent(event);
}

} // namespace varnel
