#include "ui/platform/repaintconnection.h"

#include "ui/platform/x11/xcbproperties.h"

#include <sys/socket.h>
#include <xcb/xcb.h>

namespace varnel::platform {
namespace {

// The pixels of one blink (the fire picture and the title's line) pass 208 KiB, the kernel's default send
// buffer of a socket: each tick then put the process to sleep until the X server had read the rest. Asked for
// 2 MiB, a stock Debian 12 kernel grants 416 KiB (twice its net.core.wmem_max of 208 KiB), which already holds
// a blink: measured with bench/startup on the Welcome page, 27 to 33 wake-ups in 30 s with it, 48 without.
constexpr int SendBufferBytes = 2 * 1024 * 1024;

} // namespace

void WidenSendBuffer()
{
    xcb_connection_t* connection = x11::qtConnection();
    if (!connection)
        return;
    const int size = SendBufferBytes;
    setsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
}

} // namespace varnel::platform
