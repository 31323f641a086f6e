#pragma once

namespace varnel::platform {

/// From here on Qt's messages reach the terminal with everything a terminal would act on escaped (they quote
/// environment variables as they stand), and until ReleaseHeldMessages they are held back. A window system that
/// cannot be started ends the program with one line that says so and the exit code given, where Qt would abort
/// after its platform plugins' warnings and advice to reinstall: no display to connect to (or, where a Wayland
/// display is there but Qt's Wayland plugin is not installed, that plugin), a platform plugin that is missing or
/// fails, or one that finds no screen.
void HoldMessagesWhileConnecting(const char* programName, int exitCode);

/// Passes on the messages held back and lets Qt's messages through again, once the application object has
/// connected to its window system; ends the program as above when the window system found no screen.
void ReleaseHeldMessages();

} // namespace varnel::platform
