#pragma once

// How the windows appear to assistive technology (screen readers, through AT-SPI on Linux), where Qt's own
// accessible interfaces fall short:
//  - a tab bar exposes only the tab of the page shown, and that tab switches to no other page;
//  - a plain container or a dialog lists its controls in reading order, top to bottom and then left to right,
//    not in the order they were stacked for painting;
//  - a combo box keeps the name its label gives it, and its text is its value;
//  - a dialog says whether it is modal.
//  - the application is named by the program's title, not by its id for the window system.

class QString;
class QWidget;

namespace varnel {

/// Puts the interfaces above in place of Qt's, once per process. A window calls it before it creates its
/// controls, since Qt keeps the interface it first made for a control.
void InstallAccessibleInterfaces();

/// What a screen reader says as a page appears: the summary is the page's name and the description of the
/// control that takes the focus. Set before the page is shown, since the focus moves with the page change and
/// a screen reader reads out at once what the focus event brings.
void SetPageSummary(QWidget& page, QWidget& focusTarget, const QString& summary);

/// Shows or hides a control for the eye only: it stays in place, shown, for assistive technology, which is told
/// nothing of the change.
void SetPainted(QWidget& control, bool painted);
bool IsPainted(const QWidget& control);

} // namespace varnel
