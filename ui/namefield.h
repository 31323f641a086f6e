#pragma once

// The name fields: editable combo boxes whose drop-down lists hold the names accepted on their page.

#include <QString>

#include <string>
#include <string_view>

class QComboBox;

namespace varnel {

/// Makes an editable combo box a name field: Enter never adds to the list, and the text holds at most
/// NameMaxLength UTF-16 units without ever ending in half of a surrogate pair.
void SetUpNameField(QComboBox& field);

/// Field text in the characters the name rules work on (NFC code points), and back.
std::u32string NameTextOf(const QString& fieldText);
QString FieldTextOf(std::u32string_view nameText);

/// Position of the first list entry that is the same name, or -1.
int FindSameName(const QComboBox& field, std::u32string_view name);

/// Adds the text to the list at its alphabetical place by the user's locale, case not counting.
void AddSorted(QComboBox& field, const QString& text);

} // namespace varnel
