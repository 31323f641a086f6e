#include "ui/widgets/namefield.h"

#include "engine/letters.h"
#include "engine/names.h"
#include "engine/nametext.h"
#include "ui/widgets/accessiblenamefield.h"
#include "ui/widgets/support/accessiblefactory.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QValidator>

namespace varnel {
namespace {

std::u32string nameTextOf(const QString& fieldText)
{
    return NormalizedNameText(fieldText.toStdU32String());
}

// Built from UTF-16 units: Qt 6.4's conversions from UTF-32 drop a leading U+FEFF, which is a character of the
// name like any other.
QString fieldTextOf(std::u32string_view text)
{
    const std::u16string units = Utf16FromNameText(text);
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

// Each list entry keeps its name as the engine compares it, so that looking a name up converts nothing.
constexpr int NameRole = Qt::UserRole;

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Up and Down, or Page Up and Page Down, without a modifier: one step back or on through the list.
int listStepOf(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        return 1;
    default:
        return 0;
    }
}

bool fitsANameField(const QString& text)
{
    return FitOfNameText(text.toStdU32String()) == NameTextFit::Fits;
}

// Removes every surrogate that is not half of a pair, keeping the cursor on the same character.
void dropLoneSurrogates(QString& text, int& position)
{
    for (qsizetype i = 0; i < text.size();) {
        const bool pairStart = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pairStart) {
            i += 2;
        } else if (text[i].isSurrogate()) {
            text.remove(i, 1);
            if (i < position)
                --position;
        } else {
            ++i;
        }
    }
}

// The text without `count` units just before `end`, widened so as not to cut a surrogate pair in two.
QString withoutUnitsBefore(const QString& text, qsizetype end, qsizetype count)
{
    qsizetype start = end - count;
    if (start > 0 && text[start].isLowSurrogate())
        --start;
    return QString(text).remove(start, end - start);
}

// QLineEdit's own length limit counts UTF-16 units and may cut a surrogate pair in two wherever the insertion
// stands. This limit counts characters as the name rules do and cuts what was just inserted, as a length limit
// does: the fewest code points before the cursor, where an insertion ends, or from the end when the cursor stands at
// the start. Each test of a length takes linear time and is made before anything is normalised, and the cut is
// found by halving, so that pasting a long text never takes more than a moment.
class NameLengthValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        dropLoneSurrogates(input, position);
        if (fitsANameField(input))
            return Acceptable;
        qsizetype end = position > 0 ? position : input.size();
        if (!fitsANameField(QString(input).remove(0, end)))
            end = input.size();
        qsizetype tooFew = 0; // removing this many units before `end` does not make the text fit
        qsizetype enough = end;
        while (enough - tooFew > 1) {
            const qsizetype middle = tooFew + (enough - tooFew) / 2;
            (fitsANameField(withoutUnitsBefore(input, end, middle)) ? enough : tooFew) = middle;
        }
        const QString cut = withoutUnitsBefore(input, end, enough);
        const auto removed = static_cast<int>(input.size() - cut.size());
        const auto start = static_cast<int>(end) - removed;
        position = position >= end ? position - removed : std::min(position, start);
        input = cut;
        return Acceptable;
    }
};

// Alt without Ctrl: a menu or button letter, or nothing, but never text. Ctrl+Alt is AltGr on Windows.
bool isAltLetter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !key.text().isEmpty() &&
           key.text().front().isPrint();
}

} // namespace

NameField::NameField(QWidget* parent) : QComboBox(parent)
{
    InstallAccessibleFactoryOnce<AccessibleNameFieldInterface>();
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The default completer completes typed text inline from the list, so "jo" would become "john" and
    // the first Enter would only accept the completion. Without a completer, QComboBox also matches its
    // entries case-sensitively: as editing finishes it can only pick the entry that reads exactly as the text.
    setCompleter(nullptr);
    // With duplicates refused, Enter would look for an entry of the same text; the list never holds the same
    // name twice anyway.
    setDuplicatesEnabled(true);
    setValidator(new NameLengthValidator(this));
    view()->installEventFilter(this);
}

std::u32string NameField::nameText() const
{
    return nameTextOf(currentText());
}

void NameField::setNameText(std::u32string_view text)
{
    setEditText(fieldTextOf(text));
}

int NameField::findSameName(std::u32string_view name) const
{
    for (int i = 0; i < count(); ++i) {
        if (SameName(itemData(i, NameRole).value<std::u32string>(), name))
            return i;
    }
    return -1;
}

void NameField::addName(std::u32string_view text)
{
    const QString shown = fieldTextOf(text);
    insertItem(sortedPosition(shown), shown, QVariant::fromValue(LowerCaseName(text)));
}

// Where the text goes in the list: before the first entry that sorts after it.
int NameField::sortedPosition(const QString& text) const
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int position = 0;
    while (position < count() && collator.compare(itemText(position), text) <= 0)
        ++position;
    return position;
}

// QComboBox steps from its current index, which typing does not change; here a step starts from the text's
// place in the list: the entry that is the same name, or else the gap where the text would go.
void NameField::stepThroughList(int step)
{
    const int same = findSameName(nameText());
    const int before = same >= 0 ? same - 1 : sortedPosition(currentText()) - 1;
    const int after = same >= 0 ? same + 1 : before + 1;
    const int target = step > 0 ? after : before;
    if (target >= 0 && target < count())
        setCurrentIndex(target);
}

// QComboBox opens its list on its current index, which typing does not change: the list would offer a
// stale entry, and Enter would put it in place of the typed name.
void NameField::showPopup()
{
    QComboBox::showPopup();
    const int same = findSameName(nameText());
    QItemSelectionModel* selection = view()->selectionModel();
    if (same >= 0)
        selection->setCurrentIndex(model()->index(same, modelColumn()), QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

// QLineEdit types the text of any key that no shortcut took, Alt held or not.
void NameField::keyPressEvent(QKeyEvent* event)
{
    if (isAltLetter(*event)) {
        event->ignore();
        return;
    }
    if (const int step = listStepOf(*event)) {
        stepThroughList(step);
        return;
    }
    QComboBox::keyPressEvent(event);
}

// The open list takes Enter only to pick its highlighted entry; with none, QComboBox swallows the key and the
// list stays open. Then Enter closes the list and reaches the field, where it goes on to the page.
bool NameField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (isEnter(key) && !view()->currentIndex().isValid()) {
            hidePopup();
            QKeyEvent again(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
            QCoreApplication::sendEvent(this, &again);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace varnel
