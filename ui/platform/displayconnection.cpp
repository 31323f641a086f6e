#include "ui/platform/displayconnection.h"

#include "ui/platform/startup/heldmessages.h"
#include "ui/platform/windows/platformplugin.h"
#include "ui/platform/windowsystem.h"
#include "ui/platform/x11/pixelsthroughconnection.h"
#include "ui/platform/x11/widesendbuffer.h"

namespace varnel::platform {

void PrepareDisplayConnection(const char* programName, int failureExitCode)
{
    ChooseWindowSystem();
    windows::ExitUnlessPlatformPluginLoads(failureExitCode);
    HoldMessagesWhileConnecting(programName, failureExitCode);
    x11::SendPixelsThroughConnection();
}

void DisplayConnectionOpened()
{
    WindowSystemChosen();
    x11::ConnectedToDisplay();
    x11::WidenSendBuffer();
    ReleaseHeldMessages();
}

} // namespace varnel::platform
