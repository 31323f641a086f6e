#include "engine/names.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace varnel {
namespace {

constexpr bool isBlank(char32_t c)
{
    return c <= U' ';
}

constexpr std::array<char32_t, 4> Separators = {U' ', U'\'', U'-', U'\u00A0'};
constexpr char32_t ForbiddenCharacter = U'\u00F7';

char32_t lowerCase(char32_t c)
{
    return QChar::toLower(c);
}

bool isSeparator(char32_t c)
{
    return std::find(Separators.begin(), Separators.end(), c) != Separators.end();
}

} // namespace

std::u32string TrimName(std::u32string_view text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    if (first == text.end())
        return {};
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return std::u32string(first, last);
}

std::u32string LowerCaseName(std::u32string_view text)
{
    std::u32string lowered(text.size(), U'\0');
    std::transform(text.begin(), text.end(), lowered.begin(), lowerCase);
    return lowered;
}

bool IsValidName(std::u32string_view name)
{
    const auto doubledSeparator =
        std::adjacent_find(name.begin(), name.end(), [](char32_t a, char32_t b) { return a == b && isSeparator(a); });
    return doubledSeparator == name.end() && name.find(ForbiddenCharacter) == std::u32string_view::npos;
}

bool SameName(std::u32string_view first, std::u32string_view second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](char32_t a, char32_t b) { return lowerCase(a) == lowerCase(b); });
}

AcceptedName AcceptName(std::u32string_view fieldText)
{
    AcceptedName result{TrimName(fieldText), std::nullopt, false};
    if (result.trimmed.empty())
        return result;
    result.name = LowerCaseName(result.trimmed);
    result.accepted = IsValidName(*result.name);
    return result;
}

} // namespace varnel
