// ComputeVerdict, fast, on names prepared by LettersOf: one key a letter. Its plain definition, the literal steps on
// working copies of the letters, is ComputeVerdictLiterally (verdictreference.cpp); tests, fuzzers and the benchmark
// compare the two. Striking a value out of both names wherever it stands leaves exactly the characters whose value the
// other name lacks, so every way below counts those with a table of "which name holds this character" instead of
// scanning: linear, not quadratic.
//
// The ways, chosen by the names' length together and the highest character code in them:
//   fewer than 64 characters (the common call, inlined into verdictOf):
//     codes below U+0100, ASCII and Latin-1  countPresentInClearedTables: two small tables, cleared sixteen bytes
//                                            a store, cheaper than any per-name bookkeeping
//     codes below U+0800 (Greek, Cyrillic,   countPresentInTablesWrittenFirst: each table entry written by a pass
//     Hebrew, Arabic...)                     over the names before it is read, so no table is cleared at all
//   64 characters and more (out of line):
//     codes below U+0800                     countPresentInClearedTables; code points are read two a load and
//                                            summed in bytes (TwoCodesALoad), as loads and stores are the cost
//   any length, a code at U+0800 or above    countLackingFarApart: a flag per Basic Multilingual Plane character,
//   (CJK, emoji, beyond Unicode)             only the names' own entries cleared; characters outside the plane
//                                            looked up by a scan, as they are rare
// The overloads for names of single bytes (the batch's ASCII lines) take the same ways with no wider copy.

#include "engine/verdict.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Keeps a function out of line; see countLackingInLongNames.
#if defined(__GNUC__)
#define VARNEL_OUT_OF_LINE [[gnu::noinline]]
#elif defined(_MSC_VER)
#define VARNEL_OUT_OF_LINE __declspec(noinline)
#else
#define VARNEL_OUT_OF_LINE
#endif

namespace varnel {
namespace {

constexpr char32_t PlaneSize = 0x10000;
constexpr std::uint8_t InGuysName = 1;
constexpr std::uint8_t InLadysName = 2;

/// The characters that the tables below hold: everything below U+0800, which takes in ASCII, Latin-1 and the
/// alphabets of Latin, Greek, Cyrillic, Armenian, Hebrew and Arabic. Names with other characters take the
/// general way, BmpPresence.
constexpr char32_t WindowSize = 0x800;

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
    const Char* const roundsEnd = c + name.size() / 4 * 4;
    for (; c != roundsEnd; c += 4) {
        step(codeOf(c[0]));
        step(codeOf(c[1]));
        step(codeOf(c[2]));
        step(codeOf(c[3]));
    }
    switch (name.size() % 4) {
    case 3:
        step(codeOf(c[2]));
        [[fallthrough]];
    case 2:
        step(codeOf(c[1]));
        [[fallthrough]];
    case 1:
        step(codeOf(c[0]));
        break;
    default:
        break;
    }
}

/// A number at least as high as every character code of the name, and below WindowSize exactly when every code
/// is. With SSE2 it is the bytewise maximum of the codes, sixteen bytes an instruction: no byte of a code
/// exceeds it, so neither does the code. Otherwise it is their bitwise or.
/// The caller chooses whether to read sixteen characters a round first, which pays on long names only.
template <bool InRoundsOfSixteen> char32_t upperBoundOfCodes(std::u32string_view name)
{
#if defined(__SSE2__)
    if (name.size() >= 4) {
        const auto fourAt = [](const char32_t* c) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(c)); };
        const char32_t* c = name.data();
        const char32_t* const lastFour = c + name.size() - 4;
        __m128i bound = fourAt(lastFour);
        if constexpr (InRoundsOfSixteen) {
            for (; lastFour - c > 16; c += 16) {
                bound = _mm_max_epu8(bound, _mm_max_epu8(_mm_max_epu8(fourAt(c), fourAt(c + 4)),
                                                         _mm_max_epu8(fourAt(c + 8), fourAt(c + 12))));
            }
        }
        for (; c < lastFour; c += 4)
            bound = _mm_max_epu8(bound, fourAt(c));
        bound = _mm_max_epu8(bound, _mm_shuffle_epi32(bound, 0x4E));
        bound = _mm_max_epu8(bound, _mm_shuffle_epi32(bound, 0xB1));
        return static_cast<char32_t>(_mm_cvtsi128_si32(bound));
    }
#endif
    char32_t bound = 0;
    for (const char32_t c : name)
        bound |= c;
    return bound;
}

/// Ways of reading a name for the tables below: forEach calls step with every character's code, sum adds up
/// value(code), 0 or 1, over them, and upperBound bounds the codes as upperBoundOfCodes does.
/// Short names and names of bytes: one character a load, the sum in a register of full width.
struct OneCodeALoad
{
    template <typename Char, typename Step> static void forEach(std::basic_string_view<Char> name, Step step)
    {
        forEachCode(name, step);
    }

