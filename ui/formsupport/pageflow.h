#pragma once

// Page changes of a wizard held in a tab widget that shows only its current page's tab.

class QTabWidget;
class QWidget;

namespace varnel {

/// Shows or removes a sheet's tab. Removing the current tab shows its neighbour, or no page when it was the
/// last one; adding a tab while none is shown shows its sheet. A removed tab is also disabled, because Qt
/// otherwise still switches to it on Ctrl+Tab, Ctrl+Shift+Tab, the arrow keys and the mouse wheel.
void SetTabVisible(QTabWidget& pages, QWidget* sheet, bool visible);

/// Shows the sheet, whose tab must be visible.
void SetActivePage(QTabWidget& pages, QWidget* sheet);

} // namespace varnel
