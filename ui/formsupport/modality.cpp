#include "ui/formsupport/modality.h"

#include <QApplication>
#include <QMenu>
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

// QMenu cannot refuse to open; it is closed as soon as it has.
void KeepMenusShutBehindModalWindows(QWidget& form)
{
    for (QMenu* menu : form.findChildren<QMenu*>()) {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&form, menu] {
            if (BlockedByModalWindow(form))
                QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
        });
    }
}

} // namespace varnel