    template <typename Char, typename Value> static std::size_t sum(std::basic_string_view<Char> name, Value value)
    {
        std::size_t sum = 0;
        forEachCode(name, [&](char32_t c) { sum += value(c); });
        return sum;
    }

    static char32_t upperBound(std::u32string_view name) { return upperBoundOfCodes<false>(name); }

    static char32_t upperBound(std::string_view) { return 0xFF; } // what every byte is below
};

/// Long names of four-byte characters. Their time goes to the loads and stores of the passes, so each load
/// brings two characters; and sixteen values a round are added up in a byte, each an addition straight from
/// the table, where a wider sum takes a widening load and an addition.
struct TwoCodesALoad
{
    template <typename Step> static void forEach(std::u32string_view name, Step step)
    {
        const char32_t* c = name.data();
        const char32_t* const roundsEnd = c + name.size() / 8 * 8;
        for (; c != roundsEnd; c += 8) {
            for (int i = 0; i < 8; i += 2)
                forPair(c + i, step);
        }
        forEachCode(std::u32string_view(c, name.size() % 8), step);
    }

    template <typename Value> static std::size_t sum(std::u32string_view name, Value value)
    {
        const char32_t* c = name.data();
        const char32_t* const roundsEnd = c + name.size() / 16 * 16;
        std::size_t sum = 0;
        for (; c != roundsEnd; c += 16) {
            std::uint8_t round = 0;
            for (int i = 0; i < 16; i += 2)
                forPair(c + i, [&](char32_t code) { round += value(code); });
            sum += round;
        }
        return sum + OneCodeALoad::sum(std::u32string_view(c, name.size() % 16), value);
    }

    static char32_t upperBound(std::u32string_view name) { return upperBoundOfCodes<true>(name); }

private:
    /// Calls step with the two characters at `pair`. Their order depends on the machine's byte order, and none
    /// of the walks depends on it.
    template <typename Step> static void forPair(const char32_t* pair, Step step)
    {
        std::uint64_t both;
        std::memcpy(&both, pair, sizeof both);
        step(static_cast<char32_t>(both));
        step(static_cast<char32_t>(both >> 32));
    }
};

/// Room for two tables of one byte for each character below WindowSize, left uninitialised: each way below
/// clears or writes the entries it reads first. Its start is aligned for the vector stores of clearTables.
struct alignas(16) TableRoom
{
    std::array<std::uint8_t, 2 * WindowSize> bytes;
};

/// The size of the tables for names whose codes are at most `bound`: room for the cancel mark, and whole
/// rounds of clearTables.
std::size_t tableSizeFor(char32_t bound)
{
    return (std::size_t{bound} | 63) + 1;
}

/// Zeroes `size` bytes, a multiple of 64, with plain vector stores: compilers turn a memset of a size known only
/// at run time into a string instruction, which is slower to start than these few stores.
void clearTables(std::uint8_t* tables, std::size_t size)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (std::uint8_t* const end = tables + size; tables != end; tables += 64) {
        _mm_store_si128(reinterpret_cast<__m128i*>(tables), zero);
        _mm_store_si128(reinterpret_cast<__m128i*>(tables + 16), zero);
        _mm_store_si128(reinterpret_cast<__m128i*>(tables + 32), zero);
        _mm_store_si128(reinterpret_cast<__m128i*>(tables + 48), zero);
    }
#else
    std::memset(tables, 0, size);
#endif
}

/// How many characters of the two names the other name holds, the cancel mark always held, with two tables of
/// tableSize entries, cleared first: `inGuys` answers for the lady's characters whether the guy's name holds
/// them, `inLadys` the other way round. Each mark is a plain store, never a read-modify-write. Declared inline
/// so that it is folded into its callers even where one instance serves two of them.
template <typename Read, typename Char>
inline std::size_t countPresentInClearedTables(std::basic_string_view<Char> guyName,
                                               std::basic_string_view<Char> ladyName, std::size_t tableSize,
                                               TableRoom& room)
{
    clearTables(room.bytes.data(), 2 * tableSize);
    std::uint8_t* const inGuys = room.bytes.data();
    std::uint8_t* const inLadys = room.bytes.data() + tableSize;
    Read::forEach(guyName, [&](char32_t c) { inGuys[c] = 1; });
    inGuys[CancelMark] = 1;
    const std::size_t present = Read::sum(ladyName, [&](char32_t c) {
        inLadys[c] = 1;
        return inGuys[c];
    });
    inLadys[CancelMark] = 1;
    return present + Read::sum(guyName, [&](char32_t c) { return inLadys[c]; });
}

