#pragma once

// The plain definitions of a name's letters, of lower-casing and of well-formed UTF-8: slow and literal on purpose,
// what LettersOf, LowerCaseName and NameTextFromUtf8 are checked against.

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// LettersOf by its rules, one pass each over the whole name: presentation forms folded, NFC, grapheme clusters
/// (a CR LF cluster split in two), Greek clusters decomposed, what is left out removed, positional forms made
/// plain, Greek clusters composed again, empty clusters dropped. A value that is no Unicode scalar value is a
/// letter of its own.
std::vector<std::u32string> LettersOfNameLiterally(std::u32string_view name);

/// Each character lower-cased by Unicode's own lower-casing of it alone (QString::toLower, the full mapping, whose
/// one mapping longer than a character is İ's, i and a combining dot above, where the simple mapping is i), and a
/// capital sigma as σ, in any place: ς and σ are one letter.
std::u32string LowerCaseNameLiterally(std::u32string_view text);

/// True when the bytes are well-formed UTF-8, by the table of well-formed byte sequences of the Unicode Standard
/// (its chapter 3, table 3-7).
bool IsWellFormedUtf8Literally(std::string_view bytes);

} // namespace varnel
