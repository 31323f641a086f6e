#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace varnel::platform {

/// How thick the frame will be that the window manager draws around a window not yet shown, when the
/// platform can tell before the window is mapped (X11 window managers that answer
/// _NET_REQUEST_FRAME_EXTENTS); none otherwise.
std::optional<QMargins> ExpectedFrameMargins(QWidget& window);

} // namespace varnel::platform
