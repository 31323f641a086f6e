#pragma once

#include "ui/shell/messageboxes.h"

#include <QApplication>

#include <functional>
#include <memory>

class TForm1;
class TForm2;

namespace varnel {

/// The text the exception box shows: the message with a full stop appended when it is not empty and its
/// last character sorts after "." ("Failed" gets one; "Failed." and "Failed!" are left alone).
QString ExceptionBoxText(const QString& message);

/// Exit code of a start-up that failed; an orderly end exits with 0.
inline constexpr int StartupFailureExitCode = 1;

/// The application object: the program's title, its two windows, every message box, and the report of an
/// exception that escapes an event handler.
class VarnelApplication : public QApplication
{
    Q_OBJECT

public:
    /// Qt sees only the program name: no command-line argument has any effect.
    explicit VarnelApplication(char* programName);
    ~VarnelApplication() override;

    static QString Title();

    /// Shows a modal box owned by the active window (see ShowMessageBox).
    BoxAnswer MessageBox(const QString& text, const QString& heading, BoxButtons buttons, BoxIcon icon);

    /// The error box for an exception: its message by the full-stop rule, under the title.
    void ShowException(const QString& message);

    /// Creates the main window, then the About dialog, shows the main window and runs the event loop.
    int Run();

    /// Runs the start-up step given, then the loop; a failure in the step is shown and ends the program.
    int Start(const std::function<void()>& createWindows);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    /// The program ends when its main window closes, whatever else is open.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateForms();
    /// Reports the exception being handled; called from a catch block only.
    void ShowCurrentException();

    bool running_ = false; // the main loop runs

    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_; // declared last: destroyed first, as the later created window
};

} // namespace varnel

/// The application object, as long as it exists.
extern varnel::VarnelApplication* Application;
