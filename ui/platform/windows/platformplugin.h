#pragma once

namespace varnel::platform::windows {

/// Before the application object loads Qt's Windows platform plugin: if the plugin is missing from the
/// installation or cannot be loaded, says so in the program's own box, headed by its title, and ends the
/// program with the exit code given.
void ExitUnlessPlatformPluginLoads(int exitCode);

} // namespace varnel::platform::windows
