/*
 * Addresses pages by their sheet widget, looked up at each call, so no tab index is kept that
 * could go stale.
 */
#include "ui/formsupport/pageflow.h"

#include <QTabWidget>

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

} // namespace varnel
