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

// The kept file: the stamp, the checksum of the face, the face. Both are hashes of Qt's with a fixed seed, which
// take a tenth of what MD5 takes; another Qt, or another processor, may hash otherwise, which only makes the face
// anew.
QByteArray hashOf(QByteArrayView bytes)
{
    const quint64 hash = qHash(bytes, 0);
    return QByteArray(reinterpret_cast<const char*>(&hash), sizeof hash);
}

constexpr qsizetype HashSize = sizeof(quint64);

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

QString keptFile(const QString& faceFile, const QString& folder)
{
    const QString base =
        folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/fonts")
                         : folder;
    return base + QLatin1Char('/') + QFileInfo(faceFile).fileName();
}

std::optional<QByteArray> readKept(const QString& file, const QByteArray& stamp)
{
    QFile kept(file);
    if (!kept.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = kept.readAll();
    if (bytes.size() <= 2 * HashSize || !bytes.startsWith(stamp))
        return std::nullopt;
    QByteArray face = bytes.sliced(2 * HashSize);
    if (hashOf(face) != bytes.sliced(HashSize, HashSize))
        return std::nullopt;
    return face;
}

void keep(const QString& file, const QByteArray& stamp, const QByteArray& face)
{
    if (!QDir().mkpath(QFileInfo(file).path()))
        return;
    // Written whole under another name and then renamed, so that a run that ends half-way, or another copy of
    // the program starting at the same time, never finds half a file.
    QSaveFile kept(file);
    if (!kept.open(QIODevice::WriteOnly))
        return;
    kept.write(stamp + hashOf(face) + face);
    kept.commit();
}

} // namespace

std::optional<QByteArray> CachedRewrite(const QString& faceFile,
                                        const std::function<QByteArray(const QByteArray&)>& rewrite,
                                        const QString& folder)
{
    const QString file = keptFile(faceFile, folder);
    const QByteArray stamp = stampOf(faceFile);
    if (std::optional<QByteArray> kept = readKept(file, stamp))
        return kept;
    QFile source(faceFile);
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray face = rewrite(source.readAll());
    keep(file, stamp, face);
    return face;
}

} // namespace varnel::platform
