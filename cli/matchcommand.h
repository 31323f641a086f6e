#pragma once

// The varnel-match command: the verdict for two names on the command line, or for many pairs read as lines.

#include <span>
#include <string>
#include <string_view>

namespace varnel::cli {

enum ExitCode
{
    ExitVerdict = 0,
    ExitRefused = 1,
    ExitUsage = 2
};

struct CommandLine
{
    enum class Mode
    {
        Match,
        Explain,
        Batch,
        Help,
        Version,
        Usage
    };

    Mode mode = Mode::Usage;
    std::string_view guy;
    std::string_view lady;
    std::string problem; ///< what is wrong with the arguments when mode is Usage
};

/// Reads the arguments that follow the program name. "--" ends the options, so a name may start with "-".
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

/// The usage text, ending in a line feed.
std::string UsageText();

/// Runs the command on standard input, output and error and returns its exit code.
int RunMatchCommand(std::span<const std::string_view> arguments);

} // namespace varnel::cli
