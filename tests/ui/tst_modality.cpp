#include "varneltest.h"
#include "webpagerecorder.h"

#include "ui/formsupport/modality.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

using namespace varnel;
using namespace varnel::testing;
using namespace Qt::StringLiterals;

namespace {

// The longest a press through the accessibility bus may take to have its effect.
constexpr int PressMilliseconds = 1000;

// The first interface of that name at or below the root, depth first.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(root->child(i), name))
            return found;
    }
    return nullptr;
}

// Presses through the interface that assistive technology calls, then waits until the press has had its effect:
// QAccessibleButton presses by QAbstractButton::animateClick, which clicks 100 ms later, and a menu command runs
// queued.
void pressAccessibly(QAccessibleInterface* control)
{
    QVERIFY(control);
    QVERIFY(control->actionInterface());
    std::optional<QSignalSpy> clicked;
    if (auto* button = qobject_cast<QAbstractButton*>(control->object()))
        clicked.emplace(button, &QAbstractButton::clicked);
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    if (clicked)
        QTRY_VERIFY_WITH_TIMEOUT(!clicked->isEmpty(), PressMilliseconds);
    QCoreApplication::sendPostedEvents();
}

void pressAccessibly(QObject* control)
{
    pressAccessibly(QAccessible::queryAccessibleInterface(control));
}

QAccessibleInterface* menuTitle(const QString& menu)
{
    return findAccessible(QAccessible::queryAccessibleInterface(Form1->findChild<QMenuBar*>()), menu);
}

void chooseFromMenu(const QString& menu, const QString& item)
{
    pressAccessibly(findAccessible(menuTitle(menu), item));
}

// Opens the menu through the interface that assistive technology calls, waits until it begins to show, then runs
// what its showing queued.
void openMenu(const QString& menu)
{
    QAccessibleInterface* title = menuTitle(menu);
    QVERIFY(title);
    auto* action = qobject_cast<QAction*>(title->object());
    QVERIFY(action && action->menu());
    QSignalSpy showing(action->menu(), &QMenu::aboutToShow);
    title->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY_WITH_TIMEOUT(!showing.isEmpty(), PressMilliseconds);
    QCoreApplication::sendPostedEvents();
}

// Notes that the About dialog is shown and closes it again at once: a command that opens it runs its loop, which
// would otherwise hold up the test.
class AboutCloser : public QObject
{
public:
    AboutCloser() { Form2->installEventFilter(this); }

    bool opened = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            opened = true;
            QTimer::singleShot(0, Form2, [] { Form2->done(QDialog::Rejected); });
        }
        return false;
    }
};

// What any of the main window's controls could change.
struct ProgramState
{
    QString page;
    std::size_t boxes = 0;
    bool aboutOpened = false;
    QString guy;
    QString lady;
    qsizetype pagesOpened = 0;
    bool mainWindowShown = true;
    bool menuOpen = false;

    bool operator==(const ProgramState&) const = default;
};

ProgramState stateOf(const BoxRecorder& boxes, const AboutCloser& about, const WebPageRecorder& pages)
{
    return {shownPage(),
            boxes.shown.size(),
            about.opened,
            field(1)->currentText(),
            field(2)->currentText(),
            pages.opened.size(),
            Form1->isVisible(),
            QApplication::activePopupWidget() != nullptr};
}

QString describe(const ProgramState& state)
{
    return u"page %1, %2 boxes, About opened %3, names '%4' '%5', %6 web pages, main window shown %7, menu open %8"_s
        .arg(state.page, QString::number(state.boxes), QVariant(state.aboutOpened).toString(), state.guy, state.lady,
             QString::number(state.pagesOpened), QVariant(state.mainWindowShown).toString(),
             QVariant(state.menuOpen).toString());
}

using Door = std::function<void()>;

const std::map<QString, Door>& doors()
{
    static const std::map<QString, Door> all = {
        {u"Begin..."_s, [] { pressAccessibly(control("Button1")); }},
        {u"Continue... on Step 1"_s, [] { pressAccessibly(control("Button2")); }},
        {u"Back... on Step 1"_s, [] { pressAccessibly(control("Button3")); }},
        {u"Continue... on Step 2"_s, [] { pressAccessibly(control("Button4")); }},
        {u"Thank you!"_s, [] { pressAccessibly(control("Button6")); }},
        {u"the Welcome page's link"_s, [] { pressAccessibly(control("Label10")); }},
        {u"File > Exit"_s, [] { chooseFromMenu(u"File"_s, u"Exit"_s); }},
        {u"Help > Contents..."_s, [] { chooseFromMenu(u"Help"_s, u"Contents"_s); }},
        {u"Help > About..."_s, [] { chooseFromMenu(u"Help"_s, u"About"_s); }},
        {u"opening the File menu"_s, [] { openMenu(u"File"_s); }},
    };
    return all;
}

} // namespace

