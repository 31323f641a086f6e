#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace varnel {

/// Where a dialog goes when first shown over the main window: centred on it (halves truncated toward zero),
/// but never left of or above the desktop.
QPoint CentredOver(const QRect& mainWindowFrame, const QSize& dialogFrameSize, const QRect& desktop);

/// Places a dialog that is not mapped yet, at its final size, so that its frame stands centred over its owner
/// window's frame (CentredOver). Qt cannot place a frame that does not exist yet, so the dialog is placed by
/// its client area: the window manager is asked how thick the frame will be, or else it is taken to be as
/// thick as the owner's.
void PlaceCentredOver(QWidget& dialog, const QWidget& owner);

} // namespace varnel
