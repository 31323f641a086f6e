/*
 * Switches wizard pages by sheet widget and sets timer intervals without needless restarts.
 */
#include "ui/pageflow.h"

#include <QTabWidget>
#include <QTimer>

namespace varnel {

void SetTabVisible(QTabWidget& pages, QWidget* sheet, bool visible)
{
    const int index = pages.indexOf(sheet);
    pages.setTabEnabled(index, visible);
    pages.setTabVisible(index, visible);
}

void SetActivePage(QTabWidget& pages, QWidget* sheet)
{
    pages.setCurrentWidget(sheet);
}

void SetTimerInterval(QTimer& timer, int milliseconds)
{
    // Setting the interval of a running timer restarts it, so repeating the same value would delay
    // its next timeout.
    if (timer.interval() != milliseconds)
        timer.setInterval(milliseconds);
}

} // namespace varnel
