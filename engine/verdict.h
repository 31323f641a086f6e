#pragma once

// The verdict: what two people are to each other, from their names.

#include "engine/letters.h"

#include <array>
#include <string_view>

namespace varnel {

/// Written over a cancelled letter; a letter of this value is never counted.
inline constexpr char32_t CancelMark = U'\x03';

/// The six verdicts, indexed by verdict number minus one.
inline constexpr std::array<std::string_view, 6> VerdictTexts = {
    "Friends", "Lovers", "Admirers", "Suitable Marriage Partners", "Enemies", "Sweethearts",
};

/// The verdict number, 1 to 6, for the guy's and the lady's lower-cased names, each prepared by LettersOf.
/// Every letter found in both names is cancelled on both sides, wherever and however often it stands; the letters
/// left on both sides (CancelMark never among them) are counted, and the verdict is that count modulo 6, plus 1.
/// Swapping the names gives the same verdict. Allocates nothing unless both names hold a joined letter, and takes
/// time linear in the names' lengths for letters of the Basic Multilingual Plane.
int ComputeVerdict(const NameLetters& guyName, const NameLetters& ladyName);

/// The same verdict for two lower-cased names, prepared here; a caller that compares a name more than once
/// prepares it once with LettersOf.
int ComputeVerdict(std::u32string_view guyName, std::u32string_view ladyName);

/// The same verdict for names of single-byte characters, each byte the character of the same value
/// (ASCII and Latin-1, whose every character is a letter of its own), so that text read as bytes needs no wider copy.
int ComputeVerdict(std::string_view guyName, std::string_view ladyName);

} // namespace varnel
