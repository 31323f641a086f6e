#include "ui/displayconnection.h"

#ifdef VARNEL_HAVE_XCB
#include <QGuiApplication>

#include <sys/socket.h>
#include <xcb/xcb.h>
#endif

namespace varnel {

#ifdef VARNEL_HAVE_XCB

namespace {

// A window of the game's size is 1.7 MB of pixels. The kernel caps the request at net.core.wmem_max and
// doubles what it grants; the kernel's default maximum (208 KiB, so 416 KiB granted) still leaves the blink
// waiting about as often as before, which needs about 2 MiB granted.
constexpr int SendBufferBytes = 2 * 1024 * 1024;

} // namespace

// Without shared memory, Qt writes the pixels of every repaint into the connection. The socket's default
// buffer (208 KiB) is smaller than one blink's repaint of the fire picture and the title, so each tick put
// the process to sleep until the server had read the rest, twice a tick on top of the timer's own wake-up.
void WidenDisplaySendBuffer()
{
    // The offscreen platform offers the X11 interface too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const int size = SendBufferBytes;
    setsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
}

#else

void WidenDisplaySendBuffer() {}

#endif

} // namespace varnel
