#pragma once

// While a modal window is shown, nothing else of the program takes input. Qt blocks the keyboard, the mouse and
// the window manager's close for the windows behind it, but not assistive technology: through the accessibility
// bus a button is still pressed, a menu command still triggered and a field still written. Every control's
// handler and every write through the bus goes through the rule below.

#include <QObject>

#include <utility>

class QApplication;
class QWidget;

namespace varnel {

/// Whether a modal window other than the widget's own window is shown.
bool BlockedByModalWindow(const QWidget& widget);

/// Whether a control takes input now: it is shown, enabled and not blocked by a modal window.
bool TakesInput(const QWidget& control);

/// Closes any menu of the form that opens while the form is blocked by a modal window: through the accessibility
/// bus the menu bar still opens its menus, and an open menu takes the keyboard and the mouse.
void KeepMenusShutBehindModalWindows(QWidget& form);

/// Keeps modal windows usable whatever the window system does with them; Qt's own title bar on Wayland offers
/// minimise and maximise boxes on every window. A minimised one, or one that the window system left unmapped,
/// comes back as soon as the user turns to a window it blocks (behind it nothing takes input, so the program would look
/// hung; on Wayland a program cannot un-minimise a window, only show it anew); a fixed-size one that is maximised may
/// grow while it is.
void WatchModalWindowStates(QApplication& application);

/// Connects a control's signal to a handler of its form that runs only while the form is not blocked by a
/// modal window. A queued handler is checked as it runs, when a modal window may have opened in between.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectHandler(const Sender* control, Signal signal, QWidget* form, Handler handler,
                                       Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(
        control, signal, form,
        [form, handler = std::move(handler)] {
            if (!BlockedByModalWindow(*form))
                handler();
        },
        type);
}

} // namespace varnel
