#include "ui/platform/fonts/boldstrokes.h"
#include "ui/platform/fonts/sfnt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnel::platform {
namespace {

using sfnt::Bytes;
using sfnt::Malformed;
using sfnt::putU16;
using sfnt::Table;
using sfnt::table;

void appendU16(QByteArray& bytes, quint16 value)
{
    bytes.append(static_cast<char>(value >> 8)).append(static_cast<char>(value & 0xff));
}

void appendU32(QByteArray& bytes, quint32 value)
{
    appendU16(bytes, static_cast<quint16>(value >> 16));
    appendU16(bytes, static_cast<quint16>(value & 0xffff));
}

struct Point
{
    double x;
    double y;
    bool onCurve;
};

struct Outline
{
    std::vector<quint16> contourEnds;
    std::vector<Point> points;
};

// A coordinate of a simple glyph: a byte whose sign is in the flags, the previous value again, or a delta.
double readCoordinate(const Bytes& glyph, qsizetype& at, quint8 flags, quint8 isByte, quint8 sameOrPositive,
                      double previous)
{
    if (flags & isByte) {
        const int delta = glyph.u8(at++);
        return previous + ((flags & sameOrPositive) ? delta : -delta);
    }
    if (flags & sameOrPositive)
        return previous;
    const int delta = glyph.i16(at);
    at += 2;
    return previous + delta;
}

Outline readSimpleGlyph(const Bytes& glyph, int contours)
{
    Outline outline;
    for (int i = 0; i < contours; ++i) {
        outline.contourEnds.push_back(glyph.u16(10 + 2 * i));
        if (i > 0 && outline.contourEnds[i] <= outline.contourEnds[i - 1])
            throw Malformed{};
    }
    qsizetype at = 10 + 2 * contours;
    at += 2 + glyph.u16(at); // the instructions
    const std::size_t count = contours > 0 ? outline.contourEnds.back() + 1u : 0u;
    std::vector<quint8> flags;
    while (flags.size() < count) {
        const quint8 flag = glyph.u8(at++);
        const int repeats = (flag & 0x08) ? glyph.u8(at++) : 0;
        flags.insert(flags.end(), std::min<std::size_t>(1 + repeats, count - flags.size()), flag);
    }
    double x = 0;
    double y = 0;
    outline.points.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        x = readCoordinate(glyph, at, flags[i], 0x02, 0x10, x);
        outline.points[i] = {x, 0, (flags[i] & 0x01) != 0};
    }
    for (std::size_t i = 0; i < count; ++i) {
        y = readCoordinate(glyph, at, flags[i], 0x04, 0x20, y);
        outline.points[i].y = y;
    }
    return outline;
}

// Twice the signed area of the outline's control polygons: negative when its outer contours run clockwise, as
// TrueType's do.
double signedArea(const Outline& outline)
{
    double area = 0;
    std::size_t first = 0;
    for (const quint16 end : outline.contourEnds) {
        for (std::size_t i = first; i <= end; ++i) {
            const Point& a = outline.points[i];
            const Point& b = outline.points[i == end ? first : i + 1];
            area += a.x * b.y - b.x * a.y;
        }
        first = end + 1u;
    }
    return area;
}

// Moves every point of a contour sideways so that each edge of its control polygon lies `half` further out
// horizontally, as FreeType's FT_Outline_EmboldenXY does with no vertical strength (a corner turning back on
// itself stays, one at a short edge moves less). Growing upwards too, as FreeType's synthetic bold does, made every
// glyph a 24th of the em taller than Windows draws bold Tahoma: bold text in a label aligned to its top began 2 to
// 3 pixels higher at 53 to 67 pixels.
void growContour(std::vector<Point>& points, std::size_t first, std::size_t last, double half, double orientation)
{
    const std::vector<Point> before(points.begin() + static_cast<std::ptrdiff_t>(first),
                                    points.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    const std::size_t count = before.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point& here = before[i];
        std::size_t previous = (i + count - 1) % count;
        std::size_t next = (i + 1) % count;
        for (std::size_t step = 1; step < count && before[previous].x == here.x && before[previous].y == here.y; ++step)
            previous = (previous + count - 1) % count;
        for (std::size_t step = 1; step < count && before[next].x == here.x && before[next].y == here.y; ++step)
            next = (next + 1) % count;
        const double inX = here.x - before[previous].x;
        const double inY = here.y - before[previous].y;
        const double outX = before[next].x - here.x;
        const double outY = before[next].y - here.y;
        const double inLength = std::hypot(inX, inY);
        const double outLength = std::hypot(outX, outY);
        Point& moved = points[first + i];
        if (inLength == 0 || outLength == 0)
            continue;
        const double cosine = (inX * outX + inY * outY) / (inLength * outLength);
        if (cosine <= -0.9375)
            continue;
        // The horizontal part of both edges' outward normals, summed.
        const double shiftX = orientation * (-inY / inLength - outY / outLength);
        const double sine = orientation * (inX * outY - inY * outX) / (inLength * outLength);
        const double shortest = std::min(inLength, outLength);
        const double scale = half * sine <= shortest * (1 + cosine) ? half / (1 + cosine) : shortest / sine;
        moved.x += shiftX * scale;
    }
}

