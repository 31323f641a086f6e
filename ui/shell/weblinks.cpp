/*
 * Turns addresses into strictly parsed URLs and hands them to one process-wide opener, the
 * platform's browser until a caller swaps it.
 */
#include "ui/shell/weblinks.h"

#include "ui/platform/browser.h"

#include <QUrl>

#include <utility>

namespace varnel {
namespace {

WebPageOpener& opener()
{
    static WebPageOpener current = platform::OpenInBrowser;
    return current;
}

QUrl urlOf(std::string_view address)
{
    return QUrl(QString::fromUtf8(address), QUrl::StrictMode);
}

} // namespace

WebPageOpener SetWebPageOpener(WebPageOpener newOpener)
{
    return std::exchange(opener(), std::move(newOpener));
}

void OpenWebPage(std::string_view address)
{
    try {
        // An empty opener throws std::bad_function_call here, which the handler below swallows
        // like other standard exceptions.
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
