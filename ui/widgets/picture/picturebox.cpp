#include "ui/widgets/picture/picturebox.h"

#include "ui/widgets/support/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <utility>

namespace varnel {
namespace {

// Without a factory of its own a plain QWidget subclass reports the role Client, not a picture.
QAccessibleInterface* accessibleGraphic(const QString&, QObject* object)
{
    auto* picture = qobject_cast<PictureBox*>(object);
    return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    InstallAccessibleFactoryOnce<accessibleGraphic>();
}

void PictureBox::setCenter(bool center)
{
    setSetting(&PictureSettings::center, center);
}

void PictureBox::setProportional(bool proportional)
{
    setSetting(&PictureSettings::proportional, proportional);
}

void PictureBox::setStretch(bool stretch)
{
    setSetting(&PictureSettings::stretch, stretch);
}

void PictureBox::setSetting(bool PictureSettings::*setting, bool value)
{
    if (settings_.*setting == value)
        return;
    settings_.*setting = value;
    update();
}

void PictureBox::setPainted(bool painted)
{
    if (painted_ == painted)
        return;
    painted_ = painted;
    update(pictureRect());
}

void PictureBox::setPicture(std::shared_ptr<JpegImage> picture, std::shared_ptr<JpegImage> picture2x)
{
    if (picture_ == picture && picture2x_ == picture2x)
        return;
    picture_ = std::move(picture);
    picture2x_ = std::move(picture2x);
    scaled2x_ = QImage();
    update();
}

QRect PictureBox::pictureRect() const
{
    return picture_ ? placePicture(picture_->size(), size(), settings_) : QRect();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const QRect target = pictureRect();
    if (!painted_ || target.isEmpty())
        return;
    const qreal ratio = devicePixelRatio();
    const bool sharp = ratio > 1 && picture2x_;
    const QImage* image = nullptr;
    try {
        image = &(sharp ? picture2x_ : picture_)->decoded();
    } catch (const JpegError&) {
        // A stream whose header was good but whose scans the decoder gave up on leaves the control empty: an
        // exception must not leave a paint event, and the picture does not retry on every paint.
        return;
    }
    if (sharp)
        image = &scaledToDevice(*image, (QSizeF(target.size()) * ratio).toSize());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *image);
}

// The painter's smooth scaling is bilinear: shrinking by more than half it skips source pixels, and the
// twice-as-large signs shrink to 0.29 of their size at a ratio of 1.25. QImage's smooth scaling averages them.
const QImage& PictureBox::scaledToDevice(const QImage& image, QSize deviceSize)
{
    if (image.size() == deviceSize)
        return image;
    if (scaled2x_.size() != deviceSize)
        scaled2x_ = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled2x_;
}

} // namespace varnel
