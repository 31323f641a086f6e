#include "engine/verdict.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

namespace varnel {
namespace {

constexpr char32_t PlaneSize = 0x10000;
constexpr std::uint8_t InGuysName = 1;
constexpr std::uint8_t InLadysName = 2;

char32_t codeOf(char32_t c)
{
    return c;
}

char32_t codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

/// Calls step with each character's code, four characters a round where it can: on long names the loop's own
/// counting and branching would cost as much as the step.
template <typename Char, typename Step> void forEachCode(std::basic_string_view<Char> name, Step step)
{
    const Char* c = name.data();
    const Char* const end = c + name.size();
    for (; end - c >= 4; c += 4) {
        step(codeOf(c[0]));
        step(codeOf(c[1]));
        step(codeOf(c[2]));
        step(codeOf(c[3]));
    }
    for (; c != end; ++c)
        step(codeOf(*c));
}

/// The characters that the tables below hold: everything below U+0800, which takes in ASCII, Latin-1 and the
/// alphabets of Latin, Greek, Cyrillic, Armenian, Hebrew and Arabic. Names with other characters take the
/// general way, BmpPresence.
constexpr char32_t WindowSize = 0x800;

/// Room for two tables of one byte for each character below WindowSize, left uninitialised: each way below
/// writes the entries it reads first. The caller holds it, so that the ways stay small enough to be inlined.
using TableRoom = std::array<std::uint8_t, 2 * WindowSize>;

/// Short names: two tables on the stack, one byte a character: `inLadys` answers for the guy's characters
/// whether the lady's name holds them, `inGuys` the other way round. Each entry is written before it is read,
/// so neither table is cleared and a call costs what the names' lengths cost. The first two passes index the
/// tables modulo their size while they check every character, and give up when one lies beyond.
template <typename Char>
std::optional<std::size_t> countLackingInShortNames(std::basic_string_view<Char> guyName,
                                                    std::basic_string_view<Char> ladyName, TableRoom& room)
{
    const auto slot = [](char32_t c) { return c % WindowSize; };
    std::uint8_t* const inLadys = room.data();
    std::uint8_t* const inGuys = room.data() + WindowSize;
    char32_t anyBits = 0;
    forEachCode(guyName, [&](char32_t c) {
        anyBits |= c;
        inLadys[slot(c)] = 0;
    });
    forEachCode(ladyName, [&](char32_t c) {
        anyBits |= c;
        inLadys[slot(c)] = 1;
        inGuys[slot(c)] = 0;
    });
    if (anyBits >= WindowSize)
        return std::nullopt;
    inLadys[CancelMark] = 1; // so that a cancel mark is never counted
    std::size_t present = 0;
    forEachCode(guyName, [&](char32_t c) {
        inGuys[c] = 1;
        present += inLadys[c];
    });
    inGuys[CancelMark] = 1;
    forEachCode(ladyName, [&](char32_t c) { present += inGuys[c]; });
    return guyName.size() + ladyName.size() - present;
}

/// Long names: the same tables side by side, cleared in one go up to the power of two that bounds the names'
/// characters, which costs less than clearing entry by entry once the names are a few dozen characters long.
template <typename Char>
std::optional<std::size_t> countLackingInLongNames(std::basic_string_view<Char> guyName,
                                                   std::basic_string_view<Char> ladyName, TableRoom& room)
{
    char32_t anyBits = 0;
    for (const Char c : guyName)
        anyBits |= codeOf(c);
    for (const Char c : ladyName)
        anyBits |= codeOf(c);
    if (anyBits >= WindowSize)
        return std::nullopt;
    const std::size_t used = std::bit_ceil(std::size_t{anyBits | CancelMark} + 1); // room for the cancel mark
    std::memset(room.data(), 0, 2 * used);
    std::uint8_t* const inGuys = room.data();
    std::uint8_t* const inLadys = room.data() + used;
    forEachCode(guyName, [&](char32_t c) { inGuys[c] = 1; });
    inGuys[CancelMark] = 1; // so that a cancel mark is never counted
    std::size_t present = 0;
    forEachCode(ladyName, [&](char32_t c) {
        inLadys[c] = 1;
        present += inGuys[c];
    });
    inLadys[CancelMark] = 1;
    forEachCode(guyName, [&](char32_t c) { present += inLadys[c]; });
    return guyName.size() + ladyName.size() - present;
}

/// Which of the two names holds each Basic Multilingual Plane character: one byte per code point, for names
/// whose characters lie too far apart for a window. Only the entries of the names' own characters are ever
/// read, so only those are cleared: a call stays as cheap as the names are short, not the 64 KiB a full clear
/// would cost.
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

std::size_t countLackingFarApart(std::u32string_view guyName, std::u32string_view ladyName)
{
    const BmpPresence presence(guyName, ladyName);
    return presence.countLacking(guyName, ladyName, InLadysName) + presence.countLacking(ladyName, guyName, InGuysName);
}

template <typename Char> int verdictOf(std::basic_string_view<Char> guyName, std::basic_string_view<Char> ladyName)
{
    constexpr std::size_t LongNames = 64; // characters in both names together
    TableRoom room;
    std::optional<std::size_t> count = guyName.size() + ladyName.size() < LongNames
                                           ? countLackingInShortNames(guyName, ladyName, room)
                                           : countLackingInLongNames(guyName, ladyName, room);
    if constexpr (std::is_same_v<Char, char32_t>) {
        if (!count)
            count = countLackingFarApart(guyName, ladyName);
    }
    return static_cast<int>(*count % VerdictTexts.size()) + 1;
}

} // namespace

int ComputeVerdict(std::u32string_view guyName, std::u32string_view ladyName)
{
    return verdictOf(guyName, ladyName);
}

int ComputeVerdict(std::string_view guyName, std::string_view ladyName)
{
    return verdictOf(guyName, ladyName);
}

} // namespace varnel
