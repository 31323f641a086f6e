#pragma once

namespace varnel {

/// From here until ReleaseStartupMessages, Qt's messages are held back while the application object
/// connects to the display. QGuiApplication aborts when it cannot open one, after its platform plugins'
/// warnings and advice to reinstall; here a fatal message instead ends the program with one line saying that
/// no display could be opened, and the exit code given.
void HoldStartupMessages(const char* programName, int exitCode);

/// Passes on the messages held back and lets Qt's messages through again.
void ReleaseStartupMessages();

} // namespace varnel
