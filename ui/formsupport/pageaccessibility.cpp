#include "ui/formsupport/pageaccessibility.h"

#include "ui/formsupport/accessletters.h"
#include "varnel/product.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QDialog>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <climits>

namespace varnel {
namespace {

bool pageShown(const QTabBar& bar)
{
    return bar.currentIndex() >= 0 && bar.isTabVisible(bar.currentIndex());
}

QString shownTabName(const QTabBar& bar)
{
    if (!pageShown(bar))
        return {};
    const QString name = bar.accessibleTabName(bar.currentIndex());
    return name.isEmpty() ? WithoutAccessMark(bar.tabText(bar.currentIndex())) : name;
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
        return t == QAccessible::Name ? QString::fromUtf8(ProductTitle.data(), qsizetype(ProductTitle.size()))
                                      : QAccessibleApplication::text(t);
    }
};

// Qt names its own inner widgets "qt_..." (a scroll area's viewport, for one); their children keep Qt's order.
bool isFormContainer(const QWidget& widget)
{
    return !widget.objectName().startsWith(QLatin1String("qt_"));
}

// The forms whose controls take the interfaces above; the message boxes and Qt's own windows keep Qt's.
QList<QPointer<QWidget>>& forms()
{
    static QList<QPointer<QWidget>> registered;
    return registered;
}

bool isOnForm(const QWidget& widget)
{
    return forms().contains(widget.window());
}

QAccessibleInterface* accessibleInterfaceFor(const QString&, QObject* object)
{
    if (object == QCoreApplication::instance())
        return new AccessibleApplication;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !isOnForm(*widget))
        return nullptr;
    if (auto* tabBar = qobject_cast<QTabBar*>(widget))
        return new AccessibleTabBar(tabBar);
    if (widget->isWindow() && qobject_cast<QDialog*>(widget))
        return new AccessibleDialog(widget);
    if (widget->metaObject() == &QWidget::staticMetaObject && isFormContainer(*widget))
        return new AccessibleContainer(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces(QWidget& form)
{
    // Qt asks the factory installed last first, so this one comes after Qt's own, made with the application.
    static const bool installed = (QAccessible::installFactory(accessibleInterfaceFor), true);
    Q_UNUSED(installed);
    forms().removeAll(nullptr);
    forms().append(&form);
}

void SetPageSummary(QWidget& page, QWidget& focusTarget, const QString& summary)
{
    page.setAccessibleName(summary);
    focusTarget.setAccessibleDescription(summary);
}

} // namespace varnel
