#include "ui/formsupport/accessletters.h"

#include "ui/platform/joinedaccessletters.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QString>

namespace varnel {
namespace {

// A button is sent the shortcut events of its own access letter only. An ambiguous one (two controls with the letter)
// is left to Qt, which then only moves the focus.
class PressAtOnce : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void PressButtonsAtOnceOnAccessLetters(QWidget& form)
{
    auto* pressAtOnce = new PressAtOnce(&form);
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
        button->installEventFilter(pressAtOnce);
}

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

void KeepAccessLettersJoined()
{
    platform::KeepAccessLettersJoined(WithoutAccessMark);
}

} // namespace varnel
