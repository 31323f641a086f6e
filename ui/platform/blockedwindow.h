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

/// Asks the window system once more to show a window that Qt has shown but that is not mapped (a window manager
/// withdrew it). On X11 a second map request, which is harmless while a first one is still being handled, where
/// hiding and showing the window again would withdraw it once more under a window manager slow to map it (mutter
/// at a scale of 1.5 under load); elsewhere the window is hidden and shown.
void ShowUnmappedWindow(QWindow& window);

} // namespace varnel::platform
