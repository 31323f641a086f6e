#include "ui/accessibility.h"

#include "ui/application.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <climits>

namespace varnel {
namespace {

// A caption's text without the "&" that marks its access letter ("&&" stands for one "&").
QString withoutAccessMark(const QString& caption)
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

bool pageShown(const QTabBar& bar)
{
    return bar.currentIndex() >= 0 && bar.isTabVisible(bar.currentIndex());
}

QString shownTabName(const QTabBar& bar)
{
    if (!pageShown(bar))
        return {};
    const QString name = bar.accessibleTabName(bar.currentIndex());
    return name.isEmpty() ? withoutAccessMark(bar.tabText(bar.currentIndex())) : name;
}

/// The one tab a tab bar exposes: the shown page's. It has no action, so no page can be chosen through it.
class AccessibleShownTab : public QAccessibleInterface
{
public:
    explicit AccessibleShownTab(QTabBar* bar) : bar_(bar) {}

    bool isValid() const override { return bar_ && pageShown(*bar_); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? shownTabName(*bar_) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = isValid() ? parent()->state() : QAccessible::State();
        state.invalid = !isValid();
        state.selectable = state.selected = isValid();
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = bar_->tabRect(bar_->currentIndex());
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }

private:
    QPointer<QTabBar> bar_;
};

// Qt exposes every tab, hidden ones too, each with an action that switches to its page. This tab bar has one
// child, the shown page's tab, which is renamed as the page changes.
class AccessibleTabBar : public QAccessibleWidget
{
public:
    explicit AccessibleTabBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
        auto* shownTab = new AccessibleShownTab(bar);
        shownTabId_ = QAccessible::registerAccessibleInterface(shownTab);
        QObject::connect(bar, &QTabBar::currentChanged, bar, [id = shownTabId_, bar] {
            for (QAccessibleInterface* renamed :
                 {QAccessible::accessibleInterface(id), QAccessible::queryAccessibleInterface(bar)}) {
                if (!renamed)
                    continue;
                QAccessibleEvent event(renamed, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
        });
    }
    ~AccessibleTabBar() override { QAccessible::deleteAccessibleInterface(shownTabId_); }
    AccessibleTabBar(const AccessibleTabBar&) = delete;
    AccessibleTabBar& operator=(const AccessibleTabBar&) = delete;

    int childCount() const override { return pageShown(tabBar()) ? 1 : 0; }

    // Qt's tab bar reports its own events for a tab by the tab's position, which is always the current one's.
    QAccessibleInterface* child(int index) const override
    {
        const bool shownTab = index == 0 || index == tabBar().currentIndex();
        return shownTab && pageShown(tabBar()) ? QAccessible::accessibleInterface(shownTabId_) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == QAccessible::accessibleInterface(shownTabId_) ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? shownTabName(tabBar()) : QAccessibleWidget::text(t);
    }

private:
    const QTabBar& tabBar() const { return *static_cast<const QTabBar*>(widget()); }

    QAccessible::Id shownTabId_;
};

// Qt lists a container's children in the order they are stacked for painting, so that a control drawn over
// others comes last. A reader takes them in the order they are seen: by their top edge, then their left edge.
class AccessibleContainer : public QAccessibleWidget
{
public:
    explicit AccessibleContainer(QWidget* container, QAccessible::Role role = QAccessible::Client)
        : QAccessibleWidget(container, role)
    {}

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = inReadingOrder();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(inReadingOrder().indexOf(child));
    }

private:
    QList<QAccessibleInterface*> inReadingOrder() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            children << QAccessibleWidget::child(i);
        auto place = [](const QAccessibleInterface* child) {
            const auto* control = qobject_cast<const QWidget*>(child->object());
            return control ? std::pair(control->y(), control->x()) : std::pair(INT_MAX, INT_MAX);
        };
        std::stable_sort(children.begin(), children.end(),
                         [&](const auto* a, const auto* b) { return place(a) < place(b); });
        return children;
    }
};

// On Linux, Qt names a combo box by its text, so a name field that holds a name loses its own name. Here the
// field keeps the name it has, or its label's, and its text is its value.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? comboBox().currentText() : QAccessibleWidget::text(t);
    }

    // The list, then the text field when the box is editable, as Qt has them.
    int childCount() const override { return comboBox().isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(comboBox().view());
        return index == 1 && comboBox().isEditable() ? QAccessible::queryAccessibleInterface(comboBox().lineEdit())
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == comboBox().view())
            return 0;
        return comboBox().isEditable() && child->object() == comboBox().lineEdit() ? 1 : -1;
    }

    // Opening the list is offered only where a user could open it: on a field that is shown and enabled.
    QStringList actionNames() const override
    {
        return usable() ? QStringList{showMenuAction(), pressAction()} : QStringList();
    }

    void doAction(const QString& action) override
    {
        if (!usable() || !actionNames().contains(action))
            return;
        auto& box = const_cast<QComboBox&>(comboBox());
        if (box.view()->isVisible())
            box.hidePopup();
        else
            box.showPopup();
    }

