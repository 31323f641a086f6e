#include "ui/platform/frameextents.h"

// Window systems that cannot say how thick a window's frame will be before the window is shown.

namespace varnel::platform {

std::optional<QMargins> ExpectedFrameMargins(QWidget&)
{
    return std::nullopt;
}

void WhenFramed(QWidget&, std::function<void(const QMargins&)>) {}

} // namespace varnel::platform
