#include "ui/formsupport/pageaccessibility.h"

#include "ui/formsupport/accessletters.h"
#include "ui/widgets/support/accessiblefactory.h"
#include "varnel/product.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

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

// A wizard's page: its tab's name, and a page tab's role, which a screen reader names as the focus enters the
// page ("Step 1 page"), unlike a plain container's, which it passes over in silence.
class AccessiblePage : public AccessibleContainer
{
public:
    explicit AccessiblePage(QWidget* page) : AccessibleContainer(page, QAccessible::PageTab) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return AccessibleContainer::text(t);
        const auto* tabs = qobject_cast<const QTabWidget*>(widget()->parentWidget()->parentWidget());
        return tabs ? WithoutAccessMark(tabs->tabText(tabs->indexOf(widget()))) : QString();
    }
};

// Qt tells a shown control's change to "showing", never to "visible" (Qt 6.4's AT-SPI bridge), and a screen reader
// keeps the states it has read: a control that it first met on a hidden page, such as a label whose text was set
// there or the page itself, stays invisible to it, and its flat review leaves it out. Once a page is shown, its
// controls get new accessible objects, which a screen reader reads afresh; the focus, which the page change has
// already moved onto the page, is told again on its new object.
void renewAccessibleObjects(QWidget& page)
{
    QList<QWidget*> controls = page.findChildren<QWidget*>();
    controls.prepend(&page);
    for (QWidget* control : controls)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
    QWidget* focus = page.window()->focusWidget();
    if (focus && page.isAncestorOf(focus)) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

void renewPagesAsShown(QStackedWidget& pages)
{
    static const char* const renewing = "varnelRenewsShownPages";
    if (pages.property(renewing).toBool())
        return;
    pages.setProperty(renewing, true);
    QObject::connect(&pages, &QStackedWidget::currentChanged, &pages, [&pages] {
        if (QWidget* page = pages.currentWidget())
            renewAccessibleObjects(*page);
    });
}

// An item view's viewport and the holders of its scroll bars are children of the view to Qt's accessible widgets,
// while the view's own interface lists only its items, and warns ("QAccessibleTable::indexOfChild Fix my
// children...") whenever asked where one of them stands, as a screen reader asks of every object an event comes
// from. They are kept out of the tree: they have no parent there.
class AccessibleViewPart : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessibleInterface* parent() const override { return nullptr; }
};

// A message for a screen reader to read out as it comes: a notification that shows, of the window given, with no
// place of its own on the screen. Qt 6.4 has no event for a message of its own, and a screen reader reads no
// description that changes, since Qt tells the change without its text.
class AccessibleNotice : public QAccessibleInterface
{
public:
    explicit AccessibleNotice(QWidget* window) : window_(window) {}

    bool isValid() const override { return window_; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Name)
            text_ = text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        return state;
    }
    QRect rect() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString text_;
};

// A command of a menu, named as its caption is read (Qt names it by the caption, "About..."), otherwise as Qt's
// own menu item: focused while it is the menu's active one, pressed by triggering it.
class AccessibleMenuCommand : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleMenuCommand(QAction* command, QMenu* menu) : command_(command), menu_(menu) {}

    bool isValid() const override { return command_ && menu_; }
    QObject* object() const override { return command_; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return SpokenText(WithoutAccessMark(command_->text()));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        if (state.invalid)
            return state;
        state.invisible = !menu_->isVisible() || !command_->isVisible();
        state.focused = menu_->activeAction() == command_;
        state.disabled = !command_->isEnabled();
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = menu_->actionGeometry(command_);
        return {menu_->mapToGlobal(place.topLeft()), place.size()};
    }

    QStringList actionNames() const override
    {
        return isValid() && command_->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && command_->isEnabled())
            command_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> command_;
    QPointer<QMenu> menu_;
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
        return t == QAccessible::Name ? QString::fromUtf8(ProductTitle) : QAccessibleApplication::text(t);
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

QStackedWidget* pagesHolding(const QWidget& widget)
{
    auto* pages = qobject_cast<QStackedWidget*>(widget.parentWidget());
    return pages && qobject_cast<QTabWidget*>(pages->parentWidget()) ? pages : nullptr;
}

