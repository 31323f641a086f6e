/*
 * Runs the steps on either side of opening the display. Messages are held first and released last,
 * so the X11 steps all fall within the hold.
 */
#include "ui/platform/displayconnection.h"

#include "ui/platform/startup/heldmessages.h"
#include "ui/platform/x11/pixelsthroughconnection.h"
#include "ui/platform/x11/widesendbuffer.h"

namespace varnel::platform {

void PrepareDisplayConnection(const char* programName, int failureExitCode)
{
    HoldMessagesWhileConnecting(programName, failureExitCode);
    x11::SendPixelsThroughConnection();
}

void DisplayConnectionOpened()
{
    x11::ConnectedToDisplay();
    x11::WidenSendBuffer();
    ReleaseHeldMessages();
}

} // namespace varnel::platform
