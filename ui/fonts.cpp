#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace varnel {

void RegisterTahomaIfMissing()
{
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

} // namespace varnel
