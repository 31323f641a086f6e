/*
 * Works out a verdict in one pass over the guy's copy that strikes shared values out of both
 * copies as it reads. A repeated value is met later as CancelMark, so shared receives it once.
 * Counting waits until the pass has ended.
 */
#include "engine/verdictreference.h"

#include "engine/verdict.h"

#include <algorithm>

namespace varnel {
namespace {

bool holds(const std::u32string& copy, char32_t c)
{
    return std::find(copy.begin(), copy.end(), c) != copy.end();
}

void strikeOut(std::u32string& copy, char32_t c)
{
    std::replace(copy.begin(), copy.end(), c, CancelMark);
}

std::size_t countLeft(const std::u32string& copy)
{
    return copy.size() - static_cast<std::size_t>(std::count(copy.begin(), copy.end(), CancelMark));
}

} // namespace

int VerdictWorking::verdict() const
{
    return static_cast<int>(count() % VerdictTexts.size()) + 1;
}

VerdictWorking WorkOutVerdictLiterally(std::u32string_view guyName, std::u32string_view ladyName)
{
    VerdictWorking working{std::u32string(guyName), std::u32string(ladyName), {}, 0, 0};
    for (std::size_t position = 0; position < working.guyCopy.size(); ++position) {
        // Must be a copy: the first strikeOut overwrites this position, and the second still needs
        // the old value.
        const char32_t c = working.guyCopy[position];
        if (c == CancelMark || !holds(working.ladyCopy, c))
            continue;
        strikeOut(working.guyCopy, c);
        strikeOut(working.ladyCopy, c);
        working.shared += c;
    }
    working.guyLeft = countLeft(working.guyCopy);
    working.ladyLeft = countLeft(working.ladyCopy);
    return working;
}

int ComputeVerdictLiterally(std::u32string_view guyName, std::u32string_view ladyName)
{
    return WorkOutVerdictLiterally(guyName, ladyName).verdict();
}

} // namespace varnel
