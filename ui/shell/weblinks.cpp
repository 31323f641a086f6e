#include "ui/shell/weblinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace varnel {
namespace {

WebPageOpener& opener()
{
    // Without a browser openUrl returns false and prints a warning; nothing of it reaches the user.
    static WebPageOpener current = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return current;
}

QUrl urlOf(std::string_view address)
{
    return QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
}

} // namespace

void SetWebPageOpener(WebPageOpener newOpener)
{
    opener() = std::move(newOpener);
}

void OpenWebPage(std::string_view address)
{
    try {
        opener()(urlOf(address));
    } catch (const std::exception&) {
        // Opening a page never produces a message.
    }
}

QString HostNameOf(std::string_view address)
{
    return urlOf(address).host();
}

} // namespace varnel
