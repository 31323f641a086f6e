#pragma once

// The text encodings in which a batch arrives: UTF-8, with or without a byte-order mark, or UTF-16 marked as such.

#include <string>
#include <string_view>

namespace varnel::cli {

/// Turns the bytes of a batch input, as they arrive in chunks of any size, into UTF-8 for the line splitter.
/// Windows tools mark their text files: Notepad and PowerShell 5's "-Encoding UTF8" start UTF-8 with a byte-order
/// mark, which is dropped here so that it does not become part of the first name; PowerShell 5's ">" writes
/// UTF-16 with its mark (little-endian), which is read as text, either byte order. Input without a mark passes
/// unchanged. A UTF-16 unit that makes no character (a lone surrogate, an odd last byte) becomes bytes that are
/// not UTF-8, so that its line is refused as such.
class BatchInputDecoder
{
public:
    /// The UTF-8 of the chunk, as far as it completes characters; valid until the next call.
    std::string_view decode(std::string_view chunk);

    /// What is held back at the end of the input.
    std::string_view finish();

private:
    enum class Encoding
    {
        Undecided,
        Utf8,
        Utf16LittleEndian,
        Utf16BigEndian
    };

    std::string_view decideEncoding(std::string_view chunk);
    std::string_view utf8FromUtf16(std::string_view chunk);
    void appendUnit(char16_t unit);
    void appendNotUtf8();
    void flushCharacters();

    Encoding encoding_ = Encoding::Undecided;
    std::string held_; // the start of the input until its mark is known; then an odd byte of UTF-16
    char16_t highSurrogate_ = 0;
    std::u32string characters_; // decoded from UTF-16, not yet written as UTF-8
    std::string utf8_;
};

} // namespace varnel::cli
