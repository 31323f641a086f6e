/*
 * Loads a control's picture from a resource, with an optional double-size twin found by file name.
 * Both are read and constructed before the control is touched, so a refused stream leaves it as it
 * was.
 */
#include "ui/picture/formpicture.h"

#include "ui/picture/jpegimage.h"
#include "ui/picture/picturebox.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <stdexcept>
#include <utility>

namespace varnel {
namespace {

// ":/pictures/fire.jpg" gives ":/pictures/fire@2x.jpg".
QString doubleSizePath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a directory: ":/a.b/fire" gives ":/a.b/fire@2x". With
    // neither character both searches return -1, and the suffix goes at the end too.
    if (dot <= path.lastIndexOf(QLatin1Char('/')))
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

void loadFormPicture(PictureBox& control, const QString& resourcePath)
{
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        throw std::logic_error(QStringLiteral("The picture resource %1 of %2 is missing")
                                   .arg(resourcePath, control.objectName())
                                   .toStdString());
    QFile resource2x(doubleSizePath(resourcePath));
    try {
        auto picture = std::make_shared<JpegImage>(resource.readAll());
        // A missing twin is no error and gives a null pointer; one that is present but refused
        // fails the whole load.
        auto picture2x =
            resource2x.open(QIODevice::ReadOnly) ? std::make_shared<JpegImage>(resource2x.readAll()) : nullptr;
        control.setPicture(std::move(picture), std::move(picture2x));
    } catch (const JpegError& error) {
        throw std::runtime_error(QCoreApplication::translate("varnel::PictureBox", "Error reading %1.Picture.Data: %2")
                                     .arg(control.objectName(), QString::fromUtf8(error.what()))
                                     .toStdString());
    }
}

} // namespace varnel
