#include "ui/application.h"

#include "ui/about.h"
#include "ui/fonts.h"
#include "ui/main.h"
#include "varnel/product.h"

#include <QIcon>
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

BoxAnswer showMessageBox(const MessageBoxRequest& request)
{
    const bool yesNo = request.buttons == BoxButtons::YesNo;
    QMessageBox box(toQt(request.icon), request.heading, request.text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, QApplication::activeWindow());
    if (yesNo)
        box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    default:
        return BoxAnswer::Ok;
    }
}

QIcon applicationIcon()
{
    QIcon icon(QStringLiteral(":/icons/varnel.svg"));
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

VarnelApplication::VarnelApplication(char* programName) : QApplication(argumentCount(), programArguments(programName))
{
    Application = this;
    setApplicationName(Title());
    setDesktopFileName(QString::fromUtf8(AppId.data(), static_cast<qsizetype>(AppId.size())));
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
