#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <optional>

namespace varnel::testing {

/// One image of an icon file, as its directory entry describes it.
struct IconImage
{
    int width = 0; // as stored: 0 stands for 256
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    QByteArray data;
};

/// A device-independent bitmap as icons store it: colour rows followed by a one-bit AND mask.
struct IconBitmap
{
    int headerSize = 0;
    int width = 0;
    int height = 0; // as stored: colour rows plus mask rows
    int planes = 0;
    int bitCount = 0;
    int compression = 0;
    qsizetype storedSize = 0; // what header, palette, colour rows and mask take together
    QList<QRgb> palette;
    QImage colours;          // ARGB32, top row first: palette colours at full alpha, or the stored BGRA
    QList<bool> transparent; // the mask, row by row from the top
};

/// The images of an .ico file in their stored order; nothing if the file is not an icon or is cut short.
std::optional<QList<IconImage>> ReadIconFile(const QByteArray& file);

bool IsPng(const QByteArray& data);

/// The bitmap of a non-PNG icon image; nothing if its header or rows run past its data.
std::optional<IconBitmap> ReadIconBitmap(const QByteArray& data);

/// What the image shows, as ARGB32 with straight alpha: masked pixels of a bitmap are fully transparent.
QImage DecodeIconImage(const IconImage& image);

} // namespace varnel::testing
