/*
 * Reduces code points modulo 256, so U+0141 becomes U+0041, and narrows such text to bytes.
 */
#include "latin1.h"

namespace varnel::testing {

std::u32string latin1Of(std::u32string text)
{
    for (char32_t& c : text)
        c %= 0x100;
    return text;
}

std::string bytesOf(const std::u32string& latin1)
{
    return std::string(latin1.begin(), latin1.end());
}

} // namespace varnel::testing
