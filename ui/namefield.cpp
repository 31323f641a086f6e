#include "ui/namefield.h"

#include "engine/names.h"
#include "engine/nametext.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace varnel {
namespace {

std::u32string nameTextOf(const QString& fieldText)
{
    return NormalizedNameText(fieldText.toStdU32String());
}

std::size_t nameLength(const QString& text)
{
    return nameTextOf(text).size();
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

// Removes whole characters just before the cursor, where an insertion ends, or from the end when the cursor
// stands at the start.
void removeCharactersBefore(QString& text, int& position, std::size_t count)
{
    for (; count > 0 && !text.isEmpty(); --count) {
        qsizetype end = position > 0 ? position : text.size();
        const qsizetype width = end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
        text.remove(end - width, width);
        if (position > 0)
            position -= static_cast<int>(width);
    }
}

// QLineEdit's own length limit counts UTF-16 units and may cut a surrogate pair in two wherever the insertion
// stands. This limit counts characters as the name rules do, after NFC, and cuts what was just inserted, as
// a length limit does.
class NameLengthValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        dropLoneSurrogates(input, position);
        for (std::size_t length = nameLength(input); length > NameMaxLength; length = nameLength(input))
            removeCharactersBefore(input, position, length - NameMaxLength);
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
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The default completer completes typed text inline from the list, so "jo" would become "john" and
    // the first Enter would only accept the completion.
    setCompleter(nullptr);
    // An editable QComboBox replaces the typed text by a list entry that differs only in case, on Enter
    // unless duplicates are allowed, and whenever editing finishes. The field keeps what the user typed;
    // the list never holds the same name twice anyway.
    setDuplicatesEnabled(true);
    QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    setValidator(new NameLengthValidator(this));
}

std::u32string NameField::nameText() const
{
    return nameTextOf(currentText());
}

void NameField::setNameText(std::u32string_view text)
{
    setEditText(QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
}

int NameField::findSameName(std::u32string_view name) const
{
    for (int i = 0; i < count(); ++i) {
        if (SameName(nameTextOf(itemText(i)), name))
            return i;
    }
    return -1;
}

void NameField::addSorted(const QString& text)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int position = 0;
    while (position < count() && collator.compare(itemText(position), text) <= 0)
        ++position;
    insertItem(position, text);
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
    QComboBox::keyPressEvent(event);
}

} // namespace varnel
