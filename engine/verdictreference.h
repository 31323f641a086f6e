#pragma once

// The verdict by its literal steps: strike out on working copies, count what is left. Slow and plain on purpose:
// it is what ComputeVerdict is checked and measured against, and what an explanation shows.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// A name's letters, each as the code points that make it (LettersOfNameLiterally).
using LetterList = std::vector<std::u32string>;

/// The working copies of two names' letters after every shared letter has been struck out of both.
struct VerdictWorking
{
    LetterList guyLetters;    ///< the guy's letters as compared
    LetterList ladyLetters;   ///< the lady's letters, the same way
    LetterList guyCopy;       ///< the guy's letters, each struck-out letter overwritten by CancelMark
    LetterList ladyCopy;      ///< the lady's letters, the same way
    LetterList shared;        ///< each letter struck out, once, in the order the guy's name reaches it
    std::size_t guyLeft = 0;  ///< letters of guyCopy other than CancelMark
    std::size_t ladyLeft = 0; ///< letters of ladyCopy other than CancelMark

    std::size_t count() const { return guyLeft + ladyLeft; }
    int verdict() const;
};

/// Takes both names' letters by their literal rules; for every letter of the guy's copy, in order, that is no
/// CancelMark and stands in the lady's copy, overwrites that letter with CancelMark wherever it stands in both
/// copies; then counts what is left. A name may hold any value, U+0000 included, and have any length.
VerdictWorking WorkOutVerdictLiterally(std::u32string_view guyName, std::u32string_view ladyName);

/// The same steps on letters already taken.
VerdictWorking WorkOutVerdictOnLetters(LetterList guyLetters, LetterList ladyLetters);

/// The verdict number of WorkOutVerdictLiterally: the count modulo 6, plus 1.
int ComputeVerdictLiterally(std::u32string_view guyName, std::u32string_view ladyName);

} // namespace varnel
