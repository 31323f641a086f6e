/*
 * Turns the raw bytes of a name into a text to show and a text to compute with, or into the first
 * fault found, and words that fault for the user. CheckName tests in a fixed order, size in bytes,
 * decoding, fit, NUL and then acceptance of the normalised text, and a failed test keeps the later
 * steps from running.
 */
#include "cli/checkedname.h"

#include "engine/letters.h"
#include "engine/names.h"
#include "engine/nametext.h"

#include <optional>

namespace varnel::cli {

namespace {

NameFault faultOfFit(NameTextFit fit)
{
    switch (fit) {
    case NameTextFit::Fits:
        return NameFault::None;
    case NameTextFit::TooLong:
        return NameFault::TooLong;
    case NameTextFit::CharacterTooLong:
        return NameFault::CharacterTooLong;
    }
    return NameFault::None;
}

} // namespace

CheckedName CheckName(std::string_view utf8)
{
    // Blanks are single bytes in UTF-8 and never part of a longer sequence, so the bytes trim as the text does.
    const std::string_view trimmedBytes = TrimName(utf8);
    // Bounding the bytes first keeps an oversized text from being decoded at all.
    if (trimmedBytes.size() > NameMaxUtf8Bytes)
        return {{}, {}, NameFault::TooLong};
    const std::optional<std::u32string> codePoints = CodePointsFromUtf8(trimmedBytes);
    if (!codePoints)
        return {{}, {}, NameFault::InvalidUtf8};
    if (const NameFault fault = faultOfFit(FitOfNameText(*codePoints)); fault != NameFault::None)
        return {{}, {}, fault};
    if (codePoints->find(U'\0') != std::u32string::npos)
        return {{}, {}, NameFault::HoldsNul};

    AcceptedName accepted = AcceptName(NormalizedNameText(*codePoints));
    // Unlike the faults above, Empty and Refused keep the trimmed text. No name at all means
    // Empty, a name that was not accepted means Refused, and checked.name stays empty for both.
    CheckedName checked{std::move(accepted.trimmed), {}, NameFault::None};
    if (!accepted.name)
        checked.fault = NameFault::Empty;
    else if (!accepted.accepted)
        checked.fault = NameFault::Refused;
    else
        checked.name = std::move(*accepted.name);
    return checked;
}

std::string RefusalText(Person person, NameFault fault)
{
    const std::string whose = person == Person::Guy ? "the guy's name" : "the lady's name";
    // Only Empty and Refused append this message; the other faults state their reason themselves.
    const std::string quotedMessage = ": \"" + std::string(InvalidNameMessage) + '"';
    switch (fault) {
    case NameFault::None:
        return {};
    case NameFault::InvalidUtf8:
        return whose + " is not valid UTF-8";
    case NameFault::TooLong:
        return whose + " is longer than " + std::to_string(NameMaxLength) + " characters";
    case NameFault::CharacterTooLong:
        return whose + " holds a character of more than " + std::to_string(CharacterMaxCodePoints) + " code points";
    case NameFault::HoldsNul:
        return whose + " holds a NUL character";
    case NameFault::Empty:
        return whose + " is empty" + quotedMessage;
    case NameFault::Refused:
        return whose + " is refused" + quotedMessage;
    }
    return {};
}

} // namespace varnel::cli
