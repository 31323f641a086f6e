#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace varnel {

/// Where a window's frame goes when centred over an area (a dialog's owner window, or the main window's screen):
/// the area's left and top edges plus half the difference of the sizes (each half truncated toward zero), but never
/// left of or above the bounds, so that the title bar stays within reach.
QPoint CentredOver(const QRect& area, const QSize& frameSize, const QRect& bounds);

/// The geometry to give a window by its client area so that its frame, of the thickness given, stands centred over
/// the area within the bounds (CentredOver).
QRect CentredClientGeometry(const QSize& clientSize, const QMargins& frame, const QRect& area, const QRect& bounds);

/// Places a window that is not mapped yet, at its final size, so that its frame stands centred on its screen's
/// available area, or at that area's left or top edge where it is larger. Qt cannot place a frame that does not
/// exist yet, so the window is placed by its client area: the window manager is asked how thick the frame will be.
/// One that cannot tell before it maps the window (KWin 5.27 lists no _NET_REQUEST_FRAME_EXTENTS) would frame it
/// half its title bar too low: the window is centred again once that window manager has framed it.
void PlaceCentredOnScreen(QWidget& window);

/// Places a dialog that is not mapped yet, at its final size, so that its frame stands centred over its owner
/// window's frame, never left of or above the desktop. As above, by its client area: the window manager is asked
/// how thick the frame will be, or else it is taken to be as thick as the owner's.
void PlaceCentredOver(QWidget& dialog, const QWidget& owner);

} // namespace varnel
