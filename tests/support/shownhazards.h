#pragma once

// What must never reach a terminal raw inside a name that varnel-match shows.

namespace varnel::testing {

/// True for a character that moves the cursor, ends the line, starts a terminal sequence, reorders the line or
/// hides itself: C0 and C1 controls, DEL, zero-width and bidirectional formatting characters, the line and
/// paragraph separators, U+FEFF.
constexpr bool isShownHazard(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) || c == 0x2028 ||
           c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

} // namespace varnel::testing
