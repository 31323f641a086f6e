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

char32_t codeOf(char32_t c)
{
    return c;
}

char32_t codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

char32_t lowerCase(char32_t c)
{
    // ASCII needs no call into the Unicode tables, and most names are ASCII.
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    return QChar::toLower(c);
}

// The lower-case letter of each byte read as the Latin-1 character of the same value: one lookup a byte
// instead of a test and a call. Latin-1's lower-case letters are Latin-1 letters, so a byte stays a byte.
const std::array<char, 256>& latin1LowerCase()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> lowered{};
        for (std::size_t byte = 0; byte < lowered.size(); ++byte)
            lowered[byte] = static_cast<char>(lowerCase(static_cast<char32_t>(byte)));
        return lowered;
    }();
    return table;
}

bool isSeparator(char32_t c)
{
    return std::find(Separators.begin(), Separators.end(), c) != Separators.end();
}

template <typename Char> std::basic_string_view<Char> trimmed(std::basic_string_view<Char> text)
{
    const auto blank = [](Char c) { return isBlank(codeOf(c)); };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    if (first == text.end())
        return {};
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return std::basic_string_view<Char>(first, last);
}

template <typename Char> bool isValid(std::basic_string_view<Char> name)
{
    char32_t previous = ForbiddenCharacter; // no separator, so the first character cannot double it
    for (const Char c : name) {
        const char32_t code = codeOf(c);
        if ((code == previous && isSeparator(code)) || code == ForbiddenCharacter)
            return false;
        previous = code;
    }
    return true;
}

} // namespace

std::u32string TrimName(std::u32string_view text)
{
    return std::u32string(trimmed(text));
}

std::string_view TrimName(std::string_view text)
{
    return trimmed(text);
}

std::u32string LowerCaseName(std::u32string_view text)
{
    std::u32string lowered(text);
    for (char32_t& c : lowered)
        c = lowerCase(c);
    return lowered;
}

std::string LowerCaseName(std::string_view text)
{
    std::string lowered(text.size(), '\0');
    LowerCaseName(text, lowered);
    return lowered;
}

std::string_view LowerCaseName(std::string_view text, std::span<char> room)
{
    const std::array<char, 256>& table = latin1LowerCase();
    std::transform(text.begin(), text.end(), room.begin(),
                   [&table](char c) { return table[static_cast<unsigned char>(c)]; });
    return {room.data(), text.size()};
}

bool IsValidName(std::u32string_view name)
{
    return isValid(name);
}

bool IsValidName(std::string_view name)
{
    return isValid(name);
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
