#pragma once

// Shared by the window tests: a main that runs the tests inside the program's own application object, and a
// recorder that answers message boxes instead of showing them.

#include "ui/about.h"
#include "ui/application.h"
#include "ui/main.h"

#include <QTest>

#include <deque>
#include <memory>
#include <vector>

namespace varnel::testing {

/// Records every message box and answers it from a script (OK when the script is used up).
class BoxRecorder
{
public:
    BoxRecorder()
    {
        Application->setMessageBoxHandler([this](const MessageBoxRequest& request) {
            shown.push_back(request);
            if (answers.empty())
                return request.buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
            const BoxAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~BoxRecorder() { Application->setMessageBoxHandler({}); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<MessageBoxRequest> shown;
    std::deque<BoxAnswer> answers;
};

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

} // namespace varnel::testing

#define VARNEL_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        varnel::VarnelApplication application(argv[0]);                                                                \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
