/*
 * Passes the arguments after the program name on, returning the exit code.
 */
#include "cli/matchcommand.h"

#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return varnel::cli::RunMatchCommand(arguments);
}
