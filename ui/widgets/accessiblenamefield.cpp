#include "ui/widgets/accessiblenamefield.h"

#include "ui/formsupport/modality.h"
#include "ui/widgets/namefield.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace varnel {
namespace {

// On Linux, Qt names a combo box by its text, so a name field that holds a name loses its own name. Here the
// field keeps the name it has, or its label's, and its text is its value.
class AccessibleNameField : public QAccessibleWidget
{
public:
    explicit AccessibleNameField(NameField* field) : QAccessibleWidget(field, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field().currentText() : QAccessibleWidget::text(t);
    }

    // The list, then the text field, as Qt has them.
    int childCount() const override { return 2; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(field().view());
        return index == 1 ? QAccessible::queryAccessibleInterface(field().lineEdit()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == field().view())
            return 0;
        return child->object() == field().lineEdit() ? 1 : -1;
    }

    // Opening the list is offered only where a user could open it: on a field that takes input.
    QStringList actionNames() const override
    {
        return TakesInput(*widget()) ? QStringList{showMenuAction(), pressAction()} : QStringList();
    }

    void doAction(const QString& action) override
    {
        if (!actionNames().contains(action))
            return;
        auto& box = const_cast<NameField&>(field());
        if (box.view()->isVisible())
            box.hidePopup();
        else
            box.showPopup();
    }

private:
    const NameField& field() const { return *static_cast<const NameField*>(widget()); }
};

// The field's text as assistive technology reads and writes it. Qt's own interface for a line edit writes
// through QLineEdit::setText whatever the line edit's state, and only its Value path asks the validator: a
// screen reader could fill the field of a hidden, disabled page, or one behind a modal box. Here the text is
// written only while the field takes input. Read as Qt reads it.
class AccessibleNameEntry : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleNameEntry(QLineEdit* entry) : QAccessibleWidget(entry, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        const QString value = t == QAccessible::Value ? entry().text() : QString();
        return value.isEmpty() ? QAccessibleWidget::text(t) : value;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            write(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    void deleteText(int startOffset, int endOffset) override
    {
        write(entry().text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString& text) override { write(entry().text().insert(offset, text)); }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        write(entry().text().replace(startOffset, endOffset - startOffset, text));
    }

    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset ? QString() : entry().text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(entry().text().size()); }
    int cursorPosition() const override { return entry().cursorPosition(); }
    void setCursorPosition(int position) override { entry().setCursorPosition(position); }
    int selectionCount() const override { return entry().hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !entry().hasSelectedText())
            return;
        *startOffset = entry().selectionStart();
        *endOffset = entry().selectionEnd();
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            entry().setSelection(startOffset, endOffset - startOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            entry().deselect();
    }

    // QLineEdit keeps where its text starts when scrolled to itself; the cursor's rectangle shows it, and the
    // other characters stand at their advance from the cursor.
    QRect characterRect(int offset) const override
    {
        const QString text = entry().text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(entry().font());
        const QRect cursor = entry().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(entry().cursorPosition()));
        const QRect character(x, cursor.top(), metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
        return {entry().mapToGlobal(character.topLeft()), character.size()};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return entry().cursorPositionAt(entry().mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        entry().setCursorPosition(endIndex);
        entry().setCursorPosition(startIndex);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLineEdit& entry() const { return *static_cast<QLineEdit*>(widget()); }

    // Through the line edit's validator, as typing is.
    void write(const QString& text)
    {
        if (TakesInput(entry()))
            entry().setText(text);
    }
};

} // namespace

QAccessibleInterface* AccessibleNameFieldInterface(const QString&, QObject* object)
{
    if (auto* field = qobject_cast<NameField*>(object))
        return new AccessibleNameField(field);
    auto* entry = qobject_cast<QLineEdit*>(object);
    return entry && qobject_cast<NameField*>(entry->parent()) ? new AccessibleNameEntry(entry) : nullptr;
}

} // namespace varnel
