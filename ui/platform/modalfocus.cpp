#include "ui/platform/modalfocus.h"

#include <QGuiApplication>
#include <QWindow>

namespace varnel::platform {
namespace {

// Every window but the modal window and its own (its menus, a box it opened) is blocked by it.
bool blockedBy(const QWindow& modal, const QWindow* window)
{
    for (; window; window = window->transientParent()) {
        if (window == &modal)
            return false;
    }
    return true;
}

} // namespace

void PassFocusToModalWindow(QWindow& focused)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (modal && modal->isVisible() && blockedBy(*modal, &focused))
        modal->requestActivate();
}

} // namespace varnel::platform
