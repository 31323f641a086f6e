#pragma once

// A name given on the command line or in a batch line, checked as a name field checks it.

#include <string>
#include <string_view>

namespace varnel::cli {

enum class Person
{
    Guy,
    Lady
};

enum class NameFault
{
    None,
    InvalidUtf8,
    TooLong,
    CharacterTooLong,
    HoldsNul,
    Empty,
    Refused
};

struct CheckedName
{
    std::u32string trimmed; ///< the text as typed, in NFC, without blanks at its ends
    std::u32string name;    ///< the lower-cased name the verdict is computed from; empty unless accepted
    NameFault fault = NameFault::None;
};

/// Trims the blanks at the ends, refuses a text that does not fit a name field (measured before anything is
/// normalised, so that every text takes linear time) or holds a NUL, decodes strict UTF-8 to NFC, then lower-cases
/// and tests the name.
CheckedName CheckName(std::string_view utf8);

/// Why the person's name was refused, e.g. "the lady's name is not valid UTF-8"; empty for NameFault::None.
std::string RefusalText(Person person, NameFault fault);

} // namespace varnel::cli
