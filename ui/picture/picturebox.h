#pragma once

#include "ui/picture/jpegimage.h"
#include "ui/picture/placement.h"

#include <QWidget>

#include <memory>

namespace varnel {

/// The picture control: draws a JPEG picture by the placement rule, decoding it on its first paint.
class PictureBox : public QWidget
{
    Q_OBJECT
    // Capitalised as the forms name them, so that uic writes setCenter(true) and so on.
    Q_PROPERTY(bool Center READ center WRITE setCenter)
    Q_PROPERTY(bool Proportional READ proportional WRITE setProportional)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    bool center() const { return settings_.center; }
    void setCenter(bool center);
    bool proportional() const { return settings_.proportional; }
    void setProportional(bool proportional);
    bool stretch() const { return settings_.stretch; }
    void setStretch(bool stretch);
    PictureSettings settings() const { return settings_; }

    const std::shared_ptr<JpegImage>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<JpegImage> picture);

    /// Where the picture is drawn now, in the control's coordinates; empty without a picture.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setSetting(bool PictureSettings::*setting, bool value);

    PictureSettings settings_;
    std::shared_ptr<JpegImage> picture_;
};

} // namespace varnel
