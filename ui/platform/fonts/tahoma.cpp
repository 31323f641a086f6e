#include "ui/platform/fonts.h"
#include "ui/platform/fonts/boldstrokes.h"
#include "ui/platform/fonts/facecache.h"
#include "ui/platform/fonts/linemetrics.h"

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
//
// Both faces are registered with Windows' line metrics. Wine's Tahoma sets USE_TYPO_METRICS, so FreeType gives
// Qt 6.4.2's FreeType engine (which keeps FreeType's metrics for a face with embedded bitmaps, as Tahoma has)
// the typographic ascent of 1566 units, where Windows' GDI takes usWinAscent, 2049 units of 2048: text in a
// label aligned to its top sat 12 pixels higher at 53 pixels than Windows draws it (measured in the game under
// Wine), and the labels are sized for Windows' placement.
//
// Both rewrites are kept in the user's cache: rebuilding the bold face took 1.2 to 1.6 ms of every start-up.
// Registered from their files instead of their bytes, the two faces took as much memory (mapped twice, by
// fontconfig and by FreeType) as they take on the heap.
void registerFace(const QString& file, bool bold)
{
    const std::optional<QByteArray> face = CachedRewrite(file, [bold](QByteArray face) {
        if (bold)
            face = WithBoldStrokes(face).value_or(face);
        return WithWindowsLineMetrics(face).value_or(face);
    });
    if (face)
        QFontDatabase::addApplicationFontFromData(*face);
}

} // namespace

void RegisterTahomaIfMissing()
{
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    const QString regular = wineFont("tahoma.ttf");
    if (regular.isEmpty())
        return;
    registerFace(regular, false);
    // Without its bold face, bold text would fall back to another family.
    registerFace(wineFont("tahomabd.ttf"), true);
}

} // namespace varnel::platform
