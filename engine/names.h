#pragma once

// The name rules: how a typed text becomes a name that can be stored and compared.
// A text is a sequence of Unicode code points, one element per character.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varnel {

/// The most characters a name field holds.
inline constexpr std::size_t NameMaxLength = 199;

/// What the user is told about an empty or refused name.
inline constexpr std::string_view InvalidNameMessage = "Enter a valid name? The name may contain invalid characters.";

/// The text without its leading and trailing blanks (U+0000 to U+0020). U+00A0 is not blank.
std::u32string TrimName(std::u32string_view text);

/// The text with every upper-case letter replaced by its lower-case letter by Unicode's simple case mapping,
/// whatever the locale (İ becomes i), and a capital sigma that ends a word by the final sigma ς, as Unicode's
/// lower-casing of text does; the length never changes.
std::u32string LowerCaseName(std::u32string_view text);

/// False when a separator (space, apostrophe, hyphen-minus, no-break space) stands twice in a row,
/// or when the division sign stands anywhere. Everything else passes, the empty text included.
bool IsValidName(std::u32string_view name);

/// The three rules above for text of single bytes, each byte the character of the same value (ASCII and
/// Latin-1), so that text read as bytes needs no wider copy. Trimming gives the part of the text between its
/// blanks, no copy; lower-casing keeps Latin-1 within Latin-1.
std::string_view TrimName(std::string_view text);
std::string LowerCaseName(std::string_view text);
bool IsValidName(std::string_view name);

/// Lower-cases text of single bytes into `room` and gives the part of `room` written: no allocation, for callers
/// that check many names. None, with nothing written, when the text has more bytes than `room`.
std::optional<std::string_view> LowerCaseName(std::string_view text, std::span<char> room);

/// True when the lower-cased forms of the two texts have the same letters (LettersOf) in the same order.
bool SameName(std::u32string_view first, std::u32string_view second);

struct AcceptedName
{
    std::u32string trimmed;             ///< what the name field shows afterwards
    std::optional<std::u32string> name; ///< the lower-cased name; none when the trimmed text is empty
    bool accepted = false;
};

/// Prepares a name field's text: trim, refuse if empty, lower-case, test.
AcceptedName AcceptName(std::u32string_view fieldText);

} // namespace varnel
