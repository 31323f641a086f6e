/*
 * Turns dynamic properties stored on a form's widgets into fonts, colours, sizes and resize
 * behaviour. A first pass over the form and its descendants sets each widget's look and automatic
 * size; a second gives every container that has a designSize an AnchorKeeper, which records its
 * direct children's geometry and places them again on each resize. The passes must run in that
 * order, since the recorded geometry has to include the automatic sizes. A separate helper matches
 * a key press against a caption's access letter.
 */
#include "ui/formsupport.h"

#include "ui/fonts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace varnel {
namespace {

struct Anchors
{
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};

// Names must match exactly, with no spaces around the commas. Empty text gives four false edges,
// not the struct's defaults.
Anchors parseAnchors(const QString& text)
{
    const QStringList edges = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    auto has = [&](const char* edge) { return edges.contains(QLatin1String(edge)); };
    return {has("left"), has("top"), has("right"), has("bottom")};
}

// One axis of an anchored control: its start and length in a container of the given size.
std::pair<int, int> placeOnAxis(int start, int length, int designSpace, int space, bool nearEdge, bool farEdge)
{
    // With start 10, length 50 and designSpace 100 the far distance is 40. At space 160, both
    // edges give {10, 110}, the far edge alone {70, 50}, and otherwise {10, 50} stays. The clamp
    // stops a small container from producing a negative length.
    const int farDistance = designSpace - (start + length);
    if (nearEdge && farEdge)
        return {start, std::max(0, space - start - farDistance)};
    if (farEdge)
        return {space - farDistance - length, length};
    return {start, length};
}

/// Keeps the anchored and aligned children of one container in place as it is resized.
class AnchorKeeper : public QObject
{
public:
    // The container owns the keeper as its QObject parent, so both end together.
    AnchorKeeper(QWidget* container, QSize designSize) : QObject(container), designSize_(designSize)
    {
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString anchors = child->property("anchors").toString();
            const QString align = child->property("align").toString();
            if (!anchors.isEmpty() || !align.isEmpty())
                controls_.push_back({child, child->geometry(), parseAnchors(anchors), align});
        }
        container->installEventFilter(this);
        // The container may already differ from its design size, so the children are placed once
        // without waiting for a resize.
        place(container->size());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            place(static_cast<QWidget*>(watched)->size());
        // Returning false lets the container handle the event itself too.
        return false;
    }

private:
    struct Control
    {
        // Becomes null when the child is deleted, and place() then skips it.
        QPointer<QWidget> widget;
        QRect designGeometry;
        Anchors anchors;
        QString align;
    };

    void place(QSize size) const
    {
        for (const Control& control : controls_) {
            if (control.widget)
                control.widget->setGeometry(geometryIn(control, size));
        }
    }

    // An align value recognised here overrides the anchors.
    QRect geometryIn(const Control& control, QSize size) const
    {
        const QRect& design = control.designGeometry;
        if (control.align == QLatin1String("top"))
            return {0, 0, size.width(), design.height()};
        if (control.align == QLatin1String("bottom"))
            return {0, size.height() - design.height(), size.width(), design.height()};
        if (control.align == QLatin1String("client"))
            return {QPoint(0, 0), size};
        const auto [x, width] = placeOnAxis(design.x(), design.width(), designSize_.width(), size.width(),
                                            control.anchors.left, control.anchors.right);
        const auto [y, height] = placeOnAxis(design.y(), design.height(), designSize_.height(), size.height(),
                                             control.anchors.top, control.anchors.bottom);
        return {x, y, width, height};
    }

    QSize designSize_;
    std::vector<Control> controls_;
};

void applyFont(QWidget* widget)
{
    const QVariant height = widget->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(height.toInt());
    widget->setFont(WithRealBoldFace(font));
}

void applyColours(QWidget* widget)
{
    const QString fontColor = widget->property("fontColor").toString();
    const QString color = widget->property("color").toString();
    if (fontColor.isEmpty() && color.isEmpty())
        return;
    QPalette palette = widget->palette();
    if (!fontColor.isEmpty()) {
        // Labels, buttons and text fields each take their text colour from a different role.
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, QColor(fontColor));
    }
    if (!color.isEmpty()) {
        palette.setColor(QPalette::Window, QColor(color));
        // A child widget does not paint its Window colour by itself unless this is set.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

} // namespace

void ApplyFormProperties(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : widgets) {
        applyFont(widget);
        applyColours(widget);
        if (widget->property("autoSize").toBool())
            widget->adjustSize();
    }
    // Runs after all fonts and automatic sizes are applied, because each keeper copies its
    // children's geometry when constructed.
    for (QWidget* widget : widgets) {
        const QVariant designSize = widget->property("designSize");
        if (designSize.isValid())
            new AnchorKeeper(widget, designSize.toSize());
    }
}

bool TypesAccessLetter(const QString& caption, const QKeyEvent& key)
{
    const QString typed = key.text();
    const qsizetype ampersand = caption.indexOf(QLatin1Char('&'));
    // For "&Next", typing "n" or "N" matches; a caption ending in "&" or a key that yields no text
    // does not.
    return (key.modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier && ampersand >= 0 &&
           ampersand + 1 < caption.size() && typed.size() == 1 &&
           caption.mid(ampersand + 1, 1).compare(typed, Qt::CaseInsensitive) == 0;
}

} // namespace varnel
