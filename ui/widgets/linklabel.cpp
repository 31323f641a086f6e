#include "ui/widgets/linklabel.h"

#include "ui/widgets/support/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace varnel {
namespace {

class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && accessibleName().isEmpty())
            return static_cast<LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<LinkLabel*>(widget())->clicked();
    }

private:
    QString accessibleName() const { return widget()->accessibleName(); }
};

QAccessibleInterface* accessibleLinkFactory(const QString&, QObject* object)
{
    auto* link = qobject_cast<LinkLabel*>(object);
    return link ? new AccessibleLink(link) : nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    InstallAccessibleFactoryOnce<accessibleLinkFactory>();
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

// The second click of a double-click is a double-click, not another click. (QWidget's default handler
// treats it as a press.)
void LinkLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    pressed_ = false;
}

// A click is a press and a release of the left button over the label, as for a button.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace varnel
