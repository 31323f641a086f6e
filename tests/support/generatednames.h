#pragma once

// Names made up from a seeded generator: many scripts, characters outside the Basic Multilingual Plane,
// separators and control characters, lengths from empty to far beyond what a name field holds.

#include <array>
#include <random>
#include <string>
#include <utility>

namespace varnel::testing {

class NameGenerator
{
public:
    explicit NameGenerator(unsigned seed) : random_(seed) {}

    std::u32string next()
    {
        std::u32string name(nextLength(), U'\0');
        const Range& alphabet = pick(Alphabets);
        for (char32_t& c : name)
            c = chance(8) ? pick(Alphabets).any(random_) : alphabet.any(random_);
        return name;
    }

private:
    struct Range
    {
        char32_t first;
        char32_t last;
        char32_t any(std::mt19937& random) const
        {
            return std::uniform_int_distribution<char32_t>(first, last)(random);
        }
    };

    static constexpr std::array<Range, 13> Alphabets = {{
        {U'A', U'Z'},
        {U'a', U'z'},
        {U'\x01', U' '},                // control characters and the space
        {U'\'', U'-'},                  // apostrophe to hyphen-minus
        {U'\x03', U'\x03'},             // the cancel mark
        {U'\u00A0', U'\u00FF'},         // Latin-1, the no-break space and the division sign among them
        {U'\u0370', U'\u03FF'},         // Greek
        {U'\u0400', U'\u04FF'},         // Cyrillic
        {U'\u4E00', U'\u4E3F'},         // CJK
        {U'\U00010400', U'\U0001044F'}, // Deseret, which has case, outside the plane
        {U'\U0001F600', U'\U0001F64F'}, // emoji
        {U'\u0300', U'\u036F'},         // combining marks
        {U'\0', U'\U0010FFFF'},         // anything
    }};

    std::size_t nextLength()
    {
        if (chance(10))
            return std::uniform_int_distribution<std::size_t>(200, 5000)(random_);
        if (chance(5))
            return std::uniform_int_distribution<std::size_t>(150, 199)(random_);
        return std::uniform_int_distribution<std::size_t>(0, 16)(random_);
    }

    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }

    const Range& pick(const std::array<Range, 13>& ranges)
    {
        return ranges[std::uniform_int_distribution<std::size_t>(0, ranges.size() - 1)(random_)];
    }

    std::mt19937 random_;
};

} // namespace varnel::testing
