/*
 * Takes the character after the first "&": "E&xit" gives "x", "Save&" a null one.
 */
#include "accessletter.h"

namespace varnel::testing {

QChar AccessLetterOf(const QString& caption)
{
    const qsizetype mark = caption.indexOf(u'&');
    return mark >= 0 && mark + 1 < caption.size() ? caption[mark + 1].toLower() : QChar();
}

} // namespace varnel::testing
