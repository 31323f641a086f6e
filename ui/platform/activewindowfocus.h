#pragma once

class QObject;

namespace varnel::platform {

/// Gives the keyboard, for as long as the context lives, to the program's window that the window manager calls
/// active while the keyboard is on no window. xfwm4 leaves it so when a modal window that it had minimised while
/// shaded closes: it takes the window's unmapping for its own doing, and the X server's handing the keyboard to
/// the window under the pointer for that window's being focused; it calls that window active and from then on
/// ignores every request to activate it, while Qt's X11 platform, which has no focus window then, drops the keys.
void GiveKeyboardToActiveWindow(QObject& context);

} // namespace varnel::platform