void grow(Outline& outline, double half)
{
    const double orientation = signedArea(outline) <= 0 ? 1 : -1;
    std::size_t first = 0;
    for (const quint16 end : outline.contourEnds) {
        growContour(outline.points, first, end, half, orientation);
        first = end + 1u;
    }
}

struct Box
{
    int xMin;
    int yMin;
    int xMax;
    int yMax;
};

// What the font's head and hhea tables say of all its glyphs, widened to take in each grown glyph.
struct Extents
{
    Box box;
    int minLeftBearing;
    int minRightBearing;
    int maxExtent;

    void take(const Box& glyph, int leftBearing, int advance)
    {
        box = {std::min(box.xMin, glyph.xMin), std::min(box.yMin, glyph.yMin), std::max(box.xMax, glyph.xMax),
               std::max(box.yMax, glyph.yMax)};
        const int width = glyph.xMax - glyph.xMin;
        minLeftBearing = std::min(minLeftBearing, leftBearing);
        minRightBearing = std::min(minRightBearing, advance - leftBearing - width);
        maxExtent = std::max(maxExtent, leftBearing + width);
    }
};

// The outline as a simple glyph without instructions, every coordinate a two-byte delta.
QByteArray writeSimpleGlyph(const Outline& outline, Box& box)
{
    std::vector<qint16> xs;
    std::vector<qint16> ys;
    for (const Point& point : outline.points) {
        xs.push_back(static_cast<qint16>(std::lround(point.x)));
        ys.push_back(static_cast<qint16>(std::lround(point.y)));
    }
    box = {*std::min_element(xs.begin(), xs.end()), *std::min_element(ys.begin(), ys.end()),
           *std::max_element(xs.begin(), xs.end()), *std::max_element(ys.begin(), ys.end())};
    QByteArray glyph;
    appendU16(glyph, static_cast<quint16>(outline.contourEnds.size()));
    for (const int value : {box.xMin, box.yMin, box.xMax, box.yMax})
        appendU16(glyph, static_cast<quint16>(value));
    for (const quint16 end : outline.contourEnds)
        appendU16(glyph, end);
    appendU16(glyph, 0);
    for (const Point& point : outline.points)
        glyph.append(static_cast<char>(point.onCurve ? 0x01 : 0x00));
    for (const std::vector<qint16>* axis : {&xs, &ys}) {
        qint16 previous = 0;
        for (const qint16 value : *axis) {
            appendU16(glyph, static_cast<quint16>(value - previous));
            previous = value;
        }
    }
    return glyph;
}

// A composite glyph as it is, less the instructions that follow its last component.
QByteArray compositeWithoutInstructions(const Bytes& glyph)
{
    constexpr quint16 wordArguments = 0x0001;
    constexpr quint16 scale = 0x0008;
    constexpr quint16 moreComponents = 0x0020;
    constexpr quint16 xAndYScale = 0x0040;
    constexpr quint16 twoByTwo = 0x0080;
    constexpr quint16 instructions = 0x0100;
    qsizetype at = 10;
    std::vector<qsizetype> flagsAt;
    quint16 flags = 0;
    do {
        flags = glyph.u16(at);
        flagsAt.push_back(at);
        at += 4 + ((flags & wordArguments) ? 4 : 2);
        at += (flags & scale) ? 2 : (flags & xAndYScale) ? 4 : (flags & twoByTwo) ? 8 : 0;
    } while (flags & moreComponents);
    QByteArray copy = glyph.slice(0, at);
    for (const qsizetype component : flagsAt)
        putU16(copy, component, glyph.u16(component) & ~instructions);
    return copy;
}

} // namespace

