#pragma once

#include <functional>

class QObject;

namespace varnel::platform {

/// Calls back, for as long as the context lives, whenever the window system gives the keyboard focus to one of
/// the program's windows while a modal window blocks it. Qt's X11 platform passes such a focus straight on to
/// the modal window (asking to activate it, which does nothing while it is unmapped), so the blocked window never
/// becomes Qt's focus window; where Qt does make it the focus window, QGuiApplication::focusWindowChanged tells.
void WhenBlockedWindowTakesFocus(QObject& context, std::function<void()> callback);

} // namespace varnel::platform
