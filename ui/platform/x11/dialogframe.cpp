#include "ui/platform/dialogframe.h"

#include "ui/platform/x11/xcbproperties.h"

#include <QWidget>

#include <array>

namespace varnel::platform {

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr uint32_t FunctionsGiven = 1 << 0;
constexpr uint32_t DecorationsGiven = 1 << 1;
constexpr uint32_t FunctionMove = 1 << 2;
constexpr uint32_t FunctionClose = 1 << 5;
constexpr uint32_t DecorationBorder = 1 << 1;
constexpr uint32_t DecorationTitle = 1 << 3;
constexpr uint32_t DecorationMenu = 1 << 4;

} // namespace

// Qt 6.4 writes a dialog's _MOTIF_WM_HINTS with its decorations only and leaves the functions to the window
// manager: openbox and KWin then offer minimising a modal dialog, openbox maximising it too (measured with
// _NET_WM_ALLOWED_ACTIONS). Qt writes the property again only when the window's flags change.
void AskForDialogFrame(QWidget& dialog)
{
    xcb_connection_t* connection = x11::qtConnection();
    if (!connection)
        return;
    const bool closeBox = dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint);
    const std::array<uint32_t, 5> hints{FunctionsGiven | DecorationsGiven,
                                        FunctionMove | (closeBox ? FunctionClose : 0),
                                        DecorationBorder | DecorationTitle | DecorationMenu, 0, 0};
    const xcb_atom_t motifHints = x11::atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(dialog.winId()), motifHints,
                        motifHints, 32, uint32_t(hints.size()), hints.data());
    xcb_flush(connection);
}

} // namespace varnel::platform
