#include "ui/platform/blockedfocus.h"

// Window systems where a blocked window that takes the focus becomes Qt's focus window.

namespace varnel::platform {

void WhenBlockedWindowTakesFocus(QObject&, std::function<void()>) {}

} // namespace varnel::platform
