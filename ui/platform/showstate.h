#pragma once

class QWidget;

namespace varnel::platform {

/// Shows the main window for the first time in the state its launcher asked for: on Windows, a shortcut or
/// "start /max" asks for maximised (SW_SHOWMAXIMIZED) and "start /min" for minimised and not active
/// (SW_SHOWMINNOACTIVE); any other state, and every other platform, shows it normally.
void ShowAsLaunched(QWidget& mainWindow);

} // namespace varnel::platform
