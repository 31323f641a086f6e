#include "ui/platform/browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace varnel::platform {

void OpenInBrowser(const QUrl& url)
{
    // Without a browser openUrl returns false and prints a warning; nothing of it reaches the user.
    QDesktopServices::openUrl(url);
}

} // namespace varnel::platform
