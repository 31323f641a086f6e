/*
 * Turns the UTF-8 bytes of one name into a lower-cased name or a fault, and a fault into a
 * readable reason. CheckName decodes first, since AcceptName works on whole characters;
 * RefusalText then words the fault for either person.
 */
#include "cli/checkedname.h"

#include "engine/names.h"
#include "engine/nametext.h"

#include <optional>

namespace varnel::cli {

CheckedName CheckName(std::string_view utf8)
{
    const std::optional<std::u32string> text = NameTextFromUtf8(utf8);
    if (!text)
        return {{}, {}, NameFault::InvalidUtf8};
    AcceptedName accepted = AcceptName(*text);
    CheckedName checked{std::move(accepted.trimmed), {}, NameFault::None};
    // Length is tested first, so an overlong name is reported as such even if AcceptName also
    // refused it. The size counts trimmed code points, not bytes. On each fault, name stays empty.
    if (checked.trimmed.size() > NameMaxLength)
        checked.fault = NameFault::TooLong;
    else if (!accepted.name)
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
    const std::string quotedMessage = ": \"" + std::string(InvalidNameMessage) + '"';
    switch (fault) {
    case NameFault::None:
        return {};
    case NameFault::InvalidUtf8:
        return whose + " is not valid UTF-8";
    case NameFault::TooLong:
        return whose + " is longer than " + std::to_string(NameMaxLength) + " characters";
    case NameFault::Empty:
        return whose + " is empty" + quotedMessage;
    case NameFault::Refused:
        return whose + " is refused" + quotedMessage;
    }
    return {};
}

} // namespace varnel::cli
