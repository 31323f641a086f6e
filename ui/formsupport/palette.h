#pragma once

class QWidget;

namespace varnel {

/// Gives the control its own colours from its form properties: "fontColor" for its text, "color" for its
/// background.
void ApplyColourProperties(QWidget& control);

/// Keeps a form in a light palette whatever the desktop's, also after the desktop's palette changes: the
/// forms are white and set their own text colours, so a dark palette would leave dark text on dark fields,
/// buttons and menus. The desktop's palette is kept when it is light; otherwise the style's own standard
/// palette stands in. The form's menus, which are windows of their own, take it too; message boxes follow
/// the desktop.
void KeepLightPalette(QWidget& form);

} // namespace varnel
