#include "ui/platform/dialogframe.h"

// Window systems whose dialogs get the frame their window flags ask for.

namespace varnel::platform {

void AskForDialogFrame(QWidget&) {}

} // namespace varnel::platform
