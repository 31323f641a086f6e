#include "cli/matchcommand.h"
#include "cli/standardoutput.h"
#include "cli/windowstext.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace varnel::cli {
namespace {

// A console shows bytes written to it in its code page (437 by default in the United States), which would
// turn UTF-8 into other characters: it is given UTF-16 instead.
bool writeConsole(HANDLE handle, std::string_view bytes)
{
    const std::wstring text = Utf16FromUtf8(bytes);
    std::wstring_view left = text;
    while (!left.empty()) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min<std::size_t>(left.size(), 16384));
        if (!WriteConsoleW(handle, left.data(), count, &written, nullptr))
            return false;
        left.remove_prefix(written);
    }
    return true;
}

// Files and pipes get the bytes as they are, so that a batch's answers are the same bytes as elsewhere.
bool writeBytes(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!WriteFile(handle, bytes.data(), count, &written, nullptr))
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool write(HANDLE handle, std::string_view bytes)
{
    return IsConsole(handle) ? writeConsole(handle, bytes) : writeBytes(handle, bytes);
}

} // namespace

void WriteStandardOutput(std::string_view bytes)
{
    if (write(GetStdHandle(STD_OUTPUT_HANDLE), bytes))
        return;
    const DWORD error = GetLastError();
    // The reader has gone: Windows says ERROR_NO_DATA ("the pipe is being closed") or ERROR_BROKEN_PIPE, Wine on
    // a Unix pipe ERROR_PIPE_NOT_CONNECTED.
    if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED)
        std::exit(ExitRefused);
    throw std::system_error(static_cast<int>(error), std::system_category(), "cannot write standard output");
}

void WriteStandardError(std::string_view text)
{
    write(GetStdHandle(STD_ERROR_HANDLE), text);
}

} // namespace varnel::cli
