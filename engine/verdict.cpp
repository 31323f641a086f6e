#include "engine/verdict.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace varnel {
namespace {

constexpr char32_t PlaneSize = 0x10000;
constexpr std::uint8_t InGuysName = 1;
constexpr std::uint8_t InLadysName = 2;

/// Which of the two names holds each Basic Multilingual Plane character: one byte per code point.
/// Only the entries of the names' own characters are ever read, so only those are cleared: a call on short
/// names stays as cheap as on the 64 KiB a full clear would cost. A byte rather than a bit per code point
/// makes marking a plain store instead of a chain of read-modify-writes on one shared word.
class BmpPresence
{
public:
    BmpPresence(std::u32string_view guyName, std::u32string_view ladyName)
    {
        clearEntriesOf(guyName);
        clearEntriesOf(ladyName);
        mark(guyName, InGuysName);
        mark(ladyName, InLadysName);
    }

    /// The characters of the name that the other name lacks, the cancel mark never counted.
    std::size_t countLacking(std::u32string_view name, std::u32string_view otherName, std::uint8_t otherFlag) const
    {
        std::size_t count = 0;
        for (const char32_t c : name) {
            // Characters outside the plane are rare enough to be looked up by a scan of the other name.
            const bool lacking = c < PlaneSize ? (flags_[c] & otherFlag) == 0 : otherName.find(c) == otherName.npos;
            // Added rather than branched on: whether a character is shared follows no pattern a predictor learns.
            count += lacking & (c != CancelMark);
        }
        return count;
    }

private:
    void clearEntriesOf(std::u32string_view text)
    {
        for (const char32_t c : text) {
            if (c < PlaneSize)
                flags_[c] = 0;
        }
    }

    void mark(std::u32string_view text, std::uint8_t flag)
    {
        for (const char32_t c : text) {
            if (c < PlaneSize)
                flags_[c] |= flag;
        }
    }

    std::array<std::uint8_t, PlaneSize> flags_; // deliberately left uninitialised; see clearEntriesOf
};

} // namespace

int ComputeVerdict(std::u32string_view guyName, std::u32string_view ladyName)
{
    const BmpPresence presence(guyName, ladyName);
    const std::size_t count =
        presence.countLacking(guyName, ladyName, InLadysName) + presence.countLacking(ladyName, guyName, InGuysName);
    return static_cast<int>(count % VerdictTexts.size()) + 1;
}

} // namespace varnel
