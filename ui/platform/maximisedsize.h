#pragma once

#include <Qt>

class QSize;
class QWindow;

namespace varnel::platform {

/// Lets a fixed-size window grow for as long as the window system has it maximised: in that state its native
/// window's maximum size is lifted, in any other it is the maximum size given (the widget's own). Qt's title bar
/// on Wayland offers to maximise every window, and Qt 6.4 then keeps a fixed-size window at its size where the
/// compositor has configured it maximised: Weston takes the mismatch for a protocol error and disconnects the
/// program.
void FitMaximumSizeToState(QWindow& window, const QSize& maximumSize, Qt::WindowState state);

} // namespace varnel::platform
