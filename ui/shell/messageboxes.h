#pragma once

// The program's message boxes, all through one seam that tests pre-answer.

#include <QString>

#include <functional>

namespace varnel {

enum class BoxButtons
{
    Ok,
    YesNo
};
enum class BoxIcon
{
    Warning,
    Question,
    Error
};
enum class BoxAnswer
{
    Ok,
    Yes,
    No
};

struct MessageBoxRequest
{
    QString text;
    QString heading;
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::Warning;
};

/// Answers a message box instead of showing it; tests set one to pre-answer boxes.
using MessageBoxHandler = std::function<BoxAnswer(const MessageBoxRequest&)>;
/// Returns the handler it replaces, for a test to put back.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

/// Shows a modal box owned by the active window, or hands it to the installed handler. A yes/no question
/// ends only by Yes or No.
BoxAnswer ShowMessageBox(const MessageBoxRequest& request);

} // namespace varnel
