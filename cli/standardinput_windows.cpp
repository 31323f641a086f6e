#include "cli/standardinput.h"

#include "cli/windowstext.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>

namespace varnel::cli {
namespace {

// Ctrl+Z: typed in a console, the end of the input.
constexpr wchar_t EndOfInput = L'\x1A';

[[noreturn]] void throwReadError()
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "cannot read standard input");
}

// A console hands over what is typed in its code page when read as bytes, so that "Jürgen" would arrive as
// bytes that are not UTF-8: it is read as UTF-16, a line at a time, and passed on as UTF-8. Ctrl+Z ends the
// input there, and a line typed before it on the same line is its last line.
class ConsoleReader
{
public:
    std::size_t read(HANDLE console, std::span<char> buffer)
    {
        while (pending_.empty() && !ended_)
            readLine(console);
        const std::size_t size = std::min(buffer.size(), pending_.size());
        std::memcpy(buffer.data(), pending_.data(), size);
        pending_.erase(0, size);
        return size;
    }

private:
    void readLine(HANDLE console)
    {
        wchar_t units[4096];
        DWORD got = 0;
        if (!ReadConsoleW(console, units, static_cast<DWORD>(std::size(units)), &got, nullptr))
            throwReadError();
        std::wstring text = highSurrogate_ + std::wstring(units, got);
        highSurrogate_.clear();
        const std::size_t end = text.find(EndOfInput);
        ended_ = got == 0 || end != text.npos;
        if (end != text.npos)
            text.resize(end);
        else if (!text.empty() && IS_HIGH_SURROGATE(text.back())) {
            // The rest of a character comes with the next read.
            highSurrogate_ = text.back();
            text.pop_back();
        }
        pending_ += Utf8FromUtf16(text);
    }

    std::string pending_;
    std::wstring highSurrogate_;
    bool ended_ = false;
};

// A file or a pipe: the bytes as they are.
std::size_t readBytes(HANDLE handle, std::span<char> buffer)
{
    DWORD got = 0;
    const auto count = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1 << 20));
    if (ReadFile(handle, buffer.data(), count, &got, nullptr))
        return got;
    // The writer has closed its end of the pipe.
    if (GetLastError() == ERROR_BROKEN_PIPE)
        return 0;
    throwReadError();
}

} // namespace

std::size_t ReadStandardInput(std::span<char> buffer)
{
    static ConsoleReader console;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    return IsConsole(input) ? console.read(input, buffer) : readBytes(input, buffer);
}

} // namespace varnel::cli
