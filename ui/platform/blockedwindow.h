#pragma once

#include <functional>

class QObject;
class QWindow;

namespace varnel::platform {

/// Calls back, for as long as the context lives, whenever the user turns to one of the program's windows that a
/// modal window blocks: the window system gives it the focus, or a click or key press lands on it. Qt's X11
/// platform passes such a focus straight on to the modal window (asking to activate it, which does nothing while
/// it is unmapped), so the blocked window never becomes Qt's focus window, and drops the clicks and keys before
/// any event filter sees them; where Qt does make a blocked window the focus window,
/// QGuiApplication::focusWindowChanged tells.
void WhenUserTurnsToBlockedWindow(QObject& context, std::function<void()> callback);

/// Shows again a window that Qt has shown but that is not mapped: minimised, shaded or withdrawn by the window manager.
/// On X11 a map request, which un-minimises the window and is harmless while an earlier one is still being
/// handled; hiding and showing the window there, while the window manager was still mapping it, was seen to leave
/// it unmapped (mutter at a scale of 1.5 under load, 1 game in 3). Elsewhere the window is hidden and shown: on
/// Wayland a program cannot un-minimise a window, only show it anew.
void ShowUnmappedWindow(QWindow& window);

} // namespace varnel::platform
