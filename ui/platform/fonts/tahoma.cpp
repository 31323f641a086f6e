#include "ui/platform/fonts.h"
#include "ui/platform/fonts/boldstrokes.h"

#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QStringList>

namespace varnel::platform {
namespace {

QString wineFont(const char* file)
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/") + file);
}

// Wine's bold Tahoma has the widths of a bold face but the strokes of the regular one, so it is registered with
// its strokes made bold. Qt could embolden it as it draws (a face not marked bold, chosen for bold text), but
// Qt 6.4.2's FreeType engine does so only below 64 pixels (the title is 67) unless QT_NO_SYNTHESIZED_BOLD_LIMIT
// is in the environment, and it emboldens by a 24th of the font's pixel size before the device pixel ratio is
// applied: at a scale of 1.25 or 1.5, 40-pixel text, drawn from glyphs cached at 50 or 60 device pixels, got
// stems of 6.2 and 7.1 device pixels where the regular face has 4.5 and 5.4 (measured by rendering "l";
// 10.5 against 7.2 at a scale of 2, where text above 64 device pixels is drawn as paths and emboldened in
// proportion). Bold outlines in the face itself are bold at every size and scale.
void registerBoldFace(const QString& file)
{
    QFile font(file);
    if (!font.open(QIODevice::ReadOnly))
        return;
    const QByteArray shipped = font.readAll();
    QFontDatabase::addApplicationFontFromData(WithBoldStrokes(shipped).value_or(shipped));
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
