#pragma once

#include <functional>

class QObject;

namespace varnel::platform {

/// Calls back, for as long as the context lives, whenever the user turns to one of the program's windows that a
/// modal window blocks: the window system gives it the focus, or a click or key press lands on it. Qt's X11
/// platform passes such a focus straight on to the modal window (asking to activate it, which does nothing while
/// it is unmapped), so the blocked window never becomes Qt's focus window, and drops the clicks and keys before
/// any event filter sees them; where Qt does make a blocked window the focus window,
/// QGuiApplication::focusWindowChanged tells.
void WhenUserTurnsToBlockedWindow(QObject& context, std::function<void()> callback);

} // namespace varnel::platform
