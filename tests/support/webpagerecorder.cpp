/*
 * Swaps a recording opener in on construction and out on destruction.
 */
#include "webpagerecorder.h"

#include <stdexcept>
#include <utility>

namespace varnel::testing {

WebPageRecorder::WebPageRecorder()
    : replaced_(SetWebPageOpener([this](const QUrl& url) {
          if (browserMissing)
              throw std::runtime_error("no browser");
          opened << url;
      }))
{}

WebPageRecorder::~WebPageRecorder()
{
    // The lambda captures this, so it must not outlive the object.
    SetWebPageOpener(std::move(replaced_));
}

} // namespace varnel::testing
