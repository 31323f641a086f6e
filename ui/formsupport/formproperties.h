#pragma once

// Form properties that Qt Designer has no field for, stored in the .ui files as dynamic properties and
// applied once after setupUi, those on a page (a container with a designSize) as the page is first shown:
//   fontHeight  int     character height in pixels (the font's pixel size)
//   fontColor   string  text colour, any name QColor knows ("red", "#0000ff")
//   autoSize    bool    the control takes the size its text needs in its font; a word-wrapped label keeps
//                       its width and takes the height of its lines, also when anchors widen it
//   color       string  background colour
//   anchors     string  edges the control keeps its distance to: any of "left,top,right,bottom"
//   align       string  "top", "bottom" or "client": the control spans its parent's width (or whole area)
//   designSize  QSize   on a container: its size as designed, from which the anchors' distances are taken
// and one that LoadFormPictures reads as the form is created:
//   picture     string  on a picture control: the name of its picture (varnel::PictureNames)

class QTabWidget;
class QWidget;

namespace varnel {

/// Applies the properties above to the form and every control on it, keeps anchored and aligned controls in
/// place whenever their container is resized, and keeps the form in a light palette, which its white pages
/// and their own text colours need whatever the desktop's palette.
void ApplyFormProperties(QWidget* form);

/// Insets a tab widget's pages so that, at the tab widget's present size, each has the size it was designed
/// at (designSize); the insets stay as the tab widget is resized. A Qt style's tab frame is thinner than the
/// one the forms were designed around. Call it once the window is laid out at its designed size.
void InsetPagesToDesignSize(QTabWidget& pages);

/// Gives each picture control of the form the picture its property picture names, reading the headers only.
/// Throws as loadFormPicture does, and std::logic_error for a picture control that names no picture.
void LoadFormPictures(QWidget& form);

} // namespace varnel
