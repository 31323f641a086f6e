#pragma once

#include <QByteArray>

#include <optional>

namespace varnel::platform {

/// A TrueType face whose ascent, descent and line gap, in the hhea table and in the OS/2 table's typographic
/// fields, are the ones Windows' GDI takes from it: usWinAscent, usWinDescent and no gap. Nothing when the
/// face's tables cannot be read.
std::optional<QByteArray> WithWindowsLineMetrics(const QByteArray& face);

} // namespace varnel::platform
