#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QString>

#include <cstdlib>

// The fixture pictures are 70 x 50: top-left red, top-right blue, bottom-left green, bottom-right one-pixel black
// and white columns (see data/make-fixtures.sh).
namespace fixtures {

inline const QColor red(220, 30, 30);
inline const QColor blue(30, 30, 220);
inline const QColor green(30, 160, 30);
inline const QColor white(255, 255, 255);

inline QString path(const char* name)
{
    return QStringLiteral(":/fixtures/") + QLatin1String(name);
}

inline QByteArray read(const char* name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// JPEG compression moves colours a little; a wrong region is far off.
inline bool near(QColor actual, QColor expected, int tolerance = 24)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

inline QString describe(QColor colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

inline qsizetype markerAt(const QByteArray& stream, unsigned char marker)
{
    const qsizetype at = stream.indexOf(QByteArray("\xFF") + char(marker));
    if (at < 0)
        qFatal("marker 0x%02x not in the fixture", marker);
    return at;
}

// The first scan component asks for Huffman tables 3, which the stream never defines.
inline QByteArray withUndefinedHuffmanTables(QByteArray stream)
{
    stream[markerAt(stream, 0xDA) + 6] = char(0x33);
    return stream;
}

} // namespace fixtures
