#pragma once

// The verdict by its literal steps: strike out on working copies, count what is left. Slow and plain on purpose:
// it is what ComputeVerdict is checked and measured against, and what an explanation shows.

#include <cstddef>
#include <string>
#include <string_view>

namespace varnel {

/// The working copies of two names after every shared character value has been struck out of both.
struct VerdictWorking
{
    std::u32string guyCopy;   ///< the guy's name, each struck-out character overwritten by CancelMark
    std::u32string ladyCopy;  ///< the lady's name, the same way
    std::u32string shared;    ///< each value struck out, once, in the order the guy's name reaches it
    std::size_t guyLeft = 0;  ///< characters of guyCopy other than CancelMark
    std::size_t ladyLeft = 0; ///< characters of ladyCopy other than CancelMark

    std::size_t count() const { return guyLeft + ladyLeft; }
    int verdict() const;
};

/// Copies both names; for every character of the guy's copy, in order, that is no CancelMark and stands in the
/// lady's copy, overwrites that value with CancelMark wherever it stands in both copies; then counts what is left.
/// A name may hold any value, U+0000 included, and have any length: the copies are as long as the names.
VerdictWorking WorkOutVerdictLiterally(std::u32string_view guyName, std::u32string_view ladyName);

/// The verdict number of WorkOutVerdictLiterally: the count modulo 6, plus 1.
int ComputeVerdictLiterally(std::u32string_view guyName, std::u32string_view ladyName);

} // namespace varnel