/// While a modal window is shown, the main window's controls do nothing, even when assistive technology presses
/// them, where Qt's modality blocks only the keyboard, the mouse and the window manager.
class TestModality : public ProgramWindowsTest
{
    Q_OBJECT

private slots:
    void mainWindowDoesNothingBehindAModalWindow_data();
    void mainWindowDoesNothingBehindAModalWindow();
    void modalWindowsOwnControlsStillWork();
    void nameFieldTakesTextOnlyWhileItTakesInput_data();
    void nameFieldTakesTextOnlyWhileItTakesInput();
    void closingTheMainWindowEndsEveryLoop();
    void minimisedModalWindowComesBackWhenTheMainWindowIsActivated_data();
    void minimisedModalWindowComesBackWhenTheMainWindowIsActivated();
    void focusGivenBehindAModalWindowGoesBackToIt_data();
    void focusGivenBehindAModalWindowGoesBackToIt();
};

// Catches: a button, menu command, menu or link of the main window acting behind the About dialog or a message
// box when pressed through the accessibility bus (a page changing, a second box stacked, About opened over a box).
void TestModality::mainWindowDoesNothingBehindAModalWindow_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("door");
    QTest::addColumn<QString>("modal");

    const struct
    {
        const char* page;
        const char* typed;
        const char* door;
    } cases[] = {
        {"Welcome", "", "Begin..."},
        {"Step 1", "--", "Continue... on Step 1"},
        {"Step 1", "Bob", "Continue... on Step 1"},
        {"Step 1", "Bob", "Back... on Step 1"},
        {"Step 2", "Ann", "Continue... on Step 2"},
        {"Result", "", "Thank you!"},
        {"Welcome", "", "the Welcome page's link"},
        {"Step 1", "", "File > Exit"},
        {"Result", "", "Help > Contents..."},
        {"Step 2", "", "Help > About..."},
        {"Welcome", "", "opening the File menu"},
    };
    for (const auto& row : cases) {
        for (const char* modal : {"About", "a message box"}) {
            if (std::string_view(row.door) == "Help > About..." && std::string_view(modal) == "About")
                continue;
            QTest::addRow("%s on %s with '%s', behind %s", row.door, row.page, row.typed, modal)
                << row.page << row.typed << row.door << modal;
        }
    }
}

void TestModality::mainWindowDoesNothingBehindAModalWindow()
{
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(QString, door);
    QFETCH(QString, modal);

    playTo(page);
    if (page.startsWith(u"Step"_s))
        field(page == u"Step 1"_s ? 1 : 2)->setEditText(typed);
    QMessageBox box(QMessageBox::Warning, u"Quintavel"_s, u"A box"_s, QMessageBox::Ok, Form1);
    QWidget& modalWindow = modal == u"About"_s ? static_cast<QWidget&>(*Form2) : box;
    modalWindow.setWindowModality(Qt::ApplicationModal);
    modalWindow.show();
    WebPageRecorder pages;
    AboutCloser about;
    const ProgramState before = stateOf(*boxes_, about, pages);

    doors().at(door)();

    const ProgramState after = stateOf(*boxes_, about, pages);
    QVERIFY2(after == before, qPrintable(describe(after) + u", was "_s + describe(before)));
    modalWindow.hide();
}

// Catches: the rule blocking the modal window's own controls, so that the About dialog could not be closed.
void TestModality::modalWindowsOwnControlsStillWork()
{
    WebPageRecorder pages;
    Form2->setWindowModality(Qt::ApplicationModal);
    Form2->show();
    pressAccessibly(Form2->findChild<QObject*>(u"Label4"_s));
    QCOMPARE(pages.opened.size(), 1);
    pressAccessibly(Form2->findChild<QObject*>(u"Button1"_s));
    QTRY_VERIFY(Form2->isHidden());
}

// Catches: a screen reader writing into the field of a hidden, disabled page or behind a modal box, by the
// Value text (which Qt checks with the validator only) or by the editable text (which Qt does not check at all).
void TestModality::nameFieldTakesTextOnlyWhileItTakesInput_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("written");

    const std::pair<const char*, const char*> writes[] = {
        {"value", "Bob"}, {"replace", "Bob"}, {"insert", "BobAnn"}, {"delete", "nn"}};
    for (const auto& [write, written] : writes) {
        QTest::addRow("%s on the shown page", write) << "shown" << write << written;
        for (const char* where : {"on a hidden page", "behind a box"})
            QTest::addRow("%s %s", write, where) << where << write << "Ann";
    }
}

void TestModality::nameFieldTakesTextOnlyWhileItTakesInput()
{
    QFETCH(QString, where);
    QFETCH(QString, write);
    QFETCH(QString, written);

    playTo(u"Step 1"_s);
    field(1)->setEditText(u"Ann"_s);
    QMessageBox box(QMessageBox::Warning, u"Quintavel"_s, u"A box"_s, QMessageBox::Ok, Form1);
    if (where == u"on a hidden page"_s) {
        press("Button3");
        QCOMPARE(shownPage(), u"Welcome"_s);
    } else if (where == u"behind a box"_s) {
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
    }
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(field(1)->lineEdit());
    QVERIFY(entry->editableTextInterface());

    if (write == u"value"_s)
        entry->setText(QAccessible::Value, u"Bob"_s);
    else if (write == u"replace"_s)
        entry->editableTextInterface()->replaceText(0, 3, u"Bob"_s);
    else if (write == u"insert"_s)
        entry->editableTextInterface()->insertText(0, u"Bob"_s);
    else
        entry->editableTextInterface()->deleteText(0, 1);

    QCOMPARE(field(1)->currentText(), written);
    QCOMPARE(entry->text(QAccessible::Value), written);
}

