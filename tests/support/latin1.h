#pragma once

// Text of single bytes beside the same characters as code points, to check that the engine's byte overloads
// follow the rules of the characters.

#include <string>

namespace varnel::testing {

/// The text with each character replaced by the Latin-1 character of its lowest eight bits.
std::u32string latin1Of(std::u32string text);

/// The bytes of a text of Latin-1 characters, each byte the character of the same value.
std::string bytesOf(const std::u32string& latin1);

} // namespace varnel::testing
