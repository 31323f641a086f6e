#pragma once

namespace varnel::platform {

/// To be called just before the application object opens its connection to the display, then
/// DisplayConnectionOpened() as soon as it exists. In between, Qt's messages are held back: a display that
/// cannot be opened ends the program with one line that says so, and the exit code given, where Qt would
/// abort after its platform plugins' warnings and advice to reinstall. Qt's platform plugin is chosen where the
/// desktop calls for it (see windowsystem.h). On Windows a missing platform plugin is told first (see
/// platformplugin.h); on X11 the connection is also prepared for the blink's repaints (see repaintconnection.h).
void PrepareDisplayConnection(const char* programName, int failureExitCode);
void DisplayConnectionOpened();

} // namespace varnel::platform
