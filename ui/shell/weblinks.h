#pragma once

// Web pages handed to the user's browser.

#include <QString>

#include <functional>
#include <string_view>

class QUrl;

namespace varnel {

/// Opens a page; replaced in tests to record what was opened.
using WebPageOpener = std::function<void(const QUrl&)>;
/// Returns the opener it replaces, for a test to put back.
WebPageOpener SetWebPageOpener(WebPageOpener opener);

/// Hands the address to the browser and returns at once; a failure is silent.
void OpenWebPage(std::string_view address);

/// The host name of an address ("https://www.quintavel.example" gives "www.quintavel.example").
QString HostNameOf(std::string_view address);

} // namespace varnel
