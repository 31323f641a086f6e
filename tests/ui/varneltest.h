#pragma once

// Shared by the window tests: a main that runs the tests inside the program's own application object, and a
// recorder that answers message boxes instead of showing them.

#include "ui/application.h"

#include <QTest>

#include <deque>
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

} // namespace varnel::testing

#define VARNEL_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        varnel::VarnelApplication application(argv[0]);                                                                \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
