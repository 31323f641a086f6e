#pragma once

class QUrl;

namespace varnel::platform {

/// Hands a web address to the user's browser and returns at once; a failure is silent. On Windows the shell
/// opens it with the operation "open" in a maximised window.
void OpenInBrowser(const QUrl& url);

} // namespace varnel::platform
