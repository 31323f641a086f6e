/*
 * Wraps the xcb queries that the X11 code shares, and finds Qt's connection and windows. The
 * queries for atoms and properties block until the server answers; a failure comes back as a null
 * reply or a none atom, and a null reply reads as an empty list.
 */
#include "ui/platform/x11/xcbproperties.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace varnel::platform::x11 {

// The 1 asks for existing atoms only, so a name that no client has interned gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The length counts 32-bit units: 4 reads at most 16 bytes.
ReplyPointer<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                                xcb_atom_t type, uint32_t longs)
{
    return {xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, longs), nullptr),
            &std::free};
}

// The span points into the reply, which must outlive it. The value length is in bytes, so 16 bytes
// make 4 values.
std::span<const uint32_t> cardinalsOf(const xcb_get_property_reply_t* reply)
{
    if (!reply || reply->format != 32)
        return {};
    return {static_cast<const uint32_t*>(xcb_get_property_value(reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(reply)) / sizeof(uint32_t)};
}

bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
{
    const auto supported = property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    for (uint32_t entry : cardinalsOf(supported.get())) {
        if (entry == feature)
            return true;
    }
    return false;
}

// Takes the first screen's root. The connection must be free of errors, since a failed one has no
// setup to read.
xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_connection_t* qtConnection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

QWindow* programWindow(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [id](const QWindow* window) { return window->handle() && window->winId() == id; });
    return found == windows.end() ? nullptr : *found;
}

} // namespace varnel::platform::x11
