#include "ui/formsupport/accessletters.h"

#include <QKeyEvent>
#include <QString>

namespace varnel {

bool TypesAccessLetter(const QString& caption, const QKeyEvent& key)
{
    const QString typed = key.text();
    const qsizetype ampersand = caption.indexOf(QLatin1Char('&'));
    return (key.modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier && ampersand >= 0 &&
           ampersand + 1 < caption.size() && typed.size() == 1 &&
           caption.mid(ampersand + 1, 1).compare(typed, Qt::CaseInsensitive) == 0;
}

QString WithoutAccessMark(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&')
            ++i; // the character after it is kept, be it another "&"
        if (i < caption.size())
            text += caption[i];
    }
    return text;
}

} // namespace varnel
