/*
 * Reports when X gives the input focus to one of the program's top-level windows while another of
 * them is modal. An event filter owned by the context object tests each X event and runs the
 * callback, leaving the event itself to Qt.
 */
#include "ui/platform/blockedfocus.h"

#include "ui/platform/x11/xcbproperties.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <utility>

namespace varnel::platform {
namespace {

class BlockedFocusFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    BlockedFocusFilter(QObject& context, std::function<void()> callback)
        : QObject(&context), callback_(std::move(callback))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The callback runs before Qt handles this event, and must not be empty: calling an empty
        // std::function throws.
        if (type == "xcb_generic_event_t" && givesFocusToBlockedWindow(*static_cast<xcb_generic_event_t*>(message)))
            callback_();
        return false;
    }

private:
    // As Qt's X11 platform reads focus events: a grab's and the pointer's focus are no focus of a window.
    static bool givesFocusToBlockedWindow(const xcb_generic_event_t& event)
    {
        if ((event.response_type & ~0x80) != XCB_FOCUS_IN)
            return false;
        const auto& focusIn = reinterpret_cast<const xcb_focus_in_event_t&>(event);
        if (focusIn.mode == XCB_NOTIFY_MODE_GRAB || focusIn.detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        const QWindow* modal = QGuiApplication::modalWindow();
        // With no modal window nothing is blocked, and focus on the modal window itself is as it
        // should be.
        if (!modal || modal->winId() == focusIn.event)
            return false;
        for (const QWindow* window : QGuiApplication::topLevelWindows()) {
            // handle() is tested first because winId() would create a native window for a QWindow
            // that has none yet.
            if (window->handle() && window->winId() == focusIn.event)
                return true;
        }
        return false;
    }

    std::function<void()> callback_;
};

} // namespace

void WhenBlockedWindowTakesFocus(QObject& context, std::function<void()> callback)
{
    if (x11::qtConnection())
        new BlockedFocusFilter(context, std::move(callback));
}

} // namespace varnel::platform
