#pragma once

class QWidget;

namespace varnel::platform {

/// Asks the window manager for a dialog's frame: a title bar with a close box when the dialog has
/// Qt::WindowCloseButtonHint, no minimise or maximise box, no sizing. To be called before the dialog is
/// shown; on X11 it creates the dialog's native window.
void AskForDialogFrame(QWidget& dialog);

} // namespace varnel::platform
