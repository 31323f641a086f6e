/*
 * Carries the command from its arguments to an exit code. RunMatchCommand has ParseCommandLine
 * reduce the arguments to one mode, and run then acts on that mode: it matches two names, hands
 * standard input to the batch, or prints a text. Wrong usage is not thrown but travels as the mode
 * Usage with a problem text, while exceptions from deeper down are caught in RunMatchCommand.
 * Answers go to standard output and complaints to standard error.
 */
#include "cli/matchcommand.h"

#include "cli/batch.h"
#include "cli/checkedname.h"
#include "cli/explanation.h"
#include "cli/standardinput.h"
#include "cli/standardoutput.h"
#include "engine/verdict.h"
#include "engine/visibletext.h"
#include "varnel/product.h"

#include <QString>

#include <exception>
#include <system_error>
#include <vector>

namespace varnel::cli {
namespace {

constexpr std::string_view CommandName = "varnel-match";

// Returns the exit code so that match can report a fault and leave in one statement.
int refuse(Person person, NameFault fault)
{
    WriteStandardError(std::string(CommandName) + ": " + RefusalText(person, fault) + '\n');
    return ExitRefused;
}

int match(const CommandLine& commandLine)
{
    // The guy's name is checked first, so when both names are bad only his fault is reported.
    const CheckedName guy = CheckName(commandLine.guy);
    if (guy.fault != NameFault::None)
        return refuse(Person::Guy, guy.fault);
    const CheckedName lady = CheckName(commandLine.lady);
    if (lady.fault != NameFault::None)
        return refuse(Person::Lady, lady.fault);

    const int verdict = ComputeVerdict(guy.name, lady.name);
    // The answer shows the names with their capitals as typed, while the verdict above comes from
    // the lower-cased forms. Verdicts count from 1 and the texts from 0, hence the minus one.
    std::string answer = VisibleText(guy.trimmed, SpaceShown::AsItself) + " and " +
                         VisibleText(lady.trimmed, SpaceShown::AsItself) + " are " +
                         std::string(VerdictTexts[verdict - 1]) + '\n';
    if (commandLine.mode == CommandLine::Mode::Explain)
        answer += '\n' + ExplanationText(guy.name, lady.name);
    // Written in one go once the whole text is ready, so an exception while it is being built
    // leaves no half answer on standard output.
    WriteStandardOutput(answer);
    return ExitVerdict;
}

int run(const CommandLine& commandLine)
{
    switch (commandLine.mode) {
    case CommandLine::Mode::Match:
    case CommandLine::Mode::Explain:
        return match(commandLine);
    case CommandLine::Mode::Batch:
        // Refused lines do not change the exit code: each is answered in the output with a 0 and
        // its reason, and the batch goes on. Only a failure that ends the batch early gives
        // another code.
        RunBatch(ReadStandardInput, WriteStandardOutput);
        return ExitVerdict;
    case CommandLine::Mode::Help:
        WriteStandardOutput(UsageText());
        return ExitVerdict;
    case CommandLine::Mode::Version:
        WriteStandardOutput(std::string(ProductName) + ' ' + std::string(ProductVersion) + '\n');
        return ExitVerdict;
    case CommandLine::Mode::Usage:
        break;
    }
    WriteStandardError(std::string(CommandName) + ": " + commandLine.problem + "\nTry '" + std::string(CommandName) +
                       " --help'.\n");
    return ExitUsage;
}

CommandLine modeOnly(CommandLine::Mode mode)
{
    CommandLine commandLine;
    commandLine.mode = mode;
    return commandLine;
}

// Leaves mode at its default, Usage, which is what makes run print the problem and return
// ExitUsage.
CommandLine usageProblem(std::string problem)
{
    CommandLine commandLine;
    commandLine.problem = std::move(problem);
    return commandLine;
}

} // namespace

// The names in the result are views into the arguments, so the strings behind those must outlive
// the returned CommandLine.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    bool batch = false;
    bool explain = false;
    bool help = false;
    bool version = false;
    std::vector<std::string_view> names;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        // A lone hyphen is a name, and an empty argument counts as one here too. After "--"
        // nothing is an option any more: "-- --help Ann" gives the names "--help" and "Ann".
        if (optionsEnded || argument == "-" || !argument.starts_with('-'))
            names.push_back(argument);
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "--batch")
            batch = true;
        else if (argument == "--explain")
            explain = true;
        else if (argument == "--help" || argument == "-h")
            help = true;
        else if (argument == "--version" || argument == "-V")
            version = true;
        else
            return usageProblem("unknown option '" + VisibleUtf8(argument) + "'");
    }

    // Help wins over version, and both win over clashing options or a wrong number of names, so
    // "--batch --explain --help" shows the help. An unknown option has already returned from the
    // loop, so "--help --foo" is still an error.
    if (help)
        return modeOnly(CommandLine::Mode::Help);
    if (version)
        return modeOnly(CommandLine::Mode::Version);
    if (batch && explain)
        return usageProblem("--batch and --explain cannot be combined");
    if (batch && !names.empty())
        return usageProblem("--batch reads the names from standard input, not arguments");
    if (batch)
        return modeOnly(CommandLine::Mode::Batch);
    if (names.size() != 2)
        return usageProblem("expected two names, got " + std::to_string(names.size()));
    CommandLine commandLine = modeOnly(explain ? CommandLine::Mode::Explain : CommandLine::Mode::Match);
    commandLine.guy = names[0];
    commandLine.lady = names[1];
    return commandLine;
}