std::optional<QByteArray> WithBoldStrokes(const QByteArray& face)
{
    try {
        const Bytes font(face);
        const Table head = table(font, "head");
        const Table maxp = table(font, "maxp");
        const Table hhea = table(font, "hhea");
        const Table hmtx = table(font, "hmtx");
        const Table loca = table(font, "loca");
        const Table glyf = table(font, "glyf");
        const bool longOffsets = font.i16(head.offset + 50) != 0;
        const int glyphs = font.u16(maxp.offset + 4);
        const int horizontalMetrics = font.u16(hhea.offset + 34);
        if (horizontalMetrics == 0)
            throw Malformed{};
        const double half = font.u16(head.offset + 18) / 24.0 / 2;

        QByteArray result = face;
        Extents extents{{font.i16(head.offset + 36), font.i16(head.offset + 38), font.i16(head.offset + 40),
                         font.i16(head.offset + 42)},
                        font.i16(hhea.offset + 12),
                        font.i16(hhea.offset + 14),
                        font.i16(hhea.offset + 16)};
        QByteArray newGlyf;
        QByteArray newLoca;
        // With every coordinate in two bytes, the glyphs take up to about three times their compact size.
        newGlyf.reserve(glyf.length * 3);
        newLoca.reserve(4 * (glyphs + 1));
        for (int g = 0; g < glyphs; ++g) {
            const qsizetype start = longOffsets ? font.u32(loca.offset + 4 * g) : 2 * font.u16(loca.offset + 2 * g);
            const qsizetype end =
                longOffsets ? font.u32(loca.offset + 4 * g + 4) : 2 * font.u16(loca.offset + 2 * g + 2);
            appendU32(newLoca, static_cast<quint32>(newGlyf.size()));
            if (end <= start || end > glyf.length)
                continue;
            const QByteArray bytes = font.slice(glyf.offset + start, end - start);
            const Bytes glyph(bytes);
            const int contours = glyph.i16(0);
            if (contours < 0) {
                newGlyf += compositeWithoutInstructions(glyph);
            } else {
                Outline outline = readSimpleGlyph(glyph, contours);
                if (outline.points.empty())
                    continue;
                grow(outline, half);
                Box box{};
                newGlyf += writeSimpleGlyph(outline, box);
                // FreeType puts a glyph's origin at its xMin less its left side bearing: the bearing moves with
                // xMin so that the origin stays.
                const qsizetype bearingAt = g < horizontalMetrics
                                                ? hmtx.offset + 4 * g + 2
                                                : hmtx.offset + 4 * horizontalMetrics + 2 * (g - horizontalMetrics);
                const int bearing = font.i16(bearingAt) + box.xMin - glyph.i16(2);
                putU16(result, bearingAt, static_cast<quint16>(bearing));
                extents.take(box, bearing, font.u16(hmtx.offset + 4 * std::min(g, horizontalMetrics - 1)));
            }
            newGlyf.append(newGlyf.size() % 4 ? 4 - newGlyf.size() % 4 : 0, '\0');
        }
        appendU32(newLoca, static_cast<quint32>(newGlyf.size()));

        const std::pair<qsizetype, int> values[] = {
            {head.offset + 36, extents.box.xMin},        {head.offset + 38, extents.box.yMin},
            {head.offset + 40, extents.box.xMax},        {head.offset + 42, extents.box.yMax},
            {head.offset + 50, 1 /* long offsets */},    {hhea.offset + 12, extents.minLeftBearing},
            {hhea.offset + 14, extents.minRightBearing}, {hhea.offset + 16, extents.maxExtent}};
        for (const auto& [at, value] : values)
            putU16(result, at, static_cast<quint16>(value));
        // The rebuilt tables go at the end, where no other table's offset moves.
        for (const auto& [entry, bytes] : {std::pair{glyf, newGlyf}, std::pair{loca, newLoca}}) {
            result.append(result.size() % 4 ? 4 - result.size() % 4 : 0, '\0');
            qToBigEndian<quint32>(static_cast<quint32>(result.size()), result.data() + entry.record + 8);
            qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), result.data() + entry.record + 12);
            result += bytes;
        }
        return result;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace varnel::platform
