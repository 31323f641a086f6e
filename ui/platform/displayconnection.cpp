/*
 * Runs the platform's start-up steps in two halves around the opening of the display connection,
 * the second half finishing what the first began.
 */
#include "ui/platform/displayconnection.h"

#include "ui/platform/platformplugin.h"
#include "ui/platform/repaintconnection.h"
#include "ui/platform/startup/heldmessages.h"
#include "ui/platform/windowsystem.h"

namespace varnel::platform {

void PrepareDisplayConnection(const char* programName, int failureExitCode)
{
    ChooseWindowSystem();
    ExitUnlessPlatformPluginLoads(failureExitCode);
    HoldMessagesWhileConnecting(programName, failureExitCode);
    SendPixelsThroughConnection();
}

void DisplayConnectionOpened()
{
    WindowSystemChosen();
    ConnectedToDisplay();
    WidenSendBuffer();
    // Last, so that any message from the steps above is still held.
    ReleaseHeldMessages();
}

} // namespace varnel::platform
