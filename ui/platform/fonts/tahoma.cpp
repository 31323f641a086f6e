#include "ui/platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QStringList>
#include <QtEndian>

#include <optional>

namespace varnel::platform {
namespace {

constexpr quint16 DemiBoldWeight = 600;

QString wineFont(const char* file)
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/") + file);
}

// Offset of a table of an OpenType font, when the font has it and it holds at least the bytes asked for.
std::optional<qsizetype> tableOffset(const QByteArray& font, const char* tag, qsizetype length)
{
    constexpr qsizetype directory = 12;
    constexpr qsizetype record = 16;
    if (font.size() < directory)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables && directory + (i + 1) * record <= font.size(); ++i) {
        const uchar* entry = bytes + directory + i * record;
        const qsizetype offset = qFromBigEndian<quint32>(entry + 8);
        if (font.mid(directory + i * record, 4) == tag && offset + length <= font.size())
            return offset;
    }
    return std::nullopt;
}

void clearBits(QByteArray& font, qsizetype at, quint16 bits)
{
    const quint16 value = qFromBigEndian<quint16>(font.constData() + at);
    qToBigEndian<quint16>(value & ~bits, font.data() + at);
}

// Wine's bold Tahoma has the widths of a bold face but the strokes of the regular one. Marked as a demibold
// face that is not bold, it is still the face chosen for bold text, and Qt draws it emboldened at its own
// widths.
QByteArray withSynthesizedBold(QByteArray font)
{
    const std::optional<qsizetype> head = tableOffset(font, "head", 46);
    const std::optional<qsizetype> os2 = tableOffset(font, "OS/2", 64);
    if (!head || !os2)
        return font;
    clearBits(font, *head + 44, 0x0001);                           // macStyle: bold
    clearBits(font, *os2 + 62, 0x0020);                            // fsSelection: bold
    qToBigEndian<quint16>(DemiBoldWeight, font.data() + *os2 + 4); // usWeightClass
    return font;
}

void registerBoldFace(const QString& file)
{
    QFile font(file);
    if (!font.open(QIODevice::ReadOnly))
        return;
    QFontDatabase::addApplicationFontFromData(withSynthesizedBold(font.readAll()));
    // Qt emboldens only text below 64 pixels unless told otherwise; the title is 67.
    qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
}

} // namespace

void RegisterTahomaIfMissing()
{
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    const QString regular = wineFont("tahoma.ttf");
    if (regular.isEmpty())
        return;
    QFontDatabase::addApplicationFont(regular);
    // Without its bold face, bold text would fall back to another family.
    registerBoldFace(wineFont("tahomabd.ttf"));
}

} // namespace varnel::platform