std::string UsageText()
{
    // The limits 199 and 32 are written out here, while RefusalText builds its messages from
    // NameMaxLength and CharacterMaxCodePoints; whoever changes a constant must change this text
    // as well. ParseCommandLine does not know "/?", because wmain turns it into "--help"
    // beforehand.
    return "Usage: varnel-match [--explain] [--] GUY LADY\n"
           "       varnel-match --batch\n"
           "       varnel-match -h | --help | -V | --version\n"
           "\n"
           "Tells what a guy and a lady are to each other from their names:\n"
           "Friends, Lovers, Admirers, Suitable Marriage Partners, Enemies or Sweethearts.\n"
           "\n"
#ifdef _WIN32
           "  GUY LADY       the two names, trimmed of blanks at their ends; a\n"
#else
           "  GUY LADY       the two names in UTF-8, trimmed of blanks at their ends; a\n"
#endif
           "                 name may not be empty, longer than 199 characters, hold a\n"
           "                 character of more than 32 code points, a NUL, the same\n"
           "                 space, apostrophe, hyphen or no-break space twice in a row,\n"
           "                 or the division sign; the answer shows a control, format\n"
           "                 or other invisible character as <U+XXXX>\n"
           "  --explain      also show the working: the shared characters, what is left,\n"
           "                 the count\n"
           "  --batch        read lines GUY<TAB>LADY from standard input, in UTF-8 or in\n"
           "                 UTF-16 with its byte-order mark, and write one line for each:\n"
           "                 <verdict number><TAB><verdict text>, or 0<TAB><reason> for a\n"
           "                 refused line\n"
           "  --             end of options, so that a name may start with a hyphen\n"
#ifdef _WIN32
           "  -h, --help, /? show this text\n"
#else
           "  -h, --help     show this text\n"
#endif
           "  -V, --version  show the product name and version\n"
           "\n"
           "Exit status: 0 a verdict was given (or the batch was read to its end), 1 a name\n"
           "was refused or the input or output failed, 2 wrong usage.\n"
#ifndef _WIN32
           "See varnel-match(6) for more.\n"
#endif
        ;
}

int RunMatchCommand(std::span<const std::string_view> arguments)
{
    // A failed read or write arrives here as std::system_error and ends with the same exit code as
    // a refused name.
    try {
        return run(ParseCommandLine(arguments));
    } catch (const std::exception& error) {
        WriteStandardError(std::string(CommandName) + ": " + error.what() + '\n');
        return ExitRefused;
    }
}

} // namespace varnel::cli
