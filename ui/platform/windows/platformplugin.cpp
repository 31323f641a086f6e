#include "ui/platform/platformplugin.h"

#include "varnel/product.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>

// Without its platform plugin, Qt 6.4 shows its own box, headed by the executable's name and worded for
// developers ("no Qt platform plugin could be initialized... Reinstalling the application may fix this
// problem"), before its fatal message; a user is better told by the program itself what to do.

namespace varnel::platform {
namespace {

constexpr std::wstring_view PluginPath = L"platforms\\qwindows.dll";
// What setup installs beside the programs, and the zip does not hold.
constexpr std::wstring_view UninstallerName = L"uninstall.exe";

constexpr const char* TextContext = "DamagedInstallation";
constexpr const char* InstalledText =
    QT_TRANSLATE_NOOP("DamagedInstallation", "%1 cannot start because its installation is incomplete: a part of it "
                                             "is missing or damaged (%2).\n\nRun its setup again to repair it.");
constexpr const char* UnpackedText = QT_TRANSLATE_NOOP(
    "DamagedInstallation", "%1 cannot start because its folder is incomplete: a part of it is missing or damaged "
                           "(%2).\n\nUnpack its zip file again, with all its folders, to repair it.");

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

bool installedBySetup(const std::wstring& folder)
{
    return GetFileAttributesW((folder + std::wstring(UninstallerName)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The box in the user's language, with the program's translations, which the application object has not
// installed yet: the box comes before it.
void showDamagedInstallation(const std::wstring& folder)
{
    QTranslator translator;
    const bool translated =
        translator.load(QLocale::system(), QStringLiteral("varnel"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    const char* source = installedBySetup(folder) ? InstalledText : UnpackedText;
    QString text = translator.translate(TextContext, source);
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    text = text.arg(QString::fromUtf8(ProductName), QString::fromStdWString(std::wstring(PluginPath)));
    const bool rightToLeft = translated && QLocale(translator.language()).textDirection() == Qt::RightToLeft;
    const QString title = QString::fromUtf8(ProductTitle);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | MB_ICONERROR | (rightToLeft ? MB_RTLREADING | MB_RIGHT : 0));
}

} // namespace

void ExitUnlessPlatformPluginLoads(int exitCode)
{
    const std::wstring folder = programFolder();
    const std::wstring plugin = folder + std::wstring(PluginPath);
    // Left loaded: Qt loads it next.
    if (LoadLibraryExW(plugin.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))
        return;
    showDamagedInstallation(folder);
    std::exit(exitCode);
}

} // namespace varnel::platform
