#pragma once

// How the windows appear to assistive technology (screen readers, through AT-SPI on Linux), where Qt's own
// accessible interfaces fall short:
//  - a tab bar exposes only the tab of the page shown, and that tab switches to no other page;
//  - a plain container or a dialog lists its controls in reading order, top to bottom and then left to right,
//    not in the order they were stacked for painting;
//  - a wizard's page is a page named by its tab, which a screen reader names as the focus enters it, and a page
//    that shows is read afresh, where Qt never tells that its controls became visible;
//  - a dialog says whether it is modal;
//  - the application is named by the program's title, not by its id for the window system;
//  - a menu command is named as its caption is read (below);
//  - an item view's inner widgets stay out of the tree, where its interface does not list them.

class QString;
class QWidget;

namespace varnel {

/// Puts the interfaces above in place of Qt's for the form and its controls. A form calls it before it
/// creates its controls, since Qt keeps the interface it first made for a control.
void InstallAccessibleInterfaces(QWidget& form);

/// What a screen reader says as a page appears: the summary labels the control that takes the focus, and is read
/// with it. Set before the page is shown, since the focus moves with the page change and a screen reader reads
/// out at once what the focus event brings.
void SetPageSummary(QWidget& page, QWidget& focusTarget, const QString& summary);

/// A text as a screen reader should read it: without the ellipsis that ends a caption (read as "dot dot dot"),
/// the copyright sign (read as a word beside the word itself) and double quotation marks (read as words).
QString SpokenText(const QString& shown);

/// Names the form's buttons and labels by their captions as SpokenText reads them, where that differs from the
/// caption; a control named in its form keeps its name. A form calls it once its captions are set.
void NameControlsAsRead(QWidget& form);

/// Tells a screen reader what to do where a key does nothing (Escape in a window that only a button closes): the
/// hint shows as a notification of the window, which a screen reader reads out at once.
void TellWhatToDoInstead(QWidget& window, const QString& hint);

} // namespace varnel
