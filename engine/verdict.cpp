// ComputeVerdict on names prepared by LettersOf: one key a letter. Its plain definition, the literal steps on
// working copies of the letters, is ComputeVerdictLiterally (verdictreference.cpp); tests, fuzzers and the benchmark
// compare the two. Striking a value out of both names wherever it stands leaves exactly the letters whose value the
// other name lacks, so the letters are counted with a table of "which name holds this letter" instead of scanning.

#include "engine/verdict.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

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

/// Which of the two names holds each character of the Basic Multilingual Plane: InGuysName, InLadysName or both.
using Holders = std::array<std::uint8_t, PlaneSize>;

/// Calls step with the code of each character of the name that lies in the plane.
template <typename Char, typename Step> void forEachInPlane(std::basic_string_view<Char> name, Step step)
{
    for (const Char c : name) {
        if (codeOf(c) < PlaneSize)
            step(codeOf(c));
    }
}

/// How many characters of `name` the other name lacks: for a character of the plane, whether `holders` holds
/// `otherFlag` for it; for one beyond (an emoji, a letter of several code points), which is rare, by a scan.
template <typename Char>
std::size_t countLacking(std::basic_string_view<Char> name, std::basic_string_view<Char> otherName,
                         const Holders& holders, std::uint8_t otherFlag)
{
    std::size_t count = 0;
    for (const Char c : name) {
        const char32_t code = codeOf(c);
        // Added rather than branched on: whether a letter is shared follows no pattern a predictor learns.
        count += code < PlaneSize ? (holders[code] & otherFlag) == 0 : otherName.find(c) == otherName.npos;
    }
    return count;
}

template <typename Char> int verdictOf(std::basic_string_view<Char> guyName, std::basic_string_view<Char> ladyName)
{
    // Left uninitialised: only the entries of the names' own characters are read, and each is written before it is
    // read (the lady's cleared, the guy's set, the lady's added to), so a call costs what the names' lengths cost,
    // not the 64 KiB of a full clear.
    Holders holders;
    forEachInPlane(ladyName, [&](char32_t c) { holders[c] = 0; });
    forEachInPlane(guyName, [&](char32_t c) { holders[c] = InGuysName; });
    forEachInPlane(ladyName, [&](char32_t c) { holders[c] |= InLadysName; });
    holders[CancelMark] = InGuysName | InLadysName; // as if both names held it, so that it is never counted
    const std::size_t count =
        countLacking(guyName, ladyName, holders, InLadysName) + countLacking(ladyName, guyName, holders, InGuysName);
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

} // namespace

int ComputeVerdict(const NameLetters& guyName, const NameLetters& ladyName)
{
    // A joined key of one name can equal one of the other only when both have joined letters.
    if (guyName.joined.empty() || ladyName.joined.empty())
        return verdictOf(std::u32string_view(guyName.keys), std::u32string_view(ladyName.keys));
    return verdictOf(std::u32string_view(guyName.keys), std::u32string_view(keysBesideGuys(guyName, ladyName)));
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
