// The entry point of varnel-match on Windows, which hands a program its command line in UTF-16 (main()
// would get it in the ANSI code page, losing every character outside it) and opens standard input in text
// mode. Output goes past the C run-time (see standardoutput_windows.cpp).
#include "cli/matchcommand.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string utf8FromUtf16(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back(); // the terminating null
    return bytes;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    // In text mode a CR LF would reach the batch reader as LF and a Ctrl+Z byte would end the input: the
    // bytes must pass unchanged, as elsewhere.
    _setmode(_fileno(stdin), _O_BINARY);

    std::vector<std::string> utf8;
    for (int i = 1; i < argc; ++i)
        utf8.push_back(utf8FromUtf16(argv[i]));
    const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
    return varnel::cli::RunMatchCommand(arguments);
}
