#include "ui/platform/frameextents.h"

#include "ui/platform/x11/xcbproperties.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include <poll.h>

#include <chrono>
#include <utility>

namespace varnel::platform {

namespace {

using namespace std::chrono;
using x11::atom;

// The window manager answers the request by setting _NET_FRAME_EXTENTS, usually within 2 ms; mutter took
// 546 ms to answer its first request right after it started. A window manager that lists the request and
// never answers delays the window's first showing by this much.
constexpr auto AnswerTimeout = 1000ms;

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

std::optional<QMargins> frameExtentsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = x11::property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (const auto values = x11::cardinalsOf(reply.get()); values.size() == 4) // left, right, top, bottom
        return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
    return std::nullopt;
}

void sendFrameExtentsRequest(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_atom_t request)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// True once the window's _NET_FRAME_EXTENTS has changed, false when the deadline passes first.
bool awaitPropertyChange(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                         steady_clock::time_point deadline)
{
    pollfd connectionReadable{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (auto* event = xcb_poll_for_event(connection)) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const bool answered = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window &&
                                  change->atom == name;
            std::free(event);
            if (answered)
                return true;
        }
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection) ||
            poll(&connectionReadable, 1, int(left.count() + 1)) <= 0)
            return false;
    }
}

QMargins inLogicalPixels(const QMargins& device, qreal devicePixelRatio)
{
    return {qRound(device.left() / devicePixelRatio), qRound(device.top() / devicePixelRatio),
            qRound(device.right() / devicePixelRatio), qRound(device.bottom() / devicePixelRatio)};
}

// Calls back on the first _NET_FRAME_EXTENTS that the window manager sets on the window, then goes.
class FrameWatcher : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameWatcher(QWidget& window, xcb_connection_t* connection, std::function<void(const QMargins&)> framed)
        : QObject(&window), window_(window), connection_(connection),
          handle_(static_cast<xcb_window_t>(window.winId())), extents_(atom(connection, "_NET_FRAME_EXTENTS")),
          framed_(std::move(framed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY || change->window != handle_ ||
            change->atom != extents_ || framed_ == nullptr)
            return false;
        if (const auto margins = frameExtentsOf(connection_, handle_, extents_)) {
            const auto framed = std::exchange(framed_, nullptr);
            framed(inLogicalPixels(*margins, window_.devicePixelRatioF()));
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    xcb_connection_t* connection_;
    xcb_window_t handle_;
    xcb_atom_t extents_;
    std::function<void(const QMargins&)> framed_;
};

} // namespace

// Qt 6.4 learns a window's frame only once the window manager has mapped it, too late to place the frame
// before it shows; window managers that list _NET_REQUEST_FRAME_EXTENTS tell it for a window not yet mapped.
// The answer is waited for as the PropertyNotify event that it causes, on a connection of our own, because
// Qt's event thread takes every event from Qt's connection. The extents are in device pixels, Qt's
// geometry in logical ones.
std::optional<QMargins> ExpectedFrameMargins(QWidget& window)
{
    if (!x11::qtConnection())
        return std::nullopt;
    const Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    const auto handle = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = x11::rootWindow(connection.get());
    const xcb_atom_t request = atom(connection.get(), "_NET_REQUEST_FRAME_EXTENTS");
    if (!x11::windowManagerSupports(connection.get(), root, request))
        return std::nullopt;
    const xcb_atom_t extents = atom(connection.get(), "_NET_FRAME_EXTENTS");
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection.get(), handle, XCB_CW_EVENT_MASK, &propertyChanges);
    const auto deadline = steady_clock::now() + AnswerTimeout;
    auto margins = frameExtentsOf(connection.get(), handle, extents);
    if (!margins) {
        sendFrameExtentsRequest(connection.get(), root, handle, request);
        if (awaitPropertyChange(connection.get(), handle, extents, deadline))
            margins = frameExtentsOf(connection.get(), handle, extents);
    }
    if (!margins)
        return std::nullopt;
    return inLogicalPixels(*margins, window.devicePixelRatioF());
}

void WhenFramed(QWidget& window, std::function<void(const QMargins&)> framed)
{
    if (xcb_connection_t* connection = x11::qtConnection())
        new FrameWatcher(window, connection, std::move(framed));
}

} // namespace varnel::platform
