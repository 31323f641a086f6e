#include "ui/platform/repaintconnection.h"

#include <QByteArray>

namespace varnel::platform {
namespace {

// Qt 6.4's X11 platform hands a window's pixels to the X server through shared memory, and before it paints
// an area again waits for the server to have read the last ones. The blink repaints the same area on every
// tick, so each tick cost a round trip that woke two threads several times; copied through the connection
// the pixels cost no wait but the writes. QT_XCB_NO_MITSHM is read once, as the platform connects: set only
// for that moment. Measured by bench/startup's idle wake-ups; drop it when Qt stops waiting per repaint.
constexpr char NoSharedMemory[] = "QT_XCB_NO_MITSHM";
bool turnedOff = false;

} // namespace

void SendPixelsThroughConnection()
{
    turnedOff = !qEnvironmentVariableIsSet(NoSharedMemory) && qputenv(NoSharedMemory, "1");
}

void ConnectedToDisplay()
{
    if (turnedOff)
        qunsetenv(NoSharedMemory);
    turnedOff = false;
}

} // namespace varnel::platform
