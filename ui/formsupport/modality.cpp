#include "ui/formsupport/modality.h"

#include <QApplication>
#include <QWidget>

namespace varnel {

// Qt keeps the modal windows shown on a stack from the moment each is shown, whichever window the window
// manager has activated.
bool BlockedByModalWindow(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != widget.window();
}

bool TakesInput(const QWidget& control)
{
    return control.isVisible() && control.isEnabled() && !BlockedByModalWindow(control);
}

} // namespace varnel
