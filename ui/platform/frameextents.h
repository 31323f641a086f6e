#pragma once

#include <QMargins>

#include <functional>
#include <optional>

class QWidget;

namespace varnel::platform {

/// How thick the frame will be that the window manager draws around a window not yet shown, in the window's
/// logical pixels, when the platform can tell before the window is mapped (X11 window managers that answer
/// _NET_REQUEST_FRAME_EXTENTS, and Windows, where the frame is the window's own); none otherwise.
std::optional<QMargins> ExpectedFrameMargins(QWidget& window);

/// Calls back once, with the frame's thickness in the window's logical pixels, when the window manager has
/// framed the shown window and says how thick the frame is (X11: _NET_FRAME_EXTENTS); never where the
/// platform cannot tell.
void WhenFramed(QWidget& window, std::function<void(const QMargins&)> framed);

} // namespace varnel::platform
