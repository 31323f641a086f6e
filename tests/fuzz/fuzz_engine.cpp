// The name rules and the verdict on arbitrary input: no crash, and the properties that hold for every name.

#include "engine/nametext.h"
#include "engine/names.h"
#include "engine/verdict.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

using namespace varnel;

namespace {

void require(bool property)
{
    if (!property)
        std::abort();
}

std::u32string consumeText(FuzzedDataProvider& data)
{
    std::u32string text(data.ConsumeIntegralInRange<std::size_t>(0, 600), U'\0');
    for (char32_t& c : text)
        c = data.ConsumeBool() ? data.ConsumeIntegralInRange<char32_t>(0, 0x17F) : data.ConsumeIntegral<char32_t>();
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

void checkVerdict(const std::u32string& guy, const std::u32string& lady)
{
    const int verdict = ComputeVerdict(guy, lady);
    require(verdict >= 1 && verdict <= 6);
    require(ComputeVerdict(lady, guy) == verdict);
}

void checkUtf8(const std::string& bytes)
{
    const auto text = NameTextFromUtf8(bytes);
    if (text)
        require(NameTextFromUtf8(Utf8FromNameText(*text)) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::u32string guy = consumeText(data);
    const std::u32string lady = consumeText(data);
    checkNameRules(guy);
    checkVerdict(guy, lady);
    checkUtf8(data.ConsumeRemainingBytesAsString());
    return 0;
}
