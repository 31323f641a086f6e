/*
 * Wraps the Windows calls for telling consoles apart and for converting between UTF-8 and UTF-16.
 */
#include "cli/windowstext.h"

namespace varnel::cli {

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

std::string Utf8FromUtf16(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    // Without an output buffer the call only returns the size needed, and the second call fills
    // it. The length is explicit, so no terminator is needed or counted.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring Utf16FromUtf8(std::string_view bytes)
{
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), size);
    return text;
}

} // namespace varnel::cli
