/*
 * Decodes a stream of bytes into UTF-8, one chunk at a time. decode starts in Undecided, where
 * decideEncoding collects bytes until a mark is found or ruled out; after that it returns UTF-8
 * chunks as they are and sends UTF-16 through utf8FromUtf16. What a chunk leaves incomplete, an
 * odd byte or a high surrogate, waits in members for the next call, so finish has to come last to
 * release it.
 */
#include "cli/batchinput.h"

#include "engine/nametext.h"

#include <array>

namespace varnel::cli {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";
constexpr std::array<std::string_view, 3> Marks = {Utf8Mark, Utf16LittleEndianMark, Utf16BigEndianMark};

// Whether more bytes could still make the start of the input a mark.
bool couldBecomeMark(std::string_view start)
{
    // Only a start shorter than the mark counts, so a complete mark ends the wait. The bytes EF BB
    // keep waiting, EF 41 do not, and an empty start leaves everything open.
    for (const std::string_view mark : Marks)
        if (start.size() < mark.size() && mark.starts_with(start))
            return true;
    return false;
}

char16_t unitOf(char first, char second, bool littleEndian)
{
    // Without the cast to unsigned char, a byte of 0x80 or more could be negative and set the
    // upper bits. The bytes 41 00 in little-endian order give 0x0041.
    const auto low = static_cast<unsigned char>(littleEndian ? first : second);
    const auto high = static_cast<unsigned char>(littleEndian ? second : first);
    return static_cast<char16_t>(high << 8 | low);
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Stands for a UTF-16 unit that makes no character: a byte that is never UTF-8.
constexpr char NotUtf8 = '\xFF';

} // namespace

std::string_view BatchInputDecoder::decode(std::string_view chunk)
{
    switch (encoding_) {
    case Encoding::Undecided:
        return decideEncoding(chunk);
    case Encoding::Utf8:
        return chunk;
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        return utf8FromUtf16(chunk);
    }
    return chunk;
}

std::string_view BatchInputDecoder::finish()
{
    utf8_.clear();
    // Still undecided at the end means that the input was empty or only the beginning of a mark;
    // its bytes go out unchanged.
    if (encoding_ == Encoding::Undecided) {
        utf8_.swap(held_);
    } else {
        if (highSurrogate_ != 0)
            utf8_ += NotUtf8;
        if (!held_.empty())
            utf8_ += NotUtf8;
    }
    highSurrogate_ = 0;
    held_.clear();
    return utf8_;
}

// Holds the first bytes until they are a mark or cannot become one, then goes on in the encoding they show.
std::string_view BatchInputDecoder::decideEncoding(std::string_view chunk)
{
    held_ += chunk;
    if (couldBecomeMark(held_))
        return {};
    // held_ is emptied before going on, because utf8FromUtf16 takes anything in it for the odd
    // byte of an earlier chunk.
    std::string start;
    start.swap(held_);
    std::string_view rest = start;
    encoding_ = Encoding::Utf8;
    std::string_view mark;
    if (rest.starts_with(Utf16LittleEndianMark)) {
        encoding_ = Encoding::Utf16LittleEndian;
        mark = Utf16LittleEndianMark;
    } else if (rest.starts_with(Utf16BigEndianMark)) {
        encoding_ = Encoding::Utf16BigEndian;
        mark = Utf16BigEndianMark;
    } else if (rest.starts_with(Utf8Mark)) {
        mark = Utf8Mark;
    }
    rest.remove_prefix(mark.size()); // the one mark that begins the input, not what follows it
    if (encoding_ == Encoding::Utf8) {
        // Copied, because rest points into start, which is gone once the function returns.
        utf8_.assign(rest);
        return utf8_;
    }
    return utf8FromUtf16(rest);
}

std::string_view BatchInputDecoder::utf8FromUtf16(std::string_view chunk)
{
    utf8_.clear();
    const bool littleEndian = encoding_ == Encoding::Utf16LittleEndian;
    std::size_t at = 0;
    // The odd byte left by an earlier chunk pairs with the first byte of this one; an empty chunk
    // leaves it waiting.
    if (!held_.empty() && !chunk.empty()) {
        appendUnit(unitOf(held_[0], chunk[0], littleEndian));
        held_.clear();
        at = 1;
    }
    for (; at + 1 < chunk.size(); at += 2)
        appendUnit(unitOf(chunk[at], chunk[at + 1], littleEndian));
    if (at < chunk.size())
        held_ = chunk.substr(at);
    flushCharacters();
    return utf8_;
}

void BatchInputDecoder::appendUnit(char16_t unit)
{
    if (highSurrogate_ != 0 && isLowSurrogate(unit)) {
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        characters_ += 0x10000 + ((char32_t{highSurrogate_} - 0xD800) << 10) + (unit - 0xDC00);
        highSurrogate_ = 0;
        return;
    }
    if (highSurrogate_ != 0)
        appendNotUtf8(); // a high surrogate without its low one
    highSurrogate_ = 0;
    if (isHighSurrogate(unit))
        highSurrogate_ = unit;
    else if (isLowSurrogate(unit))
        appendNotUtf8();
    else
        characters_ += unit;
}

void BatchInputDecoder::appendNotUtf8()
{
    // Characters decoded so far go out first, or the bad byte would land ahead of them.
    flushCharacters();
    utf8_ += NotUtf8;
}

void BatchInputDecoder::flushCharacters()
{
    utf8_ += Utf8FromNameText(characters_);
    characters_.clear();
}

} // namespace varnel::cli
