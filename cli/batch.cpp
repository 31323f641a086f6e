#include "cli/batch.h"

#include "cli/checkedname.h"
#include "engine/verdict.h"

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

} // namespace

void LineSplitter::keep(std::string_view part)
{
    if (tooLong_)
        return;
    if (pending_.size() + part.size() > maxLineBytes_) {
        tooLong_ = true;
        pending_.clear();
        return;
    }
    pending_ += part;
}

void AppendBatchAnswer(LineSplitter::Line line, std::string& answers)
{
    if (line.tooLong)
        return appendRefusal("line too long", answers);
    if (line.text.empty())
        return appendRefusal("empty line", answers);
    const auto tab = line.text.find('\t');
    if (tab == line.text.npos || line.text.find('\t', tab + 1) != line.text.npos)
        return appendRefusal("line without exactly one tab", answers);

    const CheckedName guy = CheckName(line.text.substr(0, tab));
    if (guy.fault != NameFault::None)
        return appendRefusal(RefusalText(Person::Guy, guy.fault), answers);
    const CheckedName lady = CheckName(line.text.substr(tab + 1));
    if (lady.fault != NameFault::None)
        return appendRefusal(RefusalText(Person::Lady, lady.fault), answers);

    const int verdict = ComputeVerdict(guy.name, lady.name);
    answers += static_cast<char>('0' + verdict);
    answers += '\t';
    answers += VerdictTexts[verdict - 1];
    answers += '\n';
}

void RunBatch(const ReadSome& read, const WriteAll& write)
{
    std::vector<char> buffer(ReadBytes);
    std::string answers;
    answers.reserve(2 * WriteThreshold);
    LineSplitter lines;
    const auto answer = [&](LineSplitter::Line line) {
        AppendBatchAnswer(line, answers);
        if (answers.size() >= WriteThreshold) {
            write(answers);
            answers.clear();
        }
    };
    for (std::size_t size = read(buffer); size != 0; size = read(buffer)) {
        lines.feed({buffer.data(), size}, answer);
        if (!answers.empty()) {
            write(answers);
            answers.clear();
        }
    }
    lines.finish(answer);
    if (!answers.empty())
        write(answers);
}

} // namespace varnel::cli
