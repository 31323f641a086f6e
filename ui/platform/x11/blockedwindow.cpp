#include "ui/platform/blockedwindow.h"

#include "ui/platform/x11/xcbproperties.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <utility>

namespace varnel::platform {
namespace {

class BlockedWindowFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    BlockedWindowFilter(QObject& context, std::function<void()> callback)
        : QObject(&context), callback_(std::move(callback))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t" && turnsToBlockedWindow(*static_cast<xcb_generic_event_t*>(message)))
            callback_();
        return false;
    }

private:
    // Focus as Qt's X11 platform reads it: a grab's and the pointer's focus are no focus of a window.
    static bool turnsToBlockedWindow(const xcb_generic_event_t& event)
    {
        switch (event.response_type & ~0x80) {
        case XCB_FOCUS_IN: {
            const auto& focusIn = reinterpret_cast<const xcb_focus_in_event_t&>(event);
            return focusIn.mode != XCB_NOTIFY_MODE_GRAB && focusIn.detail != XCB_NOTIFY_DETAIL_POINTER &&
                   isBlockedWindow(focusIn.event);
        }
        case XCB_BUTTON_PRESS:
            return isBlockedWindow(reinterpret_cast<const xcb_button_press_event_t&>(event).event);
        case XCB_KEY_PRESS:
            return isBlockedWindow(reinterpret_cast<const xcb_key_press_event_t&>(event).event);
        default:
            return false;
        }
    }

    static bool isBlockedWindow(xcb_window_t id)
    {
        const QWindow* modal = QGuiApplication::modalWindow();
        const QWindow* window = x11::programWindow(id);
        return modal && window && window != modal;
    }

    std::function<void()> callback_;
};

// A shaded window keeps its frame's title bar on the screen, but xfwm4 and mutter unmap the window inside, which a
// map request does not change; Qt knows nothing of shading. Asking for the state to be removed does nothing to a
// window that is not shaded.
void unshade(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr uint32_t remove = 0;
    constexpr uint32_t fromApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x11::atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = remove;
    message.data.data32[1] = x11::atom(connection, "_NET_WM_STATE_SHADED");
    message.data.data32[3] = fromApplication;
    xcb_send_event(connection, 0, x11::rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

} // namespace

void WhenUserTurnsToBlockedWindow(QObject& context, std::function<void()> callback)
{
    if (x11::qtConnection())
        new BlockedWindowFilter(context, std::move(callback));
}

void ShowUnmappedWindow(QWindow& window)
{
    xcb_connection_t* connection = x11::qtConnection();
    if (!connection) {
        window.hide();
        window.show();
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    unshade(connection, id);
    xcb_map_window(connection, id);
    xcb_flush(connection);
}

} // namespace varnel::platform