// Catches: the program running on, in the end with no window, when the main window closes while the About dialog
// and a question run their loops: Qt's quit closes every window first, and the question refuses to close.
void TestModality::closingTheMainWindowEndsEveryLoop()
{
    SetMessageBoxHandler({});
    int loopsEnded = 0;
    QTimer::singleShot(0, Form1, [&] {
        QTimer::singleShot(0, Form1, [&] {
            QTimer::singleShot(0, Form1, [] { Form1->close(); });
            ShowMessageBox({u"Are you sure you want to exit?"_s, u"Quintavel"_s, BoxButtons::YesNo, BoxIcon::Question});
            ++loopsEnded;
        });
        Form2->exec();
        ++loopsEnded;
    });
    // Without the rule the program would run on: this ends it with another code, so that the test fails.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, Application, [] { QCoreApplication::exit(1); });
    stuck.start(10000);

    QCOMPARE(Application->Start([] {}), 0);
    QCOMPARE(loopsEnded, 2);
}

// Catches: a modal window that the window system minimised (Qt's own title bar on Wayland offers it) staying away
// when the user turns to the main window, which it still blocks: the program looks hung, with nothing to answer;
// or a dialog brought back by QDialog::hide and show, which ends its exec().
void TestModality::minimisedModalWindowComesBackWhenTheMainWindowIsActivated_data()
{
    QTest::addColumn<QString>("modal");
    QTest::newRow("About") << u"About"_s;
    QTest::newRow("a message box") << u"a message box"_s;
}

void TestModality::minimisedModalWindowComesBackWhenTheMainWindowIsActivated()
{
    QFETCH(QString, modal);

    QMessageBox box(QMessageBox::Question, u"Quintavel"_s, u"A box"_s, QMessageBox::Yes | QMessageBox::No, Form1);
    QDialog& dialog = modal == u"About"_s ? static_cast<QDialog&>(*Form2) : box;
    dialog.setWindowModality(Qt::ApplicationModal);
    bool cameBack = false;
    whileShown(&dialog, [&] {
        QWindow* window = dialog.windowHandle();
        window->setWindowState(Qt::WindowMinimized);
        Form1->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), window);
        QVERIFY(!(window->windowStates() & Qt::WindowMinimized));
        QVERIFY(dialog.isVisible());
        QVERIFY(BlockedByModalWindow(*Form1));
        cameBack = true;
        dialog.done(QDialog::Accepted);
    });
    dialog.exec();
    QVERIFY(cameBack);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Catches: the main window keeping the focus that the window system gave it behind a modal window (a compositor
// that knows nothing of Qt's modality gives it on a click or Alt+Tab), the keys then going to a window that takes
// no input; or the modal window taking the focus from a window of its own, such as its menu.
void TestModality::focusGivenBehindAModalWindowGoesBackToIt_data()
{
    QTest::addColumn<QString>("modal");
    QTest::addColumn<bool>("toMainWindow");
    for (const char* modal : {"About", "a message box"}) {
        QTest::addRow("main window, behind %s", modal) << modal << true;
        QTest::addRow("a window of %s's own", modal) << modal << false;
    }
}

void TestModality::focusGivenBehindAModalWindowGoesBackToIt()
{
    QFETCH(QString, modal);
    QFETCH(bool, toMainWindow);

    QMessageBox box(QMessageBox::Question, u"Quintavel"_s, u"A box"_s, QMessageBox::Yes | QMessageBox::No, Form1);
    QDialog& dialog = modal == u"About"_s ? static_cast<QDialog&>(*Form2) : box;
    dialog.setWindowModality(Qt::ApplicationModal);
    QWindow ownWindow;
    bool checked = false;
    whileShown(&dialog, [&] {
        QWindow* modalWindow = dialog.windowHandle();
        QWindow* given = Form1->windowHandle();
        if (!toMainWindow) {
            ownWindow.setTransientParent(modalWindow);
            ownWindow.show();
            given = &ownWindow;
        }
        QWindow* expected = toMainWindow ? modalWindow : given;
        QSignalSpy focusMoves(qApp, &QGuiApplication::focusWindowChanged);
        given->requestActivate();
        QTRY_VERIFY(std::any_of(focusMoves.cbegin(), focusMoves.cend(), [given](const QList<QVariant>& move) {
            return move.first().value<QWindow*>() == given;
        }));
        QTRY_COMPARE(QGuiApplication::focusWindow(), expected);
        // A focus passed on from there would have arrived by now.
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::focusWindow(), expected);
        checked = true;
        dialog.done(QDialog::Accepted);
    });
    dialog.exec();
    QVERIFY(checked);
}

VARNEL_TEST_MAIN(TestModality)
#include "tst_modality.moc"
