#include "ui/platform/browser.h"

#include <QUrl>

#include <windows.h>

#include <shellapi.h>

// QDesktopServices::openUrl calls ShellExecute with no operation and the normal show state; the page is to
// open as "open" does, maximised. ShellExecuteW starts the browser and does not wait for it.

namespace varnel::platform {

void OpenInBrowser(const QUrl& url)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(address.utf16()), nullptr, nullptr,
                  SW_SHOWMAXIMIZED);
}

} // namespace varnel::platform
