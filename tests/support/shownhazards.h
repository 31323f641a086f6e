#pragma once

// What must never reach a terminal raw inside a name that varnel-match shows.

namespace varnel::testing {

/// True for a character that moves the cursor, ends the line, starts a terminal sequence, reorders the line or
/// hides itself: C0 and C1 controls, DEL, zero-width and bidirectional formatting characters, the line and
/// paragraph separators, U+FEFF, and the rest of Unicode's default-ignorable code points as its
/// DerivedCoreProperties.txt lists them (the soft hyphen, the combining grapheme joiner, the Hangul fillers, the
/// Khmer inherent vowels, the Mongolian and other variation selectors, the shorthand format controls, the musical
/// format characters, the tags and the reserved ranges).
constexpr bool isShownHazard(char32_t c)
{
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return c < 0x20 || in(0x7F, 0x9F) || c == 0x00AD || c == 0x034F || c == 0x061C || in(0x115F, 0x1160) ||
           in(0x17B4, 0x17B5) || in(0x180B, 0x180F) || in(0x200B, 0x200F) || in(0x2028, 0x202E) || in(0x2060, 0x206F) ||
           c == 0x3164 || in(0xFE00, 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || in(0xFFF0, 0xFFF8) ||
           in(0x1BCA0, 0x1BCA3) || in(0x1D173, 0x1D17A) || in(0xE0000, 0xE0FFF);
}

} // namespace varnel::testing
