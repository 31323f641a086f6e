// The name rules and the verdict on arbitrary input: no crash, the properties that hold for every name, the
// verdict, a name's letters, lower-casing and the UTF-8 decoder against their plain definitions, and text of single
// bytes against the same characters. The input is read twice:
// as a line typed in UTF-8, the two names separated by a tab (its starting corpus holds names of many scripts so), and
// as numbers that draw two texts of any code points.

#include "engine/letters.h"
#include "engine/lettersreference.h"
#include "engine/names.h"
#include "engine/nametext.h"
#include "engine/verdict.h"
#include "engine/verdictreference.h"
#include "latin1.h"
#include "require.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

using namespace varnel;
using varnel::testing::bytesOf;
using varnel::testing::latin1Of;
using varnel::testing::require;

namespace {

// Each text draws its characters from one range, as a name keeps to one script, so that most names lie within the
// verdict's table of the Basic Multilingual Plane and some reach beyond it: ASCII, Latin-1 and a little beyond, the
// scripts below U+0800 and the first character past them, the whole plane, or any value at all.
std::u32string consumeText(FuzzedDataProvider& data)
{
    constexpr std::array<char32_t, 5> RangeEnds = {0x7F, 0x17F, 0x800, 0xFFFF, 0xFFFFFFFF};
    const char32_t rangeEnd = RangeEnds[data.ConsumeIntegralInRange<std::size_t>(0, RangeEnds.size() - 1)];
    std::u32string text(data.ConsumeIntegralInRange<std::size_t>(0, 600), U'\0');
    for (char32_t& c : text)
        c = data.ConsumeIntegralInRange<char32_t>(0, rangeEnd);
    return text;
}

void checkNameRules(const std::u32string& text)
{
    const AcceptedName result = AcceptName(text);
    require(result.trimmed == TrimName(result.trimmed));
    require(result.name.has_value() == !result.trimmed.empty());
    if (result.name) {
        require(result.name->size() == result.trimmed.size());
        require(LowerCaseName(*result.name) == *result.name);
        require(SameName(*result.name, result.trimmed));
        require(result.accepted == IsValidName(*result.name));
    }
}

// Lower-casing against Unicode's mapping of each character alone. Where a capital sigma ends a word, the rules
// choose the final form ς, which is one letter with σ.
void checkLowerCase(const std::u32string& text)
{
    std::u32string lowered = LowerCaseName(text);
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        if (lowered[i] == U'ς' && text[i] == U'Σ')
            lowered[i] = U'σ';
    }
    require(lowered == LowerCaseNameLiterally(text));
}

void checkLetters(const std::u32string& name)
{
    const NameLetters letters = LettersOf(name);
    require(LetterTexts(letters) == LettersOfNameLiterally(name));
}

void checkVerdict(const std::u32string& guy, const std::u32string& lady)
{
    const int verdict = ComputeVerdict(guy, lady);
    require(verdict >= 1 && verdict <= 6);
    require(ComputeVerdict(lady, guy) == verdict);
    require(verdict == ComputeVerdictLiterally(guy, lady));
    require(verdict == ComputeVerdict(LettersOf(guy), LettersOf(lady)));
}

// Text of single bytes follows the rules of the characters of the same values.
void checkByteNames(const std::u32string& guy, const std::u32string& lady)
{
    const std::u32string guyLatin1 = latin1Of(guy);
    const std::u32string ladyLatin1 = latin1Of(lady);
    const std::string guyBytes = bytesOf(guyLatin1);
    require(ComputeVerdict(guyBytes, bytesOf(ladyLatin1)) == ComputeVerdict(guyLatin1, ladyLatin1));
    require(std::string(TrimName(guyBytes)) == bytesOf(TrimName(guyLatin1)));
    require(LowerCaseName(guyBytes) == bytesOf(LowerCaseName(guyLatin1)));
    require(IsValidName(guyBytes) == IsValidName(guyLatin1));
}

void checkTypedNames(std::string_view line)
{
    const std::size_t tab = line.find('\t');
    const std::optional<std::u32string> guy = NameTextFromUtf8(line.substr(0, tab));
    const std::optional<std::u32string> lady = NameTextFromUtf8(tab == line.npos ? "" : line.substr(tab + 1));
    if (!guy || !lady)
        return;
    checkNameRules(*guy);
    checkNameRules(*lady);
    const AcceptedName guyName = AcceptName(*guy);
    const AcceptedName ladyName = AcceptName(*lady);
    if (guyName.name && ladyName.name) {
        checkLetters(*guyName.name);
        checkVerdict(*guyName.name, *ladyName.name);
    }
}

void checkUtf8(const std::string& bytes)
{
    const auto text = NameTextFromUtf8(bytes);
    require(text.has_value() == IsWellFormedUtf8Literally(bytes));
    if (text)
        require(NameTextFromUtf8(Utf8FromNameText(*text)) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    checkTypedNames({reinterpret_cast<const char*>(bytes), size});
    FuzzedDataProvider data(bytes, size);
    const std::u32string guy = consumeText(data);
    const std::u32string lady = consumeText(data);
    checkNameRules(guy);
    checkLowerCase(guy);
    checkLetters(guy);
    checkVerdict(guy, lady);
    checkByteNames(guy, lady);
    checkUtf8(data.ConsumeRemainingBytesAsString());
    return 0;
}
