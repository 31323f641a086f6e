#pragma once

#include <QRect>
#include <QSize>

namespace varnel {

/// How a picture control fits its picture.
struct PictureSettings
{
    bool center = false;       ///< centre the drawn picture in the control
    bool proportional = false; ///< shrink a picture that does not fit, keeping its aspect ratio
    bool stretch = false;      ///< scale the picture to the control, keeping the aspect ratio if proportional
};

/// Where a picture of the given pixel size is drawn in a control of the given client size. The rectangle may
/// reach outside the control (negative offsets); the control clips it.
QRect placePicture(QSize picture, QSize control, PictureSettings settings);

} // namespace varnel
