// The entry point of varnel-match on Windows, which hands a program its command line in UTF-16 (main() would get
// it in the ANSI code page, losing every character outside it). Input and output go past the C run-time (see
// standardinput_windows.cpp and standardoutput_windows.cpp).
#include "cli/matchcommand.h"
#include "cli/windowstext.h"

#include <string>
#include <string_view>
#include <vector>

int wmain(int argc, wchar_t* argv[])
{
    std::vector<std::string> utf8;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument = argv[i];
        optionsEnded = optionsEnded || argument == L"--";
        // Windows' own commands take "/?" for their help.
        utf8.push_back(!optionsEnded && argument == L"/?" ? "--help" : varnel::cli::Utf8FromUtf16(argument));
    }
    const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
    return varnel::cli::RunMatchCommand(arguments);
}
