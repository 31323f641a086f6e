#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace varnel::platform {

/// The rewriting of a face, made once and kept between runs in a cache folder (the program's folder in the
/// user's cache by default). The kept file carries a stamp of what it was made from, the face's file and this
/// program's own file (their paths, sizes and times of change), so that another face or another build of the
/// program makes it anew, and a checksum of its bytes, so that a cut or damaged file is made anew instead of being
/// handed to the font engine. Where the folder cannot be written, every run rewrites the face. Nothing when the
/// face's file cannot be read.
std::optional<QByteArray> CachedRewrite(const QString& faceFile,
                                        const std::function<QByteArray(const QByteArray&)>& rewrite,
                                        const QString& folder = QString());

} // namespace varnel::platform
