#pragma once

// A whole batch answered in memory, as varnel-match --batch answers it, for tests and fuzzers.

#include "cli/batch.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace varnel::testing {

/// The answers to every line of the input, each line answered the given way, the input fed to the line splitter
/// in chunks of `chunkBytes` (the whole input at once when 0).
std::string batchAnswers(std::string_view input, cli::BatchWay way, std::size_t chunkBytes = 0);

} // namespace varnel::testing
