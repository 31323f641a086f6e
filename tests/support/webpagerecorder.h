#pragma once

#include "ui/shell/weblinks.h"

#include <QList>
#include <QUrl>

namespace varnel::testing {

/// Records the web pages the program opens instead of opening them, while it lives; then the opener it replaced
/// is back.
class WebPageRecorder
{
public:
    WebPageRecorder();
    ~WebPageRecorder();
    WebPageRecorder(const WebPageRecorder&) = delete;
    WebPageRecorder& operator=(const WebPageRecorder&) = delete;

    QList<QUrl> opened;
    /// When set, opening a page fails as with no browser on the system: the opener throws, and nothing is recorded.
    bool browserMissing = false;

private:
    WebPageOpener replaced_;
};

} // namespace varnel::testing
