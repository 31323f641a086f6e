#pragma once

// Text from outside (a field, an argument, a line of input) in the form the name rules work on:
// Unicode code points in Normalization Form C, so that a decomposed é is the same character as a precomposed one.

#include <optional>
#include <string>
#include <string_view>

namespace varnel {

/// True for a value that Unicode assigns or may assign: up to U+10FFFF, surrogates excepted.
bool IsUnicodeScalarValue(char32_t c);

/// True when every character of the text lies below U+0300: no such character changes under NFC, combines with
/// its neighbour, folds to another or is ignorable (the soft hyphen, U+00AD, counts as a letter). Such text takes
/// the fast paths of the name rules.
bool IsBelowComposingCharacters(std::u32string_view text);

/// The NFC form of the text. Every character stays a character of the text, a leading U+FEFF included: in a
/// name it is a zero-width format character like U+200B, kept and shown (though no letter), never taken for a
/// byte-order mark.
std::u32string NormalizedNameText(std::u32string text);

/// Strict UTF-8 to code points as they stand, not normalised; none when the bytes are not well-formed UTF-8.
std::optional<std::u32string> CodePointsFromUtf8(std::string_view utf8);

/// Strict UTF-8 to NFC code points; none when the bytes are not well-formed UTF-8
/// (a stray or missing continuation byte, an overlong form, a surrogate, a value above U+10FFFF).
std::optional<std::u32string> NameTextFromUtf8(std::string_view utf8);

/// UTF-8 for the text; a value that is no Unicode scalar value is written as U+FFFD.
std::string Utf8FromNameText(std::u32string_view text);

/// UTF-16 for the text, the same way. A QString made of these units as they stand keeps every character, where
/// Qt 6's decoding constructors (QString::fromUcs4, fromStdU32String, fromUtf16, fromUtf8) drop a leading U+FEFF.
std::u16string Utf16FromNameText(std::u32string_view text);

} // namespace varnel
