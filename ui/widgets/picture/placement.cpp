#include "ui/widgets/picture/placement.h"

namespace varnel {
namespace {

// Truncates toward zero, as the drawn size is defined to.
int truncated(double value)
{
    return static_cast<int>(value);
}

// The largest size of the picture's aspect ratio that the control holds, found from the picture's longer side.
QSize proportionalSize(QSize picture, QSize control)
{
    const double aspect = static_cast<double>(picture.width()) / picture.height();
    const int cw = control.width();
    const int ch = control.height();
    if (picture.width() > picture.height()) {
        const int height = truncated(cw / aspect);
        return height > ch ? QSize(truncated(ch * aspect), ch) : QSize(cw, height);
    }
    const int width = truncated(ch * aspect);
    return width > cw ? QSize(cw, truncated(cw / aspect)) : QSize(width, ch);
}

QSize drawnSize(QSize picture, QSize control, PictureSettings settings)
{
    const bool overflows = picture.width() > control.width() || picture.height() > control.height();
    if (!settings.stretch && !(settings.proportional && overflows))
        return picture;
    if (settings.proportional && picture.width() > 0 && picture.height() > 0)
        return proportionalSize(picture, control);
    return control;
}

} // namespace

QRect placePicture(QSize picture, QSize control, PictureSettings settings)
{
    const QSize drawn = drawnSize(picture, control, settings);
    if (!settings.center)
        return QRect(QPoint(0, 0), drawn);
    // C++ integer division truncates toward zero, which is the offset wanted for pictures larger than the control.
    return QRect(QPoint((control.width() - drawn.width()) / 2, (control.height() - drawn.height()) / 2), drawn);
}

} // namespace varnel
