/*
 * Takes icon files apart in memory and turns their images into QImages. ReadIconFile splits the
 * file by its directory, and DecodeIconImage takes one of the resulting images, handing PNG data
 * to Qt and anything else to ReadIconBitmap. The bitmap keeps its colours and its mask apart, so
 * that a caller can compare them before DecodeIconImage merges the two. Input that does not fit
 * gives an empty optional, or a null image from DecodeIconImage.
 */
#include "iconfile.h"

#include <QtEndian>

namespace varnel::testing {

namespace {

constexpr int IconDirectorySize = 6;
constexpr int IconEntrySize = 16;

// Does not check bounds: callers compare the data's size with the offsets they need first.
quint16 word(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 dword(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

// Rows are padded to whole 32-bit units: 48 pixels at 1 bit are 48 bits, which take two units, so
// 8 bytes.
qsizetype rowBytes(int width, int bitCount)
{
    return (qsizetype(width) * bitCount + 31) / 32 * 4;
}

// At 4 bits the left pixel of a pair is in the high half: byte 0x9C gives index 9, then 12. An
// index beyond the palette gives 0, as does an unlisted depth.
QRgb storedColour(const IconBitmap& bitmap, const uchar* row, int x)
{
    switch (bitmap.bitCount) {
    case 4:
        return bitmap.palette.value((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
    case 8:
        return bitmap.palette.value(row[x]);
    case 32:
        return qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
    default:
        return 0;
    }
}

} // namespace

std::optional<QList<IconImage>> ReadIconFile(const QByteArray& file)
{
    if (file.size() < IconDirectorySize || word(file, 0) != 0 || word(file, 2) != 1)
        return std::nullopt;
    const int count = word(file, 4);
    if (file.size() < IconDirectorySize + count * IconEntrySize)
        return std::nullopt;
    QList<IconImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = IconDirectorySize + i * IconEntrySize;
        const quint32 size = dword(file, entry + 8);
        const quint32 offset = dword(file, entry + 12);
        if (qsizetype(offset) + size > file.size())
            return std::nullopt;
        // Without the uchar casts, a stored 128 or more would turn negative where char is signed.
        images.append({uchar(file[entry]), uchar(file[entry + 1]), uchar(file[entry + 2]), word(file, entry + 4),
                       word(file, entry + 6), file.mid(offset, size)});
    }
    return images;
}

bool IsPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

std::optional<IconBitmap> ReadIconBitmap(const QByteArray& data)
{
    constexpr int InfoHeaderSize = 40;
    if (data.size() < InfoHeaderSize)
        return std::nullopt;
    IconBitmap bitmap;
    bitmap.headerSize = int(dword(data, 0));
    bitmap.width = qint32(dword(data, 4));
    bitmap.height = qint32(dword(data, 8));
    bitmap.planes = word(data, 12);
    bitmap.bitCount = word(data, 14);
    bitmap.compression = int(dword(data, 16));
    // A zero count in the header means a full palette, 16 entries at 4 bits.
    const int paletteSize = bitmap.bitCount <= 8 ? (dword(data, 32) ? int(dword(data, 32)) : 1 << bitmap.bitCount) : 0;
    const int side = bitmap.width;
    if (bitmap.headerSize < InfoHeaderSize || side <= 0 || side > 256 || bitmap.height != 2 * side)
        return std::nullopt;

    // For 16 pixels at 4 bits with a 40-byte header and 16 palette entries, colours start at 104,
    // the mask at 232, and storedSize is 296.
    const qsizetype paletteStart = bitmap.headerSize;
    const qsizetype coloursStart = paletteStart + 4 * qsizetype(paletteSize);
    const qsizetype colourStride = rowBytes(side, bitmap.bitCount);
    const qsizetype maskStart = coloursStart + colourStride * side;
    const qsizetype maskStride = rowBytes(side, 1);
    bitmap.storedSize = maskStart + maskStride * side;
    // The loops below read through raw pointers, so this comparison has to precede them. Surplus
    // bytes are accepted.
    if (bitmap.storedSize > data.size())
        return std::nullopt;

    for (int i = 0; i < paletteSize; ++i) {
        const auto* entry = reinterpret_cast<const uchar*>(data.constData() + paletteStart + 4 * i);
        bitmap.palette.append(qRgb(entry[2], entry[1], entry[0]));
    }
    bitmap.colours = QImage(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        const int storedRow = side - 1 - y; // rows are stored bottom-up
        const auto* row = reinterpret_cast<const uchar*>(data.constData() + coloursStart + colourStride * storedRow);
        const auto* mask = reinterpret_cast<const uchar*>(data.constData() + maskStart + maskStride * storedRow);
        for (int x = 0; x < side; ++x) {
            bitmap.colours.setPixel(x, y, storedColour(bitmap, row, x));
            // The leftmost pixel is the highest bit: x = 10 tests 0x20 in byte 1. Appending in
            // this order makes y * width + x the index of a pixel.
            bitmap.transparent.append((mask[x / 8] & (0x80 >> (x % 8))) != 0);
        }
    }
    return bitmap;
}

QImage DecodeIconImage(const IconImage& image)
{
    if (IsPng(image.data))
        return QImage::fromData(image.data, "PNG").convertToFormat(QImage::Format_ARGB32);
    const auto bitmap = ReadIconBitmap(image.data);
    if (!bitmap)
        return {};
    QImage shown = bitmap->colours;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (bitmap->transparent[y * shown.width() + x])
                shown.setPixel(x, y, qRgba(0, 0, 0, 0));
    return shown;
}

} // namespace varnel::testing
