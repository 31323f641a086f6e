#include "ui/picture/formpicture.h"

#include "ui/picture/jpegimage.h"
#include "ui/picture/picturebox.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <stdexcept>

namespace varnel {

void loadFormPicture(PictureBox& control, const QString& resourcePath)
{
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        throw std::logic_error(QStringLiteral("The picture resource %1 of %2 is missing")
                                   .arg(resourcePath, control.objectName())
                                   .toStdString());
    try {
        control.setPicture(std::make_shared<JpegImage>(resource.readAll()));
    } catch (const JpegError& error) {
        throw std::runtime_error(QCoreApplication::translate("varnel::PictureBox", "Error reading %1.Picture.Data: %2")
                                     .arg(control.objectName(), QString::fromUtf8(error.what()))
                                     .toStdString());
    }
}

} // namespace varnel