/// The same for short names whose tables would cost more to clear than the names to read twice more: each
/// entry is written before it is read, so a call costs what the names' lengths cost.
template <typename Char>
std::size_t countPresentInTablesWrittenFirst(std::basic_string_view<Char> guyName,
                                             std::basic_string_view<Char> ladyName, TableRoom& room)
{
    std::uint8_t* const inLadys = room.bytes.data();
    std::uint8_t* const inGuys = room.bytes.data() + WindowSize;
    forEachCode(guyName, [&](char32_t c) { inLadys[c] = 0; });
    forEachCode(ladyName, [&](char32_t c) {
        inLadys[c] = 1;
        inGuys[c] = 0;
    });
    inLadys[CancelMark] = 1;
    std::size_t present = 0;
    forEachCode(guyName, [&](char32_t c) {
        inGuys[c] = 1;
        present += inLadys[c];
    });
    inGuys[CancelMark] = 1;
    return present + OneCodeALoad::sum(ladyName, [&](char32_t c) { return inGuys[c]; });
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

/// Names of fewer than 64 characters together. Tables of up to 256 entries, which ASCII and Latin-1 names need,
/// cost less to clear, sixteen bytes a store, than to write name by name in two more passes; wider ones do not.
template <typename Char>
std::size_t countLackingInShortNames(std::basic_string_view<Char> guyName, std::basic_string_view<Char> ladyName,
                                     TableRoom& room)
{
    constexpr std::size_t SmallTable = 256;
    const char32_t bound = OneCodeALoad::upperBound(guyName) | OneCodeALoad::upperBound(ladyName);
    if constexpr (std::is_same_v<Char, char32_t>) {
        if (bound >= WindowSize)
            return countLackingFarApart(guyName, ladyName);
    }
    const std::size_t total = guyName.size() + ladyName.size();
    const std::size_t tableSize = tableSizeFor(bound);
    if (tableSize <= SmallTable)
        return total - countPresentInClearedTables<OneCodeALoad>(guyName, ladyName, tableSize, room);
    return total - countPresentInTablesWrittenFirst(guyName, ladyName, room);
}

/// Names of 64 characters and more together: tables cleared up to the names' bound. Kept out of line, where its
/// unrolled loops and many registers do not weigh on the short names' way, the common call.
template <typename Char>
VARNEL_OUT_OF_LINE std::size_t countLackingInLongNames(std::basic_string_view<Char> guyName,
                                                       std::basic_string_view<Char> ladyName, TableRoom& room)
{
    using Read = std::conditional_t<std::is_same_v<Char, char32_t>, TwoCodesALoad, OneCodeALoad>;
    const char32_t bound = Read::upperBound(guyName) | Read::upperBound(ladyName);
    if constexpr (std::is_same_v<Char, char32_t>) {
        if (bound >= WindowSize)
            return countLackingFarApart(guyName, ladyName);
    }
    const std::size_t present = countPresentInClearedTables<Read>(guyName, ladyName, tableSizeFor(bound), room);
    return guyName.size() + ladyName.size() - present;
}

template <typename Char> int verdictOf(std::basic_string_view<Char> guyName, std::basic_string_view<Char> ladyName)
{
    constexpr std::size_t LongNames = 64; // characters in both names together
    TableRoom room;                       // held here, so that the short names' way is inlined into this function
    const std::size_t count = guyName.size() + ladyName.size() < LongNames
                                  ? countLackingInShortNames(guyName, ladyName, room)
                                  : countLackingInLongNames(guyName, ladyName, room);
    return static_cast<int>(count % VerdictTexts.size()) + 1;
}

// The lady's keys with each joined letter renumbered as the guy's name numbers the same letter, and past the guy's
// joined letters where his name lacks it, so that equal keys are equal letters.
std::u32string keysBesideGuys(const NameLetters& guyName, const NameLetters& ladyName)
{
    std::u32string keys = ladyName.keys;
    for (char32_t& key : keys) {
        if (key < FirstJoinedKey)
            continue;
        const std::u32string& letter = ladyName.joined[key - FirstJoinedKey];
        const auto found = std::find(guyName.joined.begin(), guyName.joined.end(), letter);
        const std::size_t place = found == guyName.joined.end() ? guyName.joined.size() + (key - FirstJoinedKey)
                                                                : std::size_t(found - guyName.joined.begin());
        key = FirstJoinedKey + static_cast<char32_t>(place);
    }
    return keys;
}

// Kept out of line, so that the common call, with no joined letters on one side, is verdictOf alone.
VARNEL_OUT_OF_LINE int verdictOfRenumbered(const NameLetters& guyName, const NameLetters& ladyName)
{
    return verdictOf(std::u32string_view(guyName.keys), std::u32string_view(keysBesideGuys(guyName, ladyName)));
}

} // namespace

int ComputeVerdict(const NameLetters& guyName, const NameLetters& ladyName)
{
    // A joined key of one name can equal one of the other only when both have joined letters.
    if (guyName.joined.empty() || ladyName.joined.empty()) [[likely]]
        return verdictOf(std::u32string_view(guyName.keys), std::u32string_view(ladyName.keys));
    return verdictOfRenumbered(guyName, ladyName);
}

int ComputeVerdict(std::u32string_view guyName, std::u32string_view ladyName)
{
    return ComputeVerdict(LettersOf(guyName), LettersOf(ladyName));
}

int ComputeVerdict(std::string_view guyName, std::string_view ladyName)
{
    return verdictOf(guyName, ladyName);
}

} // namespace varnel