bool isPartOfItemView(const QWidget& widget)
{
    return qobject_cast<QAbstractItemView*>(widget.parentWidget()) &&
           widget.objectName().startsWith(QLatin1String("qt_scrollarea_"));
}

// The menu that holds a command of a form, where its caption is read otherwise than drawn.
QMenu* menuHoldingCommandToRename(const QAction& command)
{
    if (command.menu() || !forms().contains(qobject_cast<QWidget*>(command.parent())))
        return nullptr;
    const QString caption = WithoutAccessMark(command.text());
    if (SpokenText(caption) == caption)
        return nullptr;
    for (QObject* holder : command.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return menu;
    }
    return nullptr;
}

QAccessibleInterface* accessibleInterfaceFor(const QString&, QObject* object)
{
    if (object == QCoreApplication::instance())
        return new AccessibleApplication;
    if (auto* command = qobject_cast<QAction*>(object)) {
        QMenu* menu = menuHoldingCommandToRename(*command);
        return menu ? new AccessibleMenuCommand(command, menu) : nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && isPartOfItemView(*widget))
        return new AccessibleViewPart(widget);
    if (!widget || !isOnForm(*widget))
        return nullptr;
    if (QStackedWidget* pages = pagesHolding(*widget)) {
        renewPagesAsShown(*pages);
        return new AccessiblePage(widget);
    }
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
    InstallAccessibleFactoryOnce<accessibleInterfaceFor>();
    forms().removeAll(nullptr);
    forms().append(&form);
}

// Read before the control's own name: a screen reader takes a label as a control's, and says it with the control
// as the focus comes and in its Where Am I, whether it speaks descriptions or not. A label of its own, since a
// screen reader puts several labels of one control in no particular order. Hidden, so that it is not read twice
// beside the page's own lines.
void SetPageSummary(QWidget& page, QWidget& focusTarget, const QString& summary)
{
    auto* label = page.findChild<QLabel*>(QStringLiteral("pageSummary"), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(&page);
        label->setObjectName(QStringLiteral("pageSummary"));
        label->hide();
    }
    label->setText(summary);
    label->setBuddy(&focusTarget);
}

QString SpokenText(const QString& shown)
{
    QString spoken = shown;
    // The notice says "copyright" in its own words; a screen reader would say the sign as the word again. Quotation
    // marks only set a caption apart ("Klicke auf „Beginnen“"), and are read as words ("double low quote").
    for (const char16_t readAsWord : {u'\u00A9', u'"', u'\u201C', u'\u201D', u'\u201E', u'\u00AB', u'\u00BB'})
        spoken.remove(QChar(readAsWord));
    spoken = spoken.simplified();
    for (const QString& ellipsis : {QStringLiteral("..."), QStringLiteral("\u2026")}) {
        if (spoken.endsWith(ellipsis))
            spoken.chop(ellipsis.size());
    }
    return spoken;
}

void NameControlsAsRead(QWidget& form)
{
    auto nameAsRead = [](QWidget& control, const QString& qtName) {
        if (control.accessibleName().isEmpty() && SpokenText(qtName) != qtName)
            control.setAccessibleName(SpokenText(qtName));
    };
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
        nameAsRead(*button, WithoutAccessMark(button->text()));
    for (QLabel* label : form.findChildren<QLabel*>())
        nameAsRead(*label, label->text());
}

void TellWhatToDoInstead(QWidget& window, const QString& hint)
{
    static const QByteArray noticeId = "varnelNotice";
    auto id = window.property(noticeId).value<QAccessible::Id>();
    if (!id) {
        id = QAccessible::registerAccessibleInterface(new AccessibleNotice(&window));
        window.setProperty(noticeId, QVariant::fromValue(id));
        QObject::connect(&window, &QObject::destroyed, [id] { QAccessible::deleteAccessibleInterface(id); });
    }
    QAccessibleInterface* notice = QAccessible::accessibleInterface(id);
    notice->setText(QAccessible::Name, hint);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace varnel
