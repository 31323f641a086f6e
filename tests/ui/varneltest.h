#pragma once

// Shared by the window tests: a main that runs the tests inside the program's own application object, a
// recorder that answers message boxes instead of showing them, and ways to find controls and play to a page.

#include "ui/application.h"
#include "ui/forms/about.h"
#include "ui/forms/main.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace varnel::testing {

/// Whether the blinking title or its picture is drawn now (hidden for the eye only while not).
inline bool IsPainted(const QWidget& control)
{
    return control.property("painted").toBool();
}

/// Records every message box and answers it from a script (OK when the script is used up), while it lives; then
/// the handler it replaced is back.
class BoxRecorder
{
public:
    BoxRecorder()
        : replaced_(SetMessageBoxHandler([this](const MessageBoxRequest& request) {
              shown.push_back(request);
              if (answers.empty())
                  return request.buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
              const BoxAnswer answer = answers.front();
              answers.pop_front();
              return answer;
          }))
    {}
    ~BoxRecorder() { SetMessageBoxHandler(std::move(replaced_)); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<MessageBoxRequest> shown;
    std::deque<BoxAnswer> answers;

private:
    MessageBoxHandler replaced_;
};

/// Runs `check` on the message box that the caller opens next, once its exec() has started, and closes the box
/// if the check left it open: a failed QVERIFY returns from the check alone, and a box left open would hold
/// the test in exec() until CTest's time-out.
template <typename Check> void checkNextMessageBox(QObject* context, Check check)
{
    QTimer::singleShot(0, context, [check] {
        // Hiding, unlike close(), ends exec() even for a box that ignores its close event.
        const auto closeAnyway = qScopeGuard([] {
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY2(box, "no message box open");
        check(*box);
    });
}

/// Runs the action once the modal dialog is up and active; a dialog the action leaves open is closed with
/// result -1, so that a failing test cannot hang in exec().
inline void whileShown(QDialog* dialog, const std::function<void()>& action)
{
    QTimer::singleShot(0, dialog, [dialog, action] {
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->done(-1);
        });
        QApplication::setActiveWindow(dialog);
        if (QTest::qWaitForWindowActive(dialog))
            action();
    });
}

/// Both windows, created in the order start-up creates them and known as Form1 and Form2 while they live.
class ProgramWindows
{
public:
    ProgramWindows()
    {
        main_ = std::make_unique<TForm1>();
        Form1 = main_.get();
        about_ = std::make_unique<TForm2>();
        Form2 = about_.get();
    }
    ~ProgramWindows()
    {
        about_.reset();
        Form2 = nullptr;
        main_.reset();
        Form1 = nullptr;
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    /// Shows the main window and waits until it is the active window.
    [[nodiscard]] bool showMainWindow()
    {
        main_->show();
        QApplication::setActiveWindow(main_.get());
        return QTest::qWaitForWindowActive(main_.get());
    }

    TForm1& main() { return *main_; }
    TForm2& about() { return *about_; }

private:
    std::unique_ptr<TForm1> main_;
    std::unique_ptr<TForm2> about_;
};

/// The fixture of the window tests: before each test function both windows are made and the main window is
/// shown, with message boxes recorded instead of shown; after it they are gone again.
class ProgramWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        boxes_ = std::make_unique<BoxRecorder>();
        windows_ = std::make_unique<ProgramWindows>();
        QVERIFY(windows_->showMainWindow());
    }

    void cleanup()
    {
        windows_.reset();
        boxes_.reset();
    }

protected:
    std::unique_ptr<ProgramWindows> windows_;
    std::unique_ptr<BoxRecorder> boxes_;
};

/// A control of the main window, by name.
template <typename Widget = QWidget> Widget* control(const char* name)
{
    auto* widget = Form1->findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

inline QComboBox* field(int step)
{
    return control<QComboBox>(step == 1 ? "ComboBox1" : "ComboBox2");
}

inline QStringList entries(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// The caption of the page shown, after checking that its tab is the only visible and the only enabled one.
inline QString shownPage()
{
    auto* pages = control<QTabWidget>("PageControl1");
    QStringList visible;
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->isTabVisible(i) != pages->isTabEnabled(i))
            return QStringLiteral("tab %1 visible but not enabled, or the reverse").arg(i);
        if (pages->isTabVisible(i))
            visible << pages->tabText(i);
    }
    if (visible.size() != 1)
        return QStringLiteral("visible tabs: %1").arg(visible.join(QLatin1String(", ")));
    if (pages->tabText(pages->currentIndex()) != visible.front())
        return QStringLiteral("current page %1 has no visible tab").arg(pages->tabText(pages->currentIndex()));
    return visible.front();
}

/// The rows of a test done on each page: the column "page" holds the page's caption.
inline void addPageRows()
{
    QTest::addColumn<QString>("page");
    for (const char* page : {"Welcome", "Step 1", "Step 2", "Result"})
        QTest::newRow(page) << page;
}

inline void press(const char* button)
{
    control<QPushButton>(button)->click();
}

inline void enterName(int step, const QString& text)
{
    field(step)->setEditText(text);
    press(step == 1 ? "Button2" : "Button4");
}

/// Plays from Welcome to the page given, with the names given.
inline void playTo(const QString& page, const QString& guy = QStringLiteral("Bob"),
                   const QString& lady = QStringLiteral("Ann"))
{
    if (page == QLatin1String("Welcome"))
        return;
    press("Button1");
    if (page == QLatin1String("Step 1"))
        return;
    enterName(1, guy);
    if (page == QLatin1String("Step 2"))
        return;
    enterName(2, lady);
}

} // namespace varnel::testing

#define VARNEL_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        varnel::VarnelApplication application(argv[0]);                                                                \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
