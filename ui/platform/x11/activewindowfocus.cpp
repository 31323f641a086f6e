/*
 * Gives the X input focus to the program's own window when the root window names it as active
 * while keys go to no particular window. An event filter on Qt's X events notices the change, then
 * asks the server for the active window and the current focus before it sets anything. The context
 * object owns the filter, so the watch ends with it.
 */
#include "ui/platform/activewindowfocus.h"

#include "ui/platform/x11/xcbproperties.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>

namespace varnel::platform {
namespace {

// What the input focus is while keys go to whichever window is under the pointer: X's focus falls back to it when
// the window that had the focus is unmapped.
constexpr xcb_window_t pointerRoot = XCB_INPUT_FOCUS_POINTER_ROOT;

// Looks at the input focus whenever the root window's _NET_ACTIVE_WINDOW changes.
class ActiveWindowFocusFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    ActiveWindowFocusFilter(QObject& context, xcb_connection_t* connection)
        : QObject(&context), connection_(connection), root_(x11::rootWindow(connection)),
          activeWindowAtom_(x11::atom(connection, "_NET_ACTIVE_WINDOW"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that a client sent; unmasked, a sent PropertyNotify would
        // read 28 + 128 = 156 and be missed.
        if ((event.response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (change.window == root_ && change.atom == activeWindowAtom_)
                giveKeyboardToActiveWindow(change.time);
        }
        return false;
    }

private:
    // The event's own time goes with the request, so the server ignores it if the focus has
    // changed later than that, and a newer choice of window stands.
    void giveKeyboardToActiveWindow(xcb_timestamp_t time) const
    {
        const xcb_window_t active = activeWindow();
        if (!isShownWindowOfOurs(active) || !keyboardOnNoWindow())
            return;
        // Checked and the error discarded: the window may be unmapped meanwhile.
        const xcb_void_cookie_t request =
            xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, active, time);
        xcb_discard_reply(connection_, request.sequence);
        // xcb only queues requests; unflushed, this one could wait until something else is
        // written.
        xcb_flush(connection_);
    }

    xcb_window_t activeWindow() const
    {
        const auto reply = x11::property(connection_, root_, activeWindowAtom_, XCB_ATOM_WINDOW, 1);
        const auto windows = x11::cardinalsOf(reply.get());
        return windows.empty() ? xcb_window_t(XCB_WINDOW_NONE) : windows.front();
    }

    // A failed query gives false, so the focus is left as it is.
    bool keyboardOnNoWindow() const
    {
        const x11::ReplyPointer<xcb_get_input_focus_reply_t> reply(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr), &std::free);
        return reply && (reply->focus == XCB_WINDOW_NONE || reply->focus == pointerRoot);
    }

    static bool isShownWindowOfOurs(xcb_window_t id)
    {
        // X refuses the focus to a window that is not viewable, hence the test for exposure.
        const QWindow* window = x11::programWindow(id);
        return window && window->isExposed();
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t activeWindowAtom_;
};

} // namespace

void GiveKeyboardToActiveWindow(QObject& context)
{
    if (xcb_connection_t* connection = x11::qtConnection())
        new ActiveWindowFocusFilter(context, connection);
}

} // namespace varnel::platform
