#include "cli/batch.h"

#include "cli/batchinput.h"
#include "cli/checkedname.h"
#include "engine/names.h"
#include "engine/verdict.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace varnel::cli {
namespace {

constexpr std::size_t ReadBytes = std::size_t{1} << 16;
constexpr std::size_t WriteThreshold = std::size_t{1} << 16;

void appendRefusal(std::string_view reason, std::string& answers)
{
    answers += "0\t";
    answers += reason;
    answers += '\n';
}

// "<verdict number><TAB><verdict text><LF>" for each verdict, made once.
const std::array<std::string, VerdictTexts.size()> VerdictAnswers = [] {
    std::array<std::string, VerdictTexts.size()> answers;
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i] = std::to_string(i + 1) + '\t' + std::string(VerdictTexts[i]) + '\n';
    return answers;
}();

bool isAscii(std::string_view text)
{
    // Eight bytes a step, folded with OR: a line is too short for the compiler's own vector loop to pay.
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    std::uint64_t bits = 0;
    std::size_t at = 0;
    for (; at + sizeof bits <= text.size(); at += sizeof bits) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + at, sizeof eight);
        bits |= eight;
    }
    for (; at < text.size(); ++at)
        bits |= static_cast<unsigned char>(text[at]);
    return (bits & HighBits) == 0;
}

using NameRoom = std::array<char, NameMaxLength>;

// The lower-cased name, written into `room`, when an ASCII text is a name that passes and fits a name field;
// none otherwise, a name with a NUL among them. ASCII is already in NFC, and every byte is its own character, so the
// name rules apply to the bytes as they are.
std::optional<std::string_view> acceptedAsciiName(std::string_view text, NameRoom& room)
{
    const std::string_view trimmed = TrimName(text);
    if (trimmed.empty() || trimmed.size() > NameMaxLength || trimmed.find('\0') != trimmed.npos)
        return std::nullopt;
    const std::optional<std::string_view> name = LowerCaseName(trimmed, room);
    if (!name || !IsValidName(*name))
        return std::nullopt;
    return name;
}

// The verdict for two ASCII names that both pass, without a wider copy of either; none when either is refused,
// which the general way then explains.
std::optional<int> asciiVerdict(std::string_view guyText, std::string_view ladyText)
{
    NameRoom guyRoom;
    NameRoom ladyRoom;
    const std::optional<std::string_view> guy = acceptedAsciiName(guyText, guyRoom);
    if (!guy)
        return std::nullopt;
    const std::optional<std::string_view> lady = acceptedAsciiName(ladyText, ladyRoom);
    if (!lady)
        return std::nullopt;
    return ComputeVerdict(*guy, *lady);
}

// Decodes, normalises and checks both names in full; gives the verdict or the reason for the refusal.
void appendGeneralAnswer(std::string_view guyText, std::string_view ladyText, std::string& answers)
{
    const CheckedName guy = CheckName(guyText);
    if (guy.fault != NameFault::None)
        return appendRefusal(RefusalText(Person::Guy, guy.fault), answers);
    const CheckedName lady = CheckName(ladyText);
    if (lady.fault != NameFault::None)
        return appendRefusal(RefusalText(Person::Lady, lady.fault), answers);
    answers += VerdictAnswers[ComputeVerdict(guy.name, lady.name) - 1];
}

} // namespace

void LineSplitter::keep(std::string_view part)
{
    if (tooLong_)
        return;
    // One byte more than the cap may be the CR of a CRLF end, which lineOf drops before it measures.
    if (pending_.size() + part.size() > maxLineBytes_ + 1) {
        tooLong_ = true;
        pending_.clear();
        return;
    }
    pending_ += part;
}

void AppendBatchAnswer(LineSplitter::Line line, std::string& answers, BatchWay way)
{
    if (line.tooLong)
        return appendRefusal("line too long", answers);
    if (line.text.empty())
        return appendRefusal("empty line", answers);
    const auto tab = line.text.find('\t');
    if (tab == line.text.npos || line.text.find('\t', tab + 1) != line.text.npos)
        return appendRefusal("line without exactly one tab", answers);

    const std::string_view guyText = line.text.substr(0, tab);
    const std::string_view ladyText = line.text.substr(tab + 1);
    const bool quick = way == BatchWay::Quick && isAscii(line.text);
    const std::optional<int> verdict = quick ? asciiVerdict(guyText, ladyText) : std::nullopt;
    if (verdict)
        answers += VerdictAnswers[*verdict - 1];
    else
        appendGeneralAnswer(guyText, ladyText, answers);
}

void RunBatch(const ReadSome& read, const WriteAll& write)
{
    std::vector<char> buffer(ReadBytes);
    std::string answers;
    answers.reserve(2 * WriteThreshold);
    BatchInputDecoder decoder;
    LineSplitter lines;
    const auto answer = [&](LineSplitter::Line line) {
        AppendBatchAnswer(line, answers);
        if (answers.size() >= WriteThreshold) {
            write(answers);
            answers.clear();
        }
    };
    for (std::size_t size = read(buffer); size != 0; size = read(buffer)) {
        lines.feed(decoder.decode({buffer.data(), size}), answer);
        if (!answers.empty()) {
            write(answers);
            answers.clear();
        }
    }
    lines.feed(decoder.finish(), answer);
    lines.finish(answer);
    if (!answers.empty())
        write(answers);
}

} // namespace varnel::cli
