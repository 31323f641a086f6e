#include "ui/namefield.h"

#include "engine/names.h"
#include "engine/nametext.h"

#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace varnel {
namespace {

// QLineEdit's length limit counts UTF-16 units and can cut a surrogate pair in two; the validator
// removes the stranded half.
class WholeCharactersValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        if (!input.isEmpty() && input.back().isHighSurrogate()) {
            input.chop(1);
            position = std::min(position, static_cast<int>(input.size()));
        }
        return Acceptable;
    }
};

} // namespace

void SetUpNameField(QComboBox& field)
{
    field.setEditable(true);
    field.setInsertPolicy(QComboBox::NoInsert);
    // An editable QComboBox replaces the typed text by a list entry that differs only in case, on Enter
    // unless duplicates are allowed, and whenever editing finishes. The field keeps what the user typed;
    // the list never holds the same name twice anyway.
    field.setDuplicatesEnabled(true);
    QObject::disconnect(field.lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    field.lineEdit()->setMaxLength(static_cast<int>(NameMaxLength));
    field.setValidator(new WholeCharactersValidator(&field));
}

std::u32string NameTextOf(const QString& fieldText)
{
    return NormalizedNameText(fieldText.toStdU32String());
}

QString FieldTextOf(std::u32string_view nameText)
{
    return QString::fromUcs4(nameText.data(), static_cast<qsizetype>(nameText.size()));
}

int FindSameName(const QComboBox& field, std::u32string_view name)
{
    for (int i = 0; i < field.count(); ++i) {
        if (SameName(NameTextOf(field.itemText(i)), name))
            return i;
    }
    return -1;
}

void AddSorted(QComboBox& field, const QString& text)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int position = 0;
    while (position < field.count() && collator.compare(field.itemText(position), text) <= 0)
        ++position;
    field.insertItem(position, text);
}

} // namespace varnel
