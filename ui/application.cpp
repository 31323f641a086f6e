#include "ui/application.h"

#include "ui/about.h"
#include "ui/displayconnection.h"
#include "ui/fonts.h"
#include "ui/main.h"
#include "ui/startupmessages.h"
#include "varnel/product.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>

varnel::VarnelApplication* Application = nullptr;

namespace varnel {
namespace {

// QApplication keeps references to both for its whole life, so they must outlive it.
int& argumentCount()
{
    static int count = 1;
    return count;
}

char** programArguments(char* programName)
{
    static char* arguments[] = {programName, nullptr};
    return arguments;
}

// Qt's X11 platform hands the window's pixels to the X server through shared memory, and then, before it
// paints an area again, waits for the server to have read the last ones. The blink repaints the same area on
// every tick, so each tick cost a round trip that woke two threads several times; copied through the
// connection instead, the pixels cost no wait but the writes. Set only while the application connects, so
// that programs started from the game keep Qt's way.
constexpr char NoSharedMemory[] = "QT_XCB_NO_MITSHM";
bool sharedMemoryTurnedOff = false;

// Called while the arguments are handed to QApplication, so that its connection to the display is covered.
char** programArgumentsForStartup(char* programName)
{
    HoldStartupMessages(programName, StartupFailureExitCode);
    sharedMemoryTurnedOff = !qEnvironmentVariableIsSet(NoSharedMemory) && qputenv(NoSharedMemory, "1");
    return programArguments(programName);
}

QMessageBox::Icon toQt(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A yes/no question has no cancel answer. QMessageBox makes No its escape button, so Escape, the close box and
// Alt+F4 would each answer No; here the box ends only by Yes or No.
class QuestionBox : public QMessageBox
{
public:
    QuestionBox(const MessageBoxRequest& request, QWidget* owner)
        : QMessageBox(toQt(request.icon), request.heading, request.text, QMessageBox::Yes | QMessageBox::No, owner)
    {
        setDefaultButton(QMessageBox::Yes);
        setWindowFlag(Qt::WindowCloseButtonHint, false); // QMessageBox adds one whatever the flags given
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

BoxAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    default:
        return BoxAnswer::Ok;
    }
}

BoxAnswer showMessageBox(const MessageBoxRequest& request)
{
    QWidget* owner = QApplication::activeWindow();
    if (request.buttons == BoxButtons::YesNo)
        return answerOf(QuestionBox(request, owner).exec());
    return answerOf(QMessageBox(toQt(request.icon), request.heading, request.text, QMessageBox::Ok, owner).exec());
}

// The fixed sizes only: each is read when it is first drawn, where the drawing would load Qt's SVG plugin and
// render every size at start-up.
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/varnel-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

QString ExceptionBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

VarnelApplication::VarnelApplication(char* programName)
    : QApplication(argumentCount(), programArgumentsForStartup(programName))
{
    ReleaseStartupMessages();
    if (sharedMemoryTurnedOff)
        qunsetenv(NoSharedMemory);
    WidenDisplaySendBuffer();
    Application = this;
    // Qt's X11 platform takes the application name as the windows' WM_CLASS class, which docks match with the
    // desktop file's name (on Wayland the desktop file name is the app id). Every window title and box heading
    // is set explicitly, so none falls back to it.
    const QString appId = QString::fromUtf8(AppId.data(), static_cast<qsizetype>(AppId.size()));
    setApplicationName(appId);
    setDesktopFileName(appId);
    setWindowIcon(applicationIcon());
    RegisterTahomaIfMissing();
}

VarnelApplication::~VarnelApplication()
{
    form2_.reset();
    Form2 = nullptr;
    form1_.reset();
    Form1 = nullptr;
    Application = nullptr;
}

VarnelApplication* VarnelApplication::instance()
{
    return Application;
}

QString VarnelApplication::Title()
{
    return QStringLiteral("Quintavel Varnel 2.0");
}

BoxAnswer VarnelApplication::MessageBox(const QString& text, const QString& heading, BoxButtons buttons, BoxIcon icon)
{
    const MessageBoxRequest request{text, heading, buttons, icon};
    return messageBoxHandler_ ? messageBoxHandler_(request) : showMessageBox(request);
}

void VarnelApplication::setMessageBoxHandler(MessageBoxHandler handler)
{
    messageBoxHandler_ = std::move(handler);
}

void VarnelApplication::ShowException(const QString& message)
{
    MessageBox(ExceptionBoxText(message), Title(), BoxButtons::Ok, BoxIcon::Error);
}

int VarnelApplication::Run()
{
    return Start([this] { CreateForms(); });
}

int VarnelApplication::Start(const std::function<void()>& createWindows)
{
    try {
        createWindows();
        if (Form1)
            Form1->show();
        return exec();
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return StartupFailureExitCode;
}

void VarnelApplication::CreateForms()
{
    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
}

// An exception must not cross the event loop: report it and let the loop go on.
bool VarnelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

} // namespace varnel
