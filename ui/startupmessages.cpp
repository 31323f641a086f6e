/*
 * Queues Qt's messages in a replacement handler during startup, then replays them in order through
 * the handler that was there before. A fatal message is never queued: it ends the process at once
 * with a line showing the display variables. Both calls share one static state, so holding must
 * come before releasing.
 */
#include "ui/startupmessages.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace varnel {
namespace {

// Only the text is owned; the other strings stay plain pointers and must live until the replay.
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

[[noreturn]] void reportNoDisplay()
{
    std::fprintf(stderr, "%s: cannot open a display (%s, %s); start it from a graphical desktop session\n",
                 holding().programName.constData(), describedVariable("DISPLAY").constData(),
                 describedVariable("WAYLAND_DISPLAY").constData());
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the flush
    // before it.
    std::_Exit(holding().exitCode);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        reportNoDisplay();
    holding().messages.push_back({type, context.file, context.line, context.function, context.category, text});
}

QByteArray baseNameOf(const char* path)
{
    const QByteArray name = path ? path : "varnel";
    // Without a slash lastIndexOf gives -1, so the whole name is kept; "/usr/bin/varnel" gives
    // "varnel".
    return name.mid(name.lastIndexOf('/') + 1);
}

} // namespace

void HoldStartupMessages(const char* programName, int exitCode)
{
    holding().programName = baseNameOf(programName);
    holding().exitCode = exitCode;
    holding().previous = qInstallMessageHandler(holdMessage);
}

void ReleaseStartupMessages()
{
    // Restored before the loop, or the replayed messages would be held again.
    qInstallMessageHandler(holding().previous);
    for (const HeldMessage& message : std::exchange(holding().messages, {}))
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);
}

} // namespace varnel
