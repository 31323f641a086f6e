#pragma once

#include "ui/widgets/picture/jpegimage.h"
#include "ui/widgets/picture/placement.h"

#include <QWidget>

#include <memory>

namespace varnel {

/// The picture control: draws a JPEG picture by the placement rule, decoding it on its first paint. Given the same
/// picture rendered at twice its pixel size as well, it draws that one instead wherever the device pixel ratio is
/// above 1, in the same place and logical size, so that the picture is as sharp as the text on high-DPI screens.
class PictureBox : public QWidget
{
    Q_OBJECT
    // Capitalised as the forms name them, so that uic writes setCenter(true) and so on.
    Q_PROPERTY(bool Center READ center WRITE setCenter)
    Q_PROPERTY(bool Proportional READ proportional WRITE setProportional)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
    // Hidden for the eye only: the control stays shown for assistive technology, which hears nothing of a blink.
    Q_PROPERTY(bool painted READ painted WRITE setPainted)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    bool center() const { return settings_.center; }
    void setCenter(bool center);
    bool proportional() const { return settings_.proportional; }
    void setProportional(bool proportional);
    bool stretch() const { return settings_.stretch; }
    void setStretch(bool stretch);
    bool painted() const { return painted_; }
    void setPainted(bool painted);

    const std::shared_ptr<JpegImage>& picture() const { return picture_; }
    /// The twice-as-large rendering of the picture, or null.
    const std::shared_ptr<JpegImage>& picture2x() const { return picture2x_; }
    /// The placement always follows the size of picture; picture2x only gives it more device pixels.
    void setPicture(std::shared_ptr<JpegImage> picture, std::shared_ptr<JpegImage> picture2x = nullptr);

    /// Where the picture is drawn now, in the control's coordinates; empty without a picture.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setSetting(bool PictureSettings::*setting, bool value);
    const QImage& scaledToDevice(const QImage& image, QSize deviceSize);

    PictureSettings settings_;
    bool painted_ = true;
    std::shared_ptr<JpegImage> picture_;
    std::shared_ptr<JpegImage> picture2x_;
    QImage scaled2x_; // picture2x_ scaled to the device size it was last drawn at, where that is not its own
};

} // namespace varnel
