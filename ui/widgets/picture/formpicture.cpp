/*
 * Turns a resource path into the one or two JpegImage objects that a PictureBox draws. Both
 * headers are parsed before setPicture is called, so a refused stream of either size leaves the
 * control with the picture it had.
 */
#include "ui/widgets/picture/formpicture.h"

#include "ui/widgets/picture/jpegimage.h"
#include "ui/widgets/picture/picturebox.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>

#include <memory>
#include <stdexcept>
#include <utility>

namespace varnel {
namespace {

// ":/pictures/fire.jpg" gives ":/pictures/fire@2x.jpg".
QString doubleSizePath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a directory, so ":/a.b/fire" gives ":/a.b/fire@2x";
    // with neither character both searches give -1 and the suffix also goes last.
    if (dot <= path.lastIndexOf(QLatin1Char('/')))
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// A resource's stream where it lies in the program's image, uncopied (a copy only if it is stored compressed);
// a file's read into memory. Null when there is neither.
QByteArray streamOf(const QString& path)
{
    const QResource resource(path);
    // The array does not own these bytes: the resource must stay registered as long as a JpegImage
    // holds the stream.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    // For a compressed resource data() would give the packed bytes; QFile unpacks them.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void loadFormPicture(PictureBox& control, const QString& resourcePath)
{
    QByteArray stream = streamOf(resourcePath);
    if (stream.isNull())
        throw std::logic_error(QStringLiteral("The picture resource %1 of %2 is missing")
                                   .arg(resourcePath, control.objectName())
                                   .toStdString());
    QByteArray stream2x = streamOf(doubleSizePath(resourcePath));
    try {
        auto picture = std::make_shared<JpegImage>(std::move(stream));
        // A missing larger rendering is no error, unlike a missing base picture.
        auto picture2x = stream2x.isNull() ? nullptr : std::make_shared<JpegImage>(std::move(stream2x));
        control.setPicture(std::move(picture), std::move(picture2x));
    } catch (const JpegError& error) {
        // The reason was stored by toStdString, which writes UTF-8.
        throw std::runtime_error(QCoreApplication::translate("varnel::PictureBox", "Error reading %1.Picture.Data: %2")
                                     .arg(control.objectName(), QString::fromUtf8(error.what()))
                                     .toStdString());
    }
}

} // namespace varnel
