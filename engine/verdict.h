#pragma once

// The verdict: what two people are to each other, from their names.

#include <array>
#include <string_view>

namespace varnel {

/// Written over a cancelled character; a name character of this value is never counted.
inline constexpr char32_t CancelMark = U'\x03';

/// The six verdicts, indexed by verdict number minus one.
inline constexpr std::array<std::string_view, 6> VerdictTexts = {
    "Friends", "Lovers", "Admirers", "Suitable Marriage Partners", "Enemies", "Sweethearts",
};

/// The verdict number, 1 to 6, for the guy's and the lady's lower-cased names.
/// Every character value found in both names is cancelled on both sides, wherever and however often
/// it stands; the characters left on both sides (CancelMark never among them) are counted, and the
/// verdict is that count modulo 6, plus 1. Swapping the names gives the same verdict.
/// Allocates nothing and takes time linear in the names' lengths for characters of the Basic Multilingual Plane.
int ComputeVerdict(std::u32string_view guyName, std::u32string_view ladyName);

/// The same verdict for names of single-byte characters, each byte the character of the same value
/// (ASCII and Latin-1), so that text read as bytes needs no wider copy.
int ComputeVerdict(std::string_view guyName, std::string_view ladyName);

} // namespace varnel
