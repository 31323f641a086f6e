/*
 * Registers a substitute Tahoma when none is installed, and moves bold text off families listing
 * no Bold style.
 */
#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace varnel {

void RegisterTahomaIfMissing()
{
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

QFont WithRealBoldFace(QFont font)
{
    // QFontInfo names the family actually matched, which can differ from the one requested.
    const QString family = QFontInfo(font).family();
    if (font.bold() && !QFontDatabase::styles(family).contains(QStringLiteral("Bold")))
        font.setFamilies({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    return font;
}

} // namespace varnel
