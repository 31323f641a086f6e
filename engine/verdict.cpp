#include "engine/verdict.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace varnel {
namespace {

constexpr char32_t PlaneSize = 0x10000;

/// Which Basic Multilingual Plane characters a name holds, one bit per code point.
/// Only the words that the two names touch are ever read, so only those are cleared: a call on short
/// names stays as cheap as on the 8 KiB a full clear would cost.
class BmpSet
{
public:
    void clearWordsOf(std::u32string_view text)
    {
        for (const char32_t c : text) {
            if (c < PlaneSize)
                words_[c / 64] = 0;
        }
    }

    void addAll(std::u32string_view text)
    {
        for (const char32_t c : text) {
            if (c < PlaneSize)
                words_[c / 64] |= bit(c);
        }
    }

    bool contains(char32_t c) const { return (words_[c / 64] & bit(c)) != 0; }

private:
    static std::uint64_t bit(char32_t c) { return std::uint64_t{1} << (c % 64); }

    std::array<std::uint64_t, PlaneSize / 64> words_; // deliberately left uninitialised; see clearWordsOf
};

struct NameCharacters
{
    std::u32string_view text;
    const BmpSet& set;

    // Characters outside the plane are rare enough to be looked up by a scan of the name.
    bool contains(char32_t c) const { return c < PlaneSize ? set.contains(c) : text.find(c) != text.npos; }
};

std::size_t countUncancelled(std::u32string_view name, const NameCharacters& otherName)
{
    std::size_t count = 0;
    for (const char32_t c : name) {
        if (c != CancelMark && !otherName.contains(c))
            ++count;
    }
    return count;
}

} // namespace

int ComputeVerdict(std::u32string_view guyName, std::u32string_view ladyName)
{
    BmpSet guySet;
    BmpSet ladySet;
    for (BmpSet* set : {&guySet, &ladySet}) {
        set->clearWordsOf(guyName);
        set->clearWordsOf(ladyName);
    }
    guySet.addAll(guyName);
    ladySet.addAll(ladyName);

    const std::size_t count = countUncancelled(guyName, NameCharacters{ladyName, ladySet}) +
                              countUncancelled(ladyName, NameCharacters{guyName, guySet});
    return static_cast<int>(count % VerdictTexts.size()) + 1;
}

} // namespace varnel
