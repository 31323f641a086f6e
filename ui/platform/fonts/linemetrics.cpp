#include "ui/platform/fonts/linemetrics.h"
#include "ui/platform/fonts/sfnt.h"

#include <algorithm>

namespace varnel::platform {
namespace {

// GDI's ascent or descent in pixels at the size given: the face's Windows figure scaled and rounded to the nearest
// pixel.
int gdiPixels(int units, int pixelSize, int unitsPerEm)
{
    return (units * pixelSize + unitsPerEm / 2) / unitsPerEm;
}

// The ascender FreeType is to scale: FreeType rounds a face's ascent up to a whole pixel where GDI rounds it to the
// nearest, so usWinAscent itself would put every line's baseline a pixel lower than Windows does at some sizes (at
// every size for Tahoma, whose usWinAscent is 2049 units of 2048). This is the largest ascender whose rounding up
// gives no more than GDI's ascent at any size up to 255 pixels.
int ascenderRoundedUpAsGdiRounds(int winAscent, int unitsPerEm)
{
    int ascender = winAscent;
    for (int pixelSize = 1; pixelSize <= 255; ++pixelSize)
        ascender = std::min(ascender, gdiPixels(winAscent, pixelSize, unitsPerEm) * unitsPerEm / pixelSize);
    return ascender;
}

// A face's bitmaps for small sizes (EBLC) carry line metrics of their own, which FreeType gives for those sizes
// instead: GDI's ascent and descent in whole pixels there. A face with no bitmaps, or none that can be read, is
// left as it is: the outlines' metrics hold at every size.
void writeBitmapLineMetrics(QByteArray& result, const sfnt::Bytes& font, int winAscent, int winDescent, int unitsPerEm)
{
    try {
        const sfnt::Table bitmaps = sfnt::table(font, "EBLC");
        constexpr qsizetype sizesAt = 8;
        constexpr qsizetype sizeRecord = 48;
        const qsizetype sizes = font.u32(bitmaps.offset + 4);
        if (sizes > (bitmaps.length - sizesAt) / sizeRecord)
            return;
        for (qsizetype i = 0; i < sizes; ++i) {
            const qsizetype record = bitmaps.offset + sizesAt + i * sizeRecord;
            const int pixelSize = font.u8(record + 45);
            const char line[] = {static_cast<char>(gdiPixels(winAscent, pixelSize, unitsPerEm)),
                                 static_cast<char>(-gdiPixels(winDescent, pixelSize, unitsPerEm))};
            result.replace(record + 16, sizeof line, line, sizeof line);
        }
    } catch (const sfnt::Malformed&) {
    }
}

} // namespace

std::optional<QByteArray> WithWindowsLineMetrics(const QByteArray& face)
{
    try {
        const sfnt::Bytes font(face);
        const sfnt::Table head = sfnt::table(font, "head");
        const sfnt::Table hhea = sfnt::table(font, "hhea");
        const sfnt::Table os2 = sfnt::table(font, "OS/2");
        if (head.length < 20 || hhea.length < 10 || os2.length < 78)
            throw sfnt::Malformed{};
        const int unitsPerEm = font.u16(head.offset + 18);
        const int winAscent = font.u16(os2.offset + 74);
        const int winDescent = font.u16(os2.offset + 76);
        if (unitsPerEm == 0)
            throw sfnt::Malformed{};
        // GDI's external leading: what of hhea's line gap the Windows ascent and descent do not already cover.
        const int lineGap = std::max(0, font.i16(hhea.offset + 8) - (winAscent + winDescent) +
                                            font.i16(hhea.offset + 4) - font.i16(hhea.offset + 6));

        const quint16 values[] = {static_cast<quint16>(ascenderRoundedUpAsGdiRounds(winAscent, unitsPerEm)),
                                  static_cast<quint16>(-winDescent), static_cast<quint16>(lineGap)};
        char row[sizeof values];
        qToBigEndian<quint16>(values, std::size(values), row);
        QByteArray result = face;
        // Ascender, descender and line gap stand in a row in both tables.
        for (const qsizetype metrics : {hhea.offset + 4, os2.offset + 68})
            result.replace(metrics, sizeof row, row, sizeof row);

        writeBitmapLineMetrics(result, font, winAscent, winDescent, unitsPerEm);
        return result;
    } catch (const sfnt::Malformed&) {
        return std::nullopt;
    }
}

} // namespace varnel::platform
