// ComputeVerdict beside ComputeVerdictLiterally, the cancelling steps as they are defined: working copies, cancel
// marks written over every occurrence, a quadratic scan. Prints nanoseconds per call for short and full-length names.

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

constexpr int Rounds = 150;

int computeVerdict(std::u32string_view guyName, std::u32string_view ladyName)
{
    return varnel::ComputeVerdict(guyName, ladyName);
}

int literalVerdict(std::u32string_view guyName, std::u32string_view ladyName)
{
    return varnel::ComputeVerdictLiterally(guyName, ladyName);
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
template <typename Verdict> double nanosecondsPerCall(const std::vector<Pair>& pairs, Verdict verdict, int passes)
{
    volatile int sink = 0;
    const Clock::time_point start = Clock::now();
    for (int pass = 0; pass < passes; ++pass) {
        for (const Pair& pair : pairs)
            sink = sink + verdict(pair.first, pair.second);
    }
    const double nanoseconds = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    return nanoseconds / (double(pairs.size()) * passes);
}

// How many passes over the pairs make a round of about 2 ms.
template <typename Verdict> int passesPerRound(const std::vector<Pair>& pairs, Verdict verdict)
{
    constexpr double RoundNanoseconds = 2e6;
    const double pass = nanosecondsPerCall(pairs, verdict, 1) * double(pairs.size());
    return std::max(1, int(RoundNanoseconds / pass));
}

// The fastest of many short rounds, alternating between the two sides: on a machine shared with other work
// the fastest round is one that ran undisturbed, and both sides get the same chances of one.
void compare(const char* label, const std::vector<Pair>& pairs)
{
    for (const Pair& pair : pairs) {
        if (varnel::ComputeVerdict(pair.first, pair.second) != literalVerdict(pair.first, pair.second)) {
            std::fprintf(stderr, "bench_verdict: ComputeVerdict and the literal steps disagree\n");
            std::exit(1);
        }
    }
    const int ourPasses = passesPerRound(pairs, computeVerdict);
    const int literalPasses = passesPerRound(pairs, literalVerdict);
    double ours = 1e30;
    double literal = 1e30;
    for (int round = 0; round < Rounds; ++round) {
        ours = std::min(ours, nanosecondsPerCall(pairs, computeVerdict, ourPasses));
        literal = std::min(literal, nanosecondsPerCall(pairs, literalVerdict, literalPasses));
    }
    std::printf("%-22s %12.1f %12.1f %10.1fx\n", label, ours, literal, literal / ours);
}

} // namespace

int main()
{
    std::mt19937 random(20261215);
    std::printf("ComputeVerdict against the literal steps, nanoseconds per call (best of %d rounds of about 2 ms)\n",
                Rounds);
    std::printf("%-22s %12s %12s %11s\n", "names", "ComputeVerdict", "literal", "speed-up");
    compare("4 to 12 characters", shortPairs(random));
    compare("199 x 199 characters", fullLengthPairs(random));
    return 0;
}
