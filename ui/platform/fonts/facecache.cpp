#include "ui/platform/fonts/facecache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

namespace varnel::platform {
namespace {

// Both the stamp and the checksum are hashes of Qt's with a fixed seed, a quarter of what MD5 takes; another Qt, or
// another processor, may hash otherwise, which only makes the face anew.
QByteArray hashOf(QByteArrayView bytes)
{
    const quint64 hash = qHash(bytes, 0);
    return QByteArray(reinterpret_cast<const char*>(&hash), sizeof hash);
}

// The kept file is the face followed by its stamp and checksum, so that it still reads as a TrueType face (whose
// tables are found by their offsets from the start) to whoever opens it.
constexpr qsizetype TrailerSize = 2 * sizeof(quint64);

QByteArray describe(const QString& file)
{
    const QFileInfo info(file);
    return info.absoluteFilePath().toUtf8() + '\n' + QByteArray::number(info.size()) + '\n' +
           QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
}

QByteArray stampOf(const QString& faceFile)
{
    return hashOf(describe(faceFile) + describe(QCoreApplication::applicationFilePath()));
}

// Without a cache folder (no home folder to put it in) nothing is kept, rather than a folder made at the root.
QString keptFile(const QString& faceFile, const QString& folder)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString base = folder.isEmpty() && !cache.isEmpty() ? cache + QStringLiteral("/fonts") : folder;
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + QFileInfo(faceFile).fileName();
}

std::optional<QByteArray> readKept(const QString& file, const QByteArray& stamp)
{
    QFile kept(file);
    if (!kept.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = kept.readAll();
    if (bytes.size() <= TrailerSize)
        return std::nullopt;
    const QByteArray trailer = bytes.sliced(bytes.size() - TrailerSize);
    bytes.chop(TrailerSize);
    if (trailer != stamp + hashOf(bytes))
        return std::nullopt;
    return bytes;
}

bool keep(const QString& file, const QByteArray& stamp, const QByteArray& face)
{
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    // Written whole under another name and then renamed, so that a run that ends half-way, or another copy of
    // the program starting at the same time, never finds half a file.
    QSaveFile kept(file);
    return kept.open(QIODevice::WriteOnly) && kept.write(face + stamp + hashOf(face)) == face.size() + TrailerSize &&
           kept.commit();
}

} // namespace

std::optional<QByteArray> CachedRewrite(const QString& faceFile,
                                        const std::function<QByteArray(const QByteArray&)>& rewrite,
                                        const QString& folder)
{
    const QString file = keptFile(faceFile, folder);
    const QByteArray stamp = stampOf(faceFile);
    if (std::optional<QByteArray> kept = file.isEmpty() ? std::nullopt : readKept(file, stamp))
        return kept;
    QFile source(faceFile);
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray face = rewrite(source.readAll());
    if (!file.isEmpty())
        keep(file, stamp, face);
    return face;
}

} // namespace varnel::platform
