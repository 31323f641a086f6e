#include "ui/platform/startup/heldmessages.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace varnel::platform {
namespace {

struct HeldMessage
{
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

struct Holding
{
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
    QByteArray programName;
    int exitCode = 1;
};

Holding& holding()
{
    static Holding state;
    return state;
}

QByteArray describedVariable(const char* name)
{
    const QByteArray value = qgetenv(name);
    return name + (value.isEmpty() ? QByteArray(" is not set") : '=' + value);
}

// The Wayland display named by WAYLAND_DISPLAY: a socket in XDG_RUNTIME_DIR, or the path it gives.
bool waylandDisplayExists()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    return QFileInfo::exists(QDir::isAbsolutePath(name) ? name : runtime.filePath(name));
}

// Qt's fatal message ends with the list of the platform plugins found: "Available platform plugins are:
// eglfs, ..., xcb."
bool waylandPluginListed(const QString& fatalText)
{
    static const QRegularExpression listed(QStringLiteral("Available platform plugins are:[^\\n]*\\bwayland\\b"));
    return listed.match(fatalText).hasMatch();
}

[[noreturn]] void reportNoDisplay(const QString& fatalText)
{
    const QByteArray display = describedVariable("DISPLAY"), wayland = describedVariable("WAYLAND_DISPLAY");
    if (waylandDisplayExists() && !waylandPluginListed(fatalText))
        std::fprintf(stderr,
                     "%s: cannot use the Wayland display (%s, %s): Qt's Wayland platform plugin is not "
                     "installed (Debian's package qt6-wayland)\n",
                     holding().programName.constData(), wayland.constData(), display.constData());
    else
        std::fprintf(stderr, "%s: cannot open a display (%s, %s); start it from a graphical desktop session\n",
                     holding().programName.constData(), display.constData(), wayland.constData());
    std::fflush(stderr);
    std::_Exit(holding().exitCode);
}

// Qt 6.4 ends with this fatal message whenever no platform plugin could be set up; its X11 and Wayland
// plugins first warn that they could not connect. A plugin that is missing or broken gives the same fatal
// message without that warning, and is passed on as Qt words it.
bool isPlatformFailure(const QString& text)
{
    return text.startsWith(QLatin1String("This application failed to start because no Qt platform plugin"));
}

bool heldConnectionFailure()
{
    for (const HeldMessage& message : holding().messages) {
        if (message.text.contains(QLatin1String("could not connect to display")) ||
            message.text.contains(QLatin1String("Failed to create wl_display")))
            return true;
    }
    return false;
}

void passOn(const HeldMessage& message)
{
    qt_message_output(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                      message.text);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && isPlatformFailure(text) && heldConnectionFailure())
        reportNoDisplay(text);
    const HeldMessage message{type, context.file, context.line, context.function, context.category, text};
    if (type != QtFatalMsg) {
        holding().messages.push_back(message);
        return;
    }
    ReleaseHeldMessages();
    passOn(message);
}

QByteArray baseNameOf(const char* path)
{
    const QByteArray name = path ? path : "varnel";
    return name.mid(name.lastIndexOf('/') + 1);
}

} // namespace

void HoldMessagesWhileConnecting(const char* programName, int exitCode)
{
    holding().programName = baseNameOf(programName);
    holding().exitCode = exitCode;
    holding().previous = qInstallMessageHandler(holdMessage);
}

void ReleaseHeldMessages()
{
    qInstallMessageHandler(holding().previous);
    for (const HeldMessage& message : std::exchange(holding().messages, {}))
        passOn(message);
}

} // namespace varnel::platform
