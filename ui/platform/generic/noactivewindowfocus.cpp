#include "ui/platform/activewindowfocus.h"

// Window systems where the window manager, not the program, says which window has the keyboard.

namespace varnel::platform {

void GiveKeyboardToActiveWindow(QObject&) {}

} // namespace varnel::platform
