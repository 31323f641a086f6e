#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

class QWindow;

/// Reading and naming X11 window properties with xcb.
namespace varnel::platform::x11 {

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name);

ReplyPointer<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                                xcb_atom_t type, uint32_t longs);

/// A 32-bit property's values; none when the reply holds no such property.
std::span<const uint32_t> cardinalsOf(const xcb_get_property_reply_t* reply);

/// Whether the window manager lists the feature in the root window's _NET_SUPPORTED.
bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature);

xcb_window_t rootWindow(xcb_connection_t* connection);

/// Qt's connection to the X server; none on other platforms (the offscreen platform offers the X11 interface
/// too, without a connection).
xcb_connection_t* qtConnection();

/// The program's top-level window of that X window id, if it has one.
QWindow* programWindow(xcb_window_t id);

} // namespace varnel::platform::x11
