#include "ui/platform/startup/heldmessages.h"

#include "engine/visibletext.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnel::platform {
namespace {

// Only the text is owned; file, function and category are the context's own pointers and must stay
// valid until the message is passed on.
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
    bool holding = false;
    std::vector<HeldMessage> messages;
    std::string programName;
    int exitCode = 1;
};

Holding& holding()
{
    static Holding state;
    return state;
}

std::string describedVariable(const char* name)
{
    const QByteArray value = qgetenv(name);
    return name + (value.isEmpty() ? std::string(" is not set") : '=' + VisibleUtf8(value.toStdString()));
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

[[noreturn]] void exitSaying(const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", holding().programName.c_str(), line.c_str());
    std::fflush(stderr);
    std::_Exit(holding().exitCode);
}

// Where a Wayland display is there but Qt's Wayland plugin is not installed, that plugin is what is missing.
[[noreturn]] void reportNoDisplay(const QString& fatalText)
{
    const std::string display = describedVariable("DISPLAY"), wayland = describedVariable("WAYLAND_DISPLAY");
    if (waylandDisplayExists() && !waylandPluginListed(fatalText))
        exitSaying("cannot use the Wayland display (" + wayland + ", " + display +
                   "): Qt's Wayland platform plugin is not installed (Debian's package qt6-wayland)");
    exitSaying("cannot open a display (" + display + ", " + wayland + "); start it from a graphical desktop session");
}

[[noreturn]] void reportNoWindowSystem()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        exitSaying("cannot start: the Qt platform plugin for this desktop is missing or broken "
                   "(QT_QPA_PLATFORM is not set)");
    exitSaying("cannot start on the window system that QT_QPA_PLATFORM names (" + describedVariable("QT_QPA_PLATFORM") +
               "): it is not installed or has no screen here; unset QT_QPA_PLATFORM to start on the desktop's own");
}

// Qt 6.4's X11 and Wayland plugins warn that they could not connect before Qt's fatal message that no platform
// plugin could be set up. Every other fatal message while connecting is a platform plugin that is missing (that
// same fatal message), or one that failed in its own words (eglfs without a graphics device).
bool heldConnectionFailure()
{
    for (const HeldMessage& message : holding().messages) {
        if (message.text.contains(QLatin1String("could not connect to display")) ||
            message.text.contains(QLatin1String("Failed to create wl_display")))
            return true;
    }
    return false;
}

// Qt's own layout (its lines and indents) stays; what a quoted value brings along is shown escaped.
QString visibleMessage(const QString& text)
{
    std::string shown;
    std::u32string piece;
    for (const char32_t c : text.toStdU32String()) {
        if (c != U'\n' && c != U'\t') {
            piece += c;
            continue;
        }
        shown += VisibleText(piece, SpaceShown::AsItself);
        shown += static_cast<char>(c);
        piece.clear();
    }
    return QString::fromStdString(shown + VisibleText(piece, SpaceShown::AsItself));
}

void passOn(const HeldMessage& message)
{
    holding().previous(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                       visibleMessage(message.text));
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const HeldMessage message{type, context.file, context.line, context.function, context.category, text};
    if (!holding().holding) {
        passOn(message);
    } else if (type != QtFatalMsg) {
        holding().messages.push_back(message);
    } else if (heldConnectionFailure()) {
        reportNoDisplay(text);
    } else {
        reportNoWindowSystem();
    }
}

std::string baseNameOf(const char* path)
{
    const std::string_view name = path ? path : "varnel";
    return VisibleUtf8(name.substr(name.find_last_of('/') + 1));
}

} // namespace

void HoldMessagesWhileConnecting(const char* programName, int exitCode)
{
    holding().programName = baseNameOf(programName);
    holding().exitCode = exitCode;
    holding().holding = true;
    // A second application object in the same process finds the handler already in place.
    const QtMessageHandler previous = qInstallMessageHandler(handleMessage);
    if (previous != handleMessage)
        holding().previous = previous;
}

void ReleaseHeldMessages()
{
    // Qt's linuxfb and eglfs platforms start without a screen when they find no device, and abort at the first
    // window.
    if (!QGuiApplication::primaryScreen())
        reportNoWindowSystem();
    holding().holding = false;
    for (const HeldMessage& message : std::exchange(holding().messages, {}))
        passOn(message);
}

} // namespace varnel::platform
