#pragma once

#include <QByteArray>

#include <optional>

namespace varnel::platform {

/// A TrueType face with every outline grown outwards by a twenty-fourth of the em, as FreeType's
/// FT_Outline_EmboldenXY grows them, keeping each glyph's advance, origin and baseline; the glyphs' hinting
/// instructions, made for the thinner strokes, are left out. Nothing when the face's glyph tables cannot be
/// read.
std::optional<QByteArray> WithBoldStrokes(const QByteArray& face);

} // namespace varnel::platform
