#include "ui/application.h"

#include "ui/forms/about.h"
#include "ui/forms/main.h"
#include "ui/formsupport/accessletters.h"
#include "ui/formsupport/modality.h"
#include "ui/platform/activewindowfocus.h"
#include "ui/platform/displayconnection.h"
#include "ui/platform/fonts.h"
#include "ui/platform/showstate.h"
#include "ui/shell/startupsteps.h"
#include "ui/shell/translations.h"
#include "varnel/product.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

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

// QApplication's constructor opens the connection to the display; handing it its arguments is the last
// moment before that.
char** argumentsOnceDisplayConnectionIsPrepared(char* programName)
{
    platform::PrepareDisplayConnection(programName, StartupFailureExitCode);
    return programArguments(programName);
}

// The fixed sizes the resources hold (varnel-<size>.png), each told its size so that it is read only when first
// drawn; the drawing would load Qt's SVG plugin and render every size at start-up.
QIcon applicationIcon()
{
    QIcon icon;
    const QString prefix = QStringLiteral("varnel-");
    for (const QFileInfo& png : QDir(QStringLiteral(":/icons")).entryInfoList({prefix + QStringLiteral("*.png")})) {
        const int size = png.completeBaseName().sliced(prefix.size()).toInt();
        icon.addFile(png.filePath(), QSize(size, size));
    }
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
    : QApplication(argumentCount(), argumentsOnceDisplayConnectionIsPrepared(programName))
{
    platform::DisplayConnectionOpened();
    StartupStepDone("application object");
    Application = this;
    // Qt's X11 platform takes the application name as the windows' WM_CLASS class, which docks match with the
    // desktop file's name (on Wayland the desktop file name is the app id). Every window title and box heading
    // is set explicitly, so none falls back to it.
    const QString appId = QString::fromUtf8(AppId);
    setApplicationName(appId);
    setDesktopFileName(appId);
    setWindowIcon(applicationIcon());
    StartupStepDone("window icon");
    platform::RegisterTahomaIfMissing();
    StartupStepDone("fonts");
    KeepAccessLettersJoined();
    InstallTranslations();
    WatchModalWindowStates(*this);
    platform::GiveKeyboardToActiveWindow(*this);
    StartupStepDone("access letters and translations");
}

VarnelApplication::~VarnelApplication()
{
    form2_.reset();
    Form2 = nullptr;
    form1_.reset();
    Form1 = nullptr;
    Application = nullptr;
}

QString VarnelApplication::Title()
{
    return QString::fromUtf8(ProductTitle);
}

BoxAnswer VarnelApplication::MessageBox(const QString& text, const QString& heading, BoxButtons buttons, BoxIcon icon)
{
    return ShowMessageBox({text, heading, buttons, icon});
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
        if (Form1) {
            Form1->installEventFilter(this);
            platform::ShowAsLaunched(*Form1);
        }
        StartupStepDone("shown");
        running_ = true;
        const int exitCode = exec();
        running_ = false;
        return exitCode;
    } catch (...) {
        ShowCurrentException();
    }
    return StartupFailureExitCode;
}

void VarnelApplication::ShowCurrentException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
}

// The main window has no close handler, so every close that reaches it closes it. Qt's quit would first close every
// window and give up when one refuses: the exit question does (it ends only by Yes or No), so with a question still
// open the program was measured running on, in the end with no window at all. QCoreApplication::exit asks no
// window and ends every loop, the nested ones first.
bool VarnelApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (running_ && watched == Form1 && event->type() == QEvent::Close)
        exit(0);
    return QApplication::eventFilter(watched, event);
}

void VarnelApplication::CreateForms()
{
    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
    StartupStepDone("main window");
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    StartupStepDone("about dialog");
}

// An exception must not cross the event loop: report it and let the loop go on.
bool VarnelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    return false;
}

} // namespace varnel