private:
    const QComboBox& comboBox() const { return *static_cast<const QComboBox*>(widget()); }
    bool usable() const { return widget()->isVisible() && widget()->isEnabled(); }
};

// A dialog is a container too; and Qt reports no dialog as modal.
class AccessibleDialog : public AccessibleContainer
{
public:
    explicit AccessibleDialog(QWidget* dialog) : AccessibleContainer(dialog, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

// Qt names the application by its application name, which is its id for the window system; a screen reader
// says the program's title.
class AccessibleApplication : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? VarnelApplication::Title() : QAccessibleApplication::text(t);
    }
};

// Qt names its own inner widgets "qt_..." (a scroll area's viewport, for one); their children keep Qt's order.
bool isFormContainer(const QWidget& widget)
{
    return !widget.objectName().startsWith(QLatin1String("qt_"));
}

QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object)
{
    if (object == QCoreApplication::instance())
        return new AccessibleApplication;
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QTabBar"))
        return new AccessibleTabBar(static_cast<QTabBar*>(widget));
    if (className == QLatin1String("QComboBox"))
        return new AccessibleComboBox(static_cast<QComboBox*>(widget));
    if (className == QLatin1String("QDialog"))
        return new AccessibleDialog(widget);
    if (className == QLatin1String("QWidget") && isFormContainer(*widget))
        return new AccessibleContainer(widget);
    return nullptr;
}

/// Swallows the paint events of the control it watches while the control is hidden from the eye.
class PaintSwitch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool painted = true;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return !painted && event->type() == QEvent::Paint; }
};

PaintSwitch* paintSwitchOf(const QWidget& control)
{
    return control.findChild<PaintSwitch*>(QString(), Qt::FindDirectChildrenOnly);
}

// What switching the control on or off changes on the screen: a label's text, with room for bold strokes
// beyond its letters' boxes, rather than its whole width. Every blink sends that much to the display.
QRect changedArea(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label)
        return control.rect();
    const QFontMetrics metrics = label->fontMetrics();
    const int overhang = std::max(2, metrics.height() / 16);
    return metrics.boundingRect(label->contentsRect(), static_cast<int>(label->alignment()), label->text())
        .adjusted(-overhang, -overhang, overhang, overhang);
}

} // namespace

void InstallAccessibleInterfaces()
{
    // Qt asks the factory installed last first, so this one comes after Qt's own, made with the application.
    static const bool installed = (QAccessible::installFactory(accessibleInterfaceFor), true);
    Q_UNUSED(installed);
}

void SetPageSummary(QWidget& page, QWidget& focusTarget, const QString& summary)
{
    page.setAccessibleName(summary);
    focusTarget.setAccessibleDescription(summary);
}

// Hiding the control itself would tell assistive technology that it is gone, and tell it again when it is back.
void SetPainted(QWidget& control, bool painted)
{
    PaintSwitch* paintSwitch = paintSwitchOf(control);
    if (!paintSwitch) {
        paintSwitch = new PaintSwitch(&control);
        control.installEventFilter(paintSwitch);
    }
    if (paintSwitch->painted == painted)
        return;
    paintSwitch->painted = painted;
    control.update(changedArea(control));
}

bool IsPainted(const QWidget& control)
{
    const PaintSwitch* paintSwitch = paintSwitchOf(control);
    return !paintSwitch || paintSwitch->painted;
}

} // namespace varnel

#include "accessibility.moc"
