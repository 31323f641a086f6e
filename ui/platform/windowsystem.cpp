#include "ui/platform/windowsystem.h"

#include <QByteArray>
#include <QList>

namespace varnel::platform {
namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";

bool& platformChosen()
{
    static bool chosen = false;
    return chosen;
}

// XDG_CURRENT_DESKTOP is a list: "GNOME", "ubuntu:GNOME", "GNOME-Classic:GNOME".
bool onGnome()
{
    return qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME");
}

// As Qt 6.4 tells a Wayland session when it picks its plugin.
bool onWayland()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

} // namespace

void ChooseWindowSystem()
{
    if (!qEnvironmentVariableIsEmpty(PlatformVariable) || qEnvironmentVariableIsEmpty("DISPLAY") || !onGnome() ||
        !onWayland())
        return;
    qputenv(PlatformVariable, "xcb;wayland");
    platformChosen() = true;
}

void WindowSystemChosen()
{
    if (platformChosen())
        qunsetenv(PlatformVariable);
    platformChosen() = false;
}

} // namespace varnel::platform
