#include "engine/names.h"

#include "engine/letters.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstddef>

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

constexpr char32_t CapitalIWithDotAbove = U'\u0130';
constexpr char32_t CapitalSigma = U'\u03A3';
constexpr char32_t FinalSigma = U'\u03C2';

// Unicode's simple lower-case mapping: one character for one, whatever the locale.
char32_t lowerCase(char32_t c)
{
    // ASCII needs no call into the Unicode tables, and most names are ASCII.
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    // QChar::toLower (Qt 6.4) leaves U+0130 as it is, because its full mapping is two characters (i and a combining
    // dot above); its simple mapping is i.
    if (c == CapitalIWithDotAbove)
        return U'i';
    return QChar::toLower(c);
}

// Unicode's Cased property, by category: Unicode also counts a few modifier letters and the circled and Roman
// numeral letters, which a Greek name does not hold beside its sigma.
bool isCased(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Letter_Lowercase || category == QChar::Letter_Uppercase ||
           category == QChar::Letter_Titlecase;
}

// Unicode's Case_Ignorable property: marks, format characters, modifiers, and the apostrophes, full stops, colons
// and middle dots that stand inside words (Word_Break MidLetter, MidNumLet and Single_Quote).
bool isCaseIgnorable(char32_t c)
{
    constexpr std::array<char32_t, 17> InsideWords = {U'\'',     U'.',      U':',      U'\u00B7', U'\u0387', U'\u055F',
                                                      U'\u05F4', U'\u2018', U'\u2019', U'\u2024', U'\u2027', U'\uFE13',
                                                      U'\uFE52', U'\uFE55', U'\uFF07', U'\uFF0E', U'\uFF1A'};
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        return std::find(InsideWords.begin(), InsideWords.end(), c) != InsideWords.end();
    }
}

// Unicode's Final_Sigma condition for the character at `at`: a cased letter before it and none after it, each side
// looked at past case-ignorable characters. A capital sigma there lower-cases to the final form, still one character.
bool endsAWord(std::u32string_view text, std::size_t at)
{
    const auto significant = [](char32_t c) { return !isCaseIgnorable(c); };
    const auto before =
        std::find_if(text.rbegin() + static_cast<std::ptrdiff_t>(text.size() - at), text.rend(), significant);
    const auto after = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at) + 1, text.end(), significant);
    return before != text.rend() && isCased(*before) && (after == text.end() || !isCased(*after));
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
    for (std::size_t i = 0; i < lowered.size(); ++i)
        lowered[i] = lowered[i] == CapitalSigma && endsAWord(text, i) ? FinalSigma : lowerCase(lowered[i]);
    return lowered;
}

std::string LowerCaseName(std::string_view text)
{
    std::string lowered(text.size(), '\0');
    LowerCaseName(text, lowered);
    return lowered;
}

std::optional<std::string_view> LowerCaseName(std::string_view text, std::span<char> room)
{
    if (text.size() > room.size())
        return std::nullopt;
    const std::array<char, 256>& table = latin1LowerCase();
    std::transform(text.begin(), text.end(), room.begin(),
                   [&table](char c) { return table[static_cast<unsigned char>(c)]; });
    return std::string_view(room.data(), text.size());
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
    return LettersOf(LowerCaseName(first)) == LettersOf(LowerCaseName(second));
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
