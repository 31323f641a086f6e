// ComputeVerdict beside the cancelling steps as they are defined (WorkOutVerdictOnLetters): working copies, cancel
// marks written over every occurrence, a quadratic scan, both on names whose letters were taken once beforehand.
// Prints nanoseconds per call for short and full-length names, and what taking a name's letters (LettersOf) costs.

#include "engine/letters.h"
#include "engine/lettersreference.h"
#include "engine/verdict.h"
#include "engine/verdictreference.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Pair = std::pair<std::u32string, std::u32string>;

// A pair as each side takes it: prepared by LettersOf for ComputeVerdict, as lists of letters for the literal steps.
using PreparedPair = std::pair<varnel::NameLetters, varnel::NameLetters>;
using LetterListPair = std::pair<varnel::LetterList, varnel::LetterList>;

constexpr int Rounds = 150;

int computeVerdict(const PreparedPair& pair)
{
    return varnel::ComputeVerdict(pair.first, pair.second);
}

int literalVerdict(const LetterListPair& pair)
{
    return varnel::WorkOutVerdictOnLetters(pair.first, pair.second).verdict();
}

std::u32string randomName(std::mt19937& random, std::size_t length, std::u32string_view alphabet)
{
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::u32string name(length, U'\0');
    for (char32_t& c : name)
        c = alphabet[pick(random)];
    return name;
}

std::vector<Pair> shortPairs(std::mt19937& random)
{
    constexpr std::u32string_view Letters = U"abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> length(4, 12);
    std::vector<Pair> pairs;
    for (int i = 0; i < 4096; ++i)
        pairs.emplace_back(randomName(random, length(random), Letters), randomName(random, length(random), Letters));
    return pairs;
}

// Lower-case letters of several scripts; each name draws from an overlapping part, so some values are shared.
std::vector<Pair> fullLengthPairs(std::mt19937& random)
{
    constexpr std::u32string_view Letters = U"abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ"
                                            U"αβγδεζηθικλμνξοπρστυφχψωабвгдежзийклмнопрстуфхцчшщъыьэюя";
    const std::u32string_view guyLetters = Letters.substr(0, 90);
    const std::u32string_view ladyLetters = Letters.substr(60);
    std::vector<Pair> pairs;
    for (int i = 0; i < 256; ++i)
        pairs.emplace_back(randomName(random, 199, guyLetters), randomName(random, 199, ladyLetters));
    return pairs;
}

using Clock = std::chrono::steady_clock;

// Calls over all pairs, `passes` times; nanoseconds per call.
template <typename Item, typename Verdict>
double nanosecondsPerCall(const std::vector<Item>& pairs, Verdict verdict, int passes)
{
    volatile int sink = 0;
    const Clock::time_point start = Clock::now();
    for (int pass = 0; pass < passes; ++pass) {
        for (const Item& pair : pairs)
            sink = sink + verdict(pair);
    }
    const double nanoseconds = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    return nanoseconds / (double(pairs.size()) * passes);
}

// How many passes over the pairs make a round of about 2 ms.
template <typename Item, typename Verdict> int passesPerRound(const std::vector<Item>& pairs, Verdict verdict)
{
    constexpr double RoundNanoseconds = 2e6;
    const double pass = nanosecondsPerCall(pairs, verdict, 1) * double(pairs.size());
    return std::max(1, int(RoundNanoseconds / pass));
}

// The fastest of many short rounds, alternating between the two sides: on a machine shared with other work
// the fastest round is one that ran undisturbed, and both sides get the same chances of one.
void compare(const char* label, const std::vector<Pair>& names)
{
    // Each side's names made in a loop of their own, so that they lie together in memory as the names did.
    std::vector<PreparedPair> pairs;
    for (const auto& [guy, lady] : names)
        pairs.emplace_back(varnel::LettersOf(guy), varnel::LettersOf(lady));
    std::vector<LetterListPair> letterPairs;
    for (const auto& [guy, lady] : names)
        letterPairs.emplace_back(varnel::LettersOfNameLiterally(guy), varnel::LettersOfNameLiterally(lady));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (computeVerdict(pairs[i]) != literalVerdict(letterPairs[i])) {
            std::fprintf(stderr, "bench_verdict: ComputeVerdict and the literal steps disagree\n");
            std::exit(1);
        }
    }
    const int ourPasses = passesPerRound(pairs, computeVerdict);
    const int literalPasses = passesPerRound(letterPairs, literalVerdict);
    double ours = 1e30;
    double literal = 1e30;
    for (int round = 0; round < Rounds; ++round) {
        ours = std::min(ours, nanosecondsPerCall(pairs, computeVerdict, ourPasses));
        literal = std::min(literal, nanosecondsPerCall(letterPairs, literalVerdict, literalPasses));
    }
    std::printf("%-22s %12.1f %12.1f %10.1fx\n", label, ours, literal, literal / ours);
}

// Nanoseconds for LettersOf of one name, the fastest of the rounds.
void measurePreparing(const char* label, const std::vector<Pair>& pairs)
{
    const auto prepare = [](const Pair& pair) { return int(varnel::LettersOf(pair.first).keys.size()); };
    const int passes = passesPerRound(pairs, prepare);
    double best = 1e30;
    for (int round = 0; round < Rounds; ++round)
        best = std::min(best, nanosecondsPerCall(pairs, prepare, passes));
    std::printf("LettersOf, %-26s %8.1f ns a name\n", label, best);
}

} // namespace

int main()
{
    std::mt19937 random(20261215);
    std::printf("ComputeVerdict against the literal steps, nanoseconds per call (best of %d rounds of about 2 ms)\n",
                Rounds);
    std::printf("%-22s %12s %12s %11s\n", "names", "ComputeVerdict", "literal", "speed-up");
    const std::vector<Pair> shortNames = shortPairs(random);
    const std::vector<Pair> fullLengthNames = fullLengthPairs(random);
    compare("4 to 12 characters", shortNames);
    compare("199 x 199 characters", fullLengthNames);
    measurePreparing("4 to 12 Latin letters", shortNames);
    measurePreparing("199 letters of three scripts", fullLengthNames);
    return 0;
}
