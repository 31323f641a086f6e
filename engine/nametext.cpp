/*
 * Converts name text between UTF-8, code points and UTF-16. Reading is strict: one malformed
 * sequence refuses the whole text, and NameTextFromUtf8 then composes what was decoded to NFC.
 * Writing does not fail: a value that is no scalar value goes out as U+FFFD.
 */
#include "engine/nametext.h"

#include "engine/qstringof.h"

#include <algorithm>
#include <cstdint>

namespace varnel {
namespace {

constexpr char32_t ReplacementCharacter = U'\uFFFD';

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

struct SequenceShape
{
    int length;        // bytes in the sequence, 0 for a byte that cannot start one
    char32_t leadBits; // value bits carried by the lead byte
    char32_t minimum;  // smallest value this length may encode (anything less is overlong)
};

// Looks at the lead's high bits only, so 0xC0 and 0xF5 get a shape here and are refused later by
// the value they decode to.
SequenceShape shapeOf(unsigned char lead)
{
    if (lead < 0x80)
        return {1, lead, 0};
    if ((lead & 0xE0) == 0xC0)
        return {2, char32_t{lead & 0x1Fu}, 0x80};
    if ((lead & 0xF0) == 0xE0)
        return {3, char32_t{lead & 0x0Fu}, 0x800};
    if ((lead & 0xF8) == 0xF0)
        return {4, char32_t{lead & 0x07u}, 0x10000};
    return {0, 0, 0};
}

void appendUtf8(std::string& out, char32_t c)
{
    // Replacing first keeps the branches below within four bytes; U+FFFD itself takes the
    // three-byte one.
    if (!IsUnicodeScalarValue(c))
        c = ReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool IsUnicodeScalarValue(char32_t c)
{
    return c <= U'\U0010FFFF' && (c < 0xD800 || c > 0xDFFF);
}

bool IsBelowComposingCharacters(std::u32string_view text)
{
    constexpr char32_t firstComposingCharacter = U'\u0300';
    return std::all_of(text.begin(), text.end(), [](char32_t c) { return c < firstComposingCharacter; });
}

std::u32string NormalizedNameText(std::u32string text)
{
    // Text wholly below U+0300 is already in NFC, so it is returned without the trip through
    // QString.
    if (IsBelowComposingCharacters(text))
        return text;
    return QStringOf(text).normalized(QString::NormalizationForm_C).toStdU32String();
}

std::optional<std::u32string> CodePointsFromUtf8(std::string_view utf8)
{
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const SequenceShape shape = shapeOf(lead);
        // Subtracting from the size keeps the test free of overflow, and it guarantees that utf8[i
        // + k] below stays inside the text.
        if (shape.length == 0 || utf8.size() - i < static_cast<std::size_t>(shape.length))
            return std::nullopt;
        char32_t c = shape.leadBits;
        for (int k = 1; k < shape.length; ++k) {
            const auto byte = static_cast<unsigned char>(utf8[i + k]);
            if (!isContinuation(byte))
                return std::nullopt;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
            c = (c << 6) | (byte & 0x3Fu);
        }
        // Only the finished value shows these faults: C0 80 gives 0, below the minimum 0x80; ED A0
        // 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (c < shape.minimum || !IsUnicodeScalarValue(c))
            return std::nullopt;
        text += c;
        i += shape.length;
    }
    return text;
}

std::optional<std::u32string> NameTextFromUtf8(std::string_view utf8)
{
    std::optional<std::u32string> text = CodePointsFromUtf8(utf8);
    if (text)
        text = NormalizedNameText(std::move(*text));
    return text;
}

std::string Utf8FromNameText(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text)
        appendUtf8(out, c);
    return out;
}

std::u16string Utf16FromNameText(std::u32string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (!IsUnicodeScalarValue(c))
            c = ReplacementCharacter;
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its high ten bits, 0x3D, give 0xD83D and its low
            // ten, 0x200, give 0xDE00. The replacement above keeps the high part within ten bits.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

} // namespace varnel
