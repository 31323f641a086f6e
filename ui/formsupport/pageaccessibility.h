#pragma once

// How the windows appear to assistive technology (screen readers, through AT-SPI on Linux), where Qt's own
// accessible interfaces fall short:
//  - a tab bar exposes only the tab of the page shown, and that tab switches to no other page;
//  - a plain container or a dialog lists its controls in reading order, top to bottom and then left to right,
//    not in the order they were stacked for painting;
//  - a dialog says whether it is modal.
//  - the application is named by the program's title, not by its id for the window system.

class QString;
class QWidget;

namespace varnel {

/// Puts the interfaces above in place of Qt's for the form and its controls. A form calls it before it
/// creates its controls, since Qt keeps the interface it first made for a control.
void InstallAccessibleInterfaces(QWidget& form);

/// What a screen reader says as a page appears: the summary is the page's name and the description of the
/// control that takes the focus. Set before the page is shown, since the focus moves with the page change and
/// a screen reader reads out at once what the focus event brings.
void SetPageSummary(QWidget& page, QWidget& focusTarget, const QString& summary);

} // namespace varnel
