#include "ui/formsupport/modality.h"

#include "ui/platform/blockedwindow.h"
#include "ui/platform/maximisedsize.h"
#include "ui/platform/modalfocus.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <utility>

namespace varnel {
namespace {

// Watches every modal window that is shown for the window system's changing its state: a minimised one, or one
// left unmapped, is shown again once another of the program's windows becomes the focus window; a maximised one
// may grow.
class ModalWindowStates : public QObject
{
public:
    explicit ModalWindowStates(QApplication& application) : QObject(&application)
    {
        application.installEventFilter(this);
        connect(&application, &QGuiApplication::focusWindowChanged, this, &ModalWindowStates::focusMoved);
        platform::WhenUserTurnsToBlockedWindow(*this, [this] { turnedToBlockedWindow(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            watch(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    // The widget owns its native window, so the connection ends with the widget at the latest.
    void watch(QWidget& widget)
    {
        if (!widget.isWindow() || !widget.isModal())
            return;
        QWindow* window = widget.windowHandle();
        if (!window || window->property(watchedProperty).toBool())
            return;
        window->setProperty(watchedProperty, true);
        connect(window, &QWindow::windowStateChanged, this,
                [this, window, &widget](Qt::WindowState state) { stateChanged(*window, widget, state); });
    }

    // Qt's Wayland platform reports the minimised state only for the moment it asks for it: the protocol has no
    // way back. The window is remembered, not its state.
    void stateChanged(QWindow& window, const QWidget& widget, Qt::WindowState state)
    {
        if (state == Qt::WindowMinimized)
            minimised_ = &window;
        platform::FitMaximumSizeToState(window, widget.maximumSize(), state);
    }

    void focusMoved(QWindow* focused)
    {
        if (!focused)
            return;
        if (focused == QGuiApplication::modalWindow()) {
            minimised_ = nullptr;
        } else {
            turnedToBlockedWindow();
            platform::PassFocusToModalWindow(*focused);
        }
    }

    // A modal window that the window system left unmapped while its loop runs (withdrawn by the window manager, or
    // never mapped: seen under openbox amid a storm of moves, tiny resizes and minimising around the exit question)
    // is looked at again once a mapping in progress would have shown it.
    void turnedToBlockedWindow()
    {
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal)
            return;
        if (std::exchange(minimised_, nullptr) == modal) {
            bringBack(*modal);
        } else if (!modal->isExposed()) {
            QTimer::singleShot(MappingTime, this, [modal = QPointer<QWindow>(modal)] {
                if (modal && modal == QGuiApplication::modalWindow() && !modal->isExposed())
                    bringBack(*modal);
            });
        }
    }

    // Shown anew through its QWindow where the window system needs that, which leaves a dialog's own loop running
    // where QDialog::hide would end it; a window system that can un-minimise takes the state back first.
    static void bringBack(QWindow& window)
    {
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
        platform::ShowUnmappedWindow(window);
        window.requestActivate();
    }

    static constexpr const char* watchedProperty = "varnelStatesWatched";
    static constexpr std::chrono::milliseconds MappingTime{300};
    QPointer<QWindow> minimised_;
};

} // namespace

void WatchModalWindowStates(QApplication& application)
{
    new ModalWindowStates(application);
}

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
