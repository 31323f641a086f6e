#pragma once

class QWindow;

namespace varnel::platform {

/// To be called whenever the window system gives the focus to one of the program's windows: where a modal window
/// blocks that window, the modal window asks for the focus instead. On Wayland the compositor learns nothing of Qt's
/// modality (Qt 6.4 sends a dialog's parent, never that it is modal), so it gives the focus to the blocked window
/// when the user clicks it or turns to it with Alt+Tab or the task bar, and KWin 5.27 gives it the focus when the
/// modal window is minimised through KWin's frame, which leaves the dialog minimised with no way back (on X11 KWin
/// minimises and restores a modal dialog together with its main window). Qt asks through xdg-activation with a
/// token of the focused window, which KWin grants because that window is the active one; KWin then activates the
/// modal window, and un-minimises it. Qt's X11 platform passes such a focus on to the modal window itself, so
/// there a blocked window never becomes the focus window.
void PassFocusToModalWindow(QWindow& focused);

} // namespace varnel::platform
