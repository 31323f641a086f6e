#pragma once

#include <QComboBox>

#include <string>
#include <string_view>

namespace varnel {

/// A name field: an editable combo box whose drop-down list holds the names accepted on its page.
/// Its text is only ever what the user typed or picked from the list: nothing completes it, Enter never adds
/// to the list, an Alt combination never becomes text, and it holds at most NameMaxLength characters as the
/// name rules count them, none of more than CharacterMaxCodePoints code points, never half of a surrogate pair. Up and
/// Down step through the list from the text's own place in it; Enter in the open list with no entry highlighted closes
/// it and goes on as Enter in the field does.
class NameField : public QComboBox
{
    Q_OBJECT

public:
    explicit NameField(QWidget* parent = nullptr);

    /// The text in the characters the name rules work on (NFC code points), and back.
    std::u32string nameText() const;
    void setNameText(std::u32string_view text);

    /// Position of the first list entry that is the same name, or -1.
    int findSameName(std::u32string_view name) const;

    /// Adds the text to the list at its alphabetical place by the user's locale, case not counting; the entry
    /// keeps the text's lower-cased name for comparisons.
    void addName(std::u32string_view text);

    /// Opens the list on the entry that is the same name as the text, or on none.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int sortedPosition(const QString& text) const;
    void stepThroughList(int step);
};

} // namespace varnel
