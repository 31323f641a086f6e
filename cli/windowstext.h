#pragma once

// What the Windows-only parts of varnel-match share: UTF-16, which Windows speaks, and consoles.

#include <windows.h>

#include <string>
#include <string_view>

namespace varnel::cli {

/// Whether the handle is a console (whose mode can be read, where a file's or a pipe's cannot).
bool IsConsole(HANDLE handle);

/// Conversions between the UTF-8 of the command and the UTF-16 of Windows; what is not well-formed becomes U+FFFD.
std::string Utf8FromUtf16(std::wstring_view text);
std::wstring Utf16FromUtf8(std::string_view bytes);

} // namespace varnel::cli
