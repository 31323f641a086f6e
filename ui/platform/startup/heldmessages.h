#pragma once

namespace varnel::platform {

/// Holds Qt's messages back from here until ReleaseHeldMessages; the fatal message Qt gives when no platform
/// plugin can open a display becomes one line saying so (or, where a Wayland display is there but Qt's Wayland
/// plugin is not installed, naming the plugin), followed by an exit with the code given. Any other
/// fatal message passes on with its own text.
void HoldMessagesWhileConnecting(const char* programName, int exitCode);

/// Passes on the messages held back and lets Qt's messages through again.
void ReleaseHeldMessages();

} // namespace varnel::platform
