#include "ui/platform/windows/platformplugin.h"

#include "varnel/product.h"

#include <QString>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>

// Without its platform plugin, Qt 6.4 shows its own box, headed by the executable's name and worded for
// developers ("no Qt platform plugin could be initialized... Reinstalling the application may fix this
// problem"), before its fatal message; a user is better told by the program itself what to do.

namespace varnel::platform::windows {
namespace {

constexpr std::wstring_view PluginPath = L"platforms\\qwindows.dll";

// The folder of the program, where Qt looks for its plugins first; with its closing backslash.
std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

} // namespace

void ExitUnlessPlatformPluginLoads(int exitCode)
{
    const std::wstring plugin = programFolder() + std::wstring(PluginPath);
    // Left loaded: Qt loads it next.
    if (LoadLibraryExW(plugin.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))
        return;
    const QString text = QString::fromUtf8(ProductName.data(), static_cast<qsizetype>(ProductName.size())) +
                         QStringLiteral(" cannot start because its installation is incomplete: a part of it is "
                                        "missing or damaged (%1).\n\nRun its setup again to repair it.")
                             .arg(QString::fromStdWString(std::wstring(PluginPath)));
    const QString title = QString::fromUtf8(ProductTitle.data(), static_cast<qsizetype>(ProductTitle.size()));
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()), MB_OK | MB_ICONERROR);
    std::exit(exitCode);
}

} // namespace varnel::platform::windows
