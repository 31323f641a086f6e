/*
 * Feeds a text to a line splitter piece by piece and gathers the answers in one string.
 */
#include "batchanswers.h"

#include <algorithm>

namespace varnel::testing {

std::string batchAnswers(std::string_view input, cli::BatchWay way, std::size_t chunkBytes)
{
    std::string answers;
    cli::LineSplitter lines;
    const auto answer = [&](cli::LineSplitter::Line line) { cli::AppendBatchAnswer(line, answers, way); };
    const std::size_t chunk = chunkBytes == 0 ? std::max<std::size_t>(input.size(), 1) : chunkBytes;
    // Ten bytes in chunks of 4 are fed as 4, 4 and 2; substr cuts the last one short.
    for (std::size_t at = 0; at < input.size(); at += chunk)
        lines.feed(input.substr(at, chunk), answer);
    lines.finish(answer);
    return answers;
}

} // namespace varnel::testing
