#pragma once

// Form properties that Qt Designer has no field for, stored in the .ui files as dynamic properties and
// applied once after setupUi:
//   fontHeight  int     character height in pixels (the font's pixel size)
//   fontColor   string  text colour, any name QColor knows ("red", "#0000ff")
//   autoSize    bool    the control takes the size its text needs in its font
//   color       string  background colour
//   anchors     string  edges the control keeps its distance to: any of "left,top,right,bottom"
//   align       string  "top", "bottom" or "client": the control spans its parent's width (or whole area)
//   designSize  QSize   on a container: its size as designed, from which the anchors' distances are taken

class QKeyEvent;
class QString;
class QWidget;

namespace varnel {

/// Applies the properties above to the form and every control on it, and keeps anchored and aligned
/// controls in place whenever their container is resized.
void ApplyFormProperties(QWidget* form);

/// True when the key, pressed alone or with Shift, types the caption's access letter (the one after "&").
bool TypesAccessLetter(const QString& caption, const QKeyEvent& key);

} // namespace varnel
