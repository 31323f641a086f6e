// varnel-match --batch on arbitrary input, through its own read and write loop: the answers do not depend on how
// the input arrives in reads, every line is answered before more input is awaited, the quick way for ASCII lines
// answers as the general way, every input line gets one answer line, and nothing shown (the answers, and each
// line's names as the command shows them with their working) holds a raw control or bidirectional character.

#include "batchanswers.h"
#include "cli/batch.h"
#include "cli/batchinput.h"
#include "cli/checkedname.h"
#include "cli/explanation.h"
#include "engine/nametext.h"
#include "engine/visibletext.h"
#include "require.h"
#include "shownhazards.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using namespace varnel;
using namespace varnel::cli;
using varnel::testing::batchAnswers;
using varnel::testing::isShownHazard;
using varnel::testing::require;

namespace {

// One answer for every line feed, and one for a last line that has none.
std::size_t linesIn(std::string_view input)
{
    const auto lineFeeds = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n'));
    return lineFeeds + (input.empty() || input.ends_with('\n') ? 0 : 1);
}

// The input as the loop reads its lines: UTF-8 without the byte-order mark that may begin it, or UTF-16 by its
// mark decoded.
std::string decoded(std::string_view input)
{
    BatchInputDecoder decoder;
    std::string text(decoder.decode(input));
    text += decoder.finish();
    return text;
}

// The answers of RunBatch, the loop that varnel-match --batch runs, reading the input in pieces of `readBytes` at
// most (a pipe or a terminal gives less than asked for). Each read checks that every line the input has ended so
// far (as far as its pieces decode) was answered before it.
std::string answersOfTheLoop(std::string_view input, std::size_t readBytes)
{
    std::string written;
    std::size_t given = 0;
    std::size_t lineFeedsGiven = 0;
    std::size_t answerLines = 0;
    BatchInputDecoder decoder;
    const ReadSome read = [&](std::span<char> buffer) {
        require(answerLines == lineFeedsGiven);
        const std::size_t size = std::min({readBytes, buffer.size(), input.size() - given});
        const std::string_view piece = input.substr(given, size);
        std::copy(piece.begin(), piece.end(), buffer.begin());
        given += size;
        const std::string_view text = decoder.decode(piece);
        lineFeedsGiven += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        return size;
    };
    const WriteAll write = [&](std::string_view bytes) {
        require(!bytes.empty());
        written += bytes;
        answerLines += static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    };
    RunBatch(read, write);
    return written;
}

// Every answer is printable ASCII, a number, a tab and a text: nothing of the input is echoed.
void checkAnswerLines(std::string_view answers)
{
    bool startOfLine = true;
    for (std::size_t at = 0; at < answers.size(); ++at) {
        const auto byte = static_cast<unsigned char>(answers[at]);
        if (startOfLine)
            require(byte >= '0' && byte <= '6' && at + 1 < answers.size() && answers[at + 1] == '\t');
        else if (byte != '\n')
            require(byte >= 0x20 && byte < 0x7F);
        if (startOfLine)
            ++at; // past the tab
        startOfLine = byte == '\n';
    }
}

void requireNoHazard(const std::string& shown, bool lineFeedsAllowed)
{
    const std::optional<std::u32string> characters = NameTextFromUtf8(shown);
    require(characters.has_value());
    require(std::none_of(characters->begin(), characters->end(), [lineFeedsAllowed](char32_t c) {
        return isShownHazard(c) && !(lineFeedsAllowed && c == U'\n');
    }));
}

// A line's two names as varnel-match GUY LADY and --explain show them.
void checkShownNames(LineSplitter::Line line)
{
    const std::size_t tab = line.text.find('\t');
    if (line.tooLong || tab == line.text.npos)
        return;
    const CheckedName guy = CheckName(line.text.substr(0, tab));
    const CheckedName lady = CheckName(line.text.substr(tab + 1));
    if (guy.fault != NameFault::None || lady.fault != NameFault::None)
        return;
    requireNoHazard(VisibleText(guy.trimmed, SpaceShown::AsItself), false);
    requireNoHazard(VisibleText(lady.trimmed, SpaceShown::AsItself), false);
    requireNoHazard(ExplanationText(guy.name, lady.name), true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::string text = decoded(input);
    const std::string answers = answersOfTheLoop(input, std::max<std::size_t>(size, 1));
    require(batchAnswers(text, BatchWay::General) == answers);
    require(answersOfTheLoop(input, 1) == answers);
    require(answersOfTheLoop(input, size % 13 + 2) == answers);
    require(static_cast<std::size_t>(std::count(answers.begin(), answers.end(), '\n')) == linesIn(text));
    checkAnswerLines(answers);

    LineSplitter lines;
    lines.feed(text, checkShownNames);
    lines.finish(checkShownNames);
    return 0;
}
