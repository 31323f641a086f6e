#pragma once

namespace varnel::platform {

/// Before the application object loads Qt's platform plugin: if the plugin is missing from the installation or
/// cannot be loaded, says so in the program's own box, headed by its title, and ends the program with the exit
/// code given. Windows only, where Qt would show its own box worded for developers; elsewhere a display that
/// cannot be opened is told on standard error (see startup/heldmessages.h).
void ExitUnlessPlatformPluginLoads(int exitCode);

} // namespace varnel::platform
