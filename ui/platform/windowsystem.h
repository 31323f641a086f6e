#pragma once

namespace varnel::platform {

/// Chooses Qt's platform plugin where Qt's own choice looks worse to the user; to be called just before the
/// application object is made. On GNOME on Wayland, Qt 6.4 would take Wayland: there mutter learns nothing of
/// a dialog's parent and modality (Qt sends no gtk-shell set_modal), so the About dialog opens at the screen's
/// corner and every box where the compositor pleases, under Qt's own grey title bar with minimise and
/// maximise boxes. Through XWayland, mutter draws GNOME's own frames with a close box only and the dialogs are
/// placed over the main window, as sharp at an integer scale (GNOME gives X11 programs its scale as Xft.dpi).
/// Wayland stays the fallback where XWayland is not there, and QT_QPA_PLATFORM, when set, always wins.
void ChooseWindowSystem();

/// Once the application object exists: the environment as it was before ChooseWindowSystem, so that the
/// programs the game starts (the browser) make their own choice.
void WindowSystemChosen();

} // namespace varnel::platform
