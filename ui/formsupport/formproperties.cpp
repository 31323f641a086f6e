#include "ui/formsupport/formproperties.h"

#include "ui/formsupport/palette.h"
#include "ui/widgets/picture/formpicture.h"
#include "ui/widgets/picture/picturebox.h"
#include "varnel/picturenames.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextLayout>
#include <QVariant>
#include <QWidget>
#include <QtMath>

#include <map>
#include <stdexcept>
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

Anchors parseAnchors(const QString& text)
{
    const QStringList edges = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    auto has = [&](const char* edge) { return edges.contains(QLatin1String(edge)); };
    return {has("left"), has("top"), has("right"), has("bottom")};
}

// One axis of an anchored control: its start and length in a container of the given size.
std::pair<int, int> placeOnAxis(int start, int length, int designSpace, int space, bool nearEdge, bool farEdge)
{
    const int farDistance = designSpace - (start + length);
    if (nearEdge && farEdge)
        return {start, std::max(0, space - start - farDistance)};
    if (farEdge)
        return {space - farDistance - length, length};
    return {start, length};
}

QLabel* wrappedLabelSizedToText(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    return label && label->wordWrap() && label->property("autoSize").toBool() ? label : nullptr;
}

// How far below the top of the label its line of text has its baseline: the font's ascent, or more where letters
// that the font lacks come from a fallback font whose ascent is larger (Noto Sans CJK's, for Chinese), since Qt
// sets the line's baseline by the largest ascent of the fonts drawing it.
int baselineOf(const QLabel& label)
{
    QTextLayout layout(label.text(), label.font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? qMax(label.fontMetrics().ascent(), qCeil(line.ascent())) : label.fontMetrics().ascent();
}

// A line of text as drawn at the top left: the font's line, and wherever bold strokes or deep descenders
// reach beyond it.
QSize lineExtent(const QLabel& label)
{
    const QRect ink = label.fontMetrics().boundingRect(label.text());
    return label.sizeHint().expandedTo(QSize(ink.right() + 1, baselineOf(label) + ink.bottom() + 1));
}

// A line of fixed size at the top of its label keeps its size unless the ink of its text reaches below it: a
// descender in a font whose lines sit lower than Tahoma's ("y" and "ą" in Noto Sans).
void growDownToInk(QLabel& label)
{
    const int inkBottom = baselineOf(label) + label.fontMetrics().boundingRect(label.text()).bottom() + 1;
    if (inkBottom > label.height())
        label.resize(label.width(), inkBottom);
}

// The height wrapped text needs at a width: its lines, and the ink of its letters where it reaches below the last
// line, as the tails of Persian ی and ر reach below a line of Noto Sans.
int wrappedHeight(const QLabel& label, int width)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption wrapped;
    wrapped.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapped);
    layout.beginLayout();
    qreal lastBaseline = 0;
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lastBaseline = top + line.ascent();
        top += line.height();
    }
    layout.endLayout();
    const int inkBottom = qCeil(lastBaseline) + label.fontMetrics().tightBoundingRect(label.text()).bottom() + 1;
    return qMax(label.heightForWidth(width), inkBottom);
}

// One line takes the size it needs; wrapped lines keep the width and take the height they need.
void sizeToText(QWidget* widget)
{
    if (QLabel* label = wrappedLabelSizedToText(widget))
        label->resize(label->width(), wrappedHeight(*label, label->width()));
    else if (auto* line = qobject_cast<QLabel*>(widget))
        line->resize(lineExtent(*line));
    else
        widget->adjustSize();
}

/// Keeps the children of one container in place as it is resized, by their anchors and alignment, and
/// mirrored about the container's vertical centre line when it lays out right to left.
class AnchorKeeper : public QObject
{
public:
    AnchorKeeper(QWidget* container, QSize designSize)
        : QObject(container), container_(container), designSize_(designSize)
    {
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            controls_.push_back({child, child->geometry(), parseAnchors(child->property("anchors").toString()),
                                 child->property("align").toString(), wrappedLabelSizedToText(child)});
        }
        container->installEventFilter(this);
        place(container->size());
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)
            place(container_->size());
        return false;
    }

private:
    struct Control
    {
        QPointer<QWidget> widget;
        QRect designGeometry;
        Anchors anchors;
        QString align;
        QLabel* wrappedLabelSizedToText;
    };

    void place(QSize size) const
    {
        for (const Control& control : controls_) {
            if (!control.widget)
                continue;
            QRect geometry = geometryIn(control, size);
            if (control.wrappedLabelSizedToText)
                geometry.setHeight(wrappedHeight(*control.wrappedLabelSizedToText, geometry.width()));
            // Qt mirrors what layouts place, but not a child's own geometry.
            if (container_->layoutDirection() == Qt::RightToLeft)
                geometry.moveLeft(size.width() - geometry.x() - geometry.width());
            control.widget->setGeometry(geometry);
        }
    }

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

    QWidget* container_;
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
    widget->setFont(font);
}

void applyProperties(QWidget* container);

// A line marked wrapsAtEdge (the margin it keeps from the form's right edge) that runs past that margin, as a
// translation can in a font wider than the one the form was laid out for, wraps there instead; a control marked
// below (the name of a control above it) keeps its distance below that one as it grows. In design coordinates,
// which the form's anchors mirror for a language written right to left.
void wrapLinesAtTheEdge(QWidget& container, int designWidth)
{
    const auto controls = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::map<QWidget*, int> grown;
    for (QWidget* control : controls) {
        const QString above = control->property("below").toString();
        if (auto* upper = container.findChild<QWidget*>(above, Qt::FindDirectChildrenOnly); upper && grown[upper])
            control->move(control->x(), control->y() + grown[upper]);
        auto* line = qobject_cast<QLabel*>(control);
        const QVariant margin = control->property("wrapsAtEdge");
        if (!line || !margin.isValid())
            continue;
        const int room = designWidth - margin.toInt() - line->x();
        if (line->width() <= room)
            continue;
        line->setWordWrap(true);
        const int height = wrappedHeight(*line, room);
        grown[line] = height - line->height();
        line->resize(room, height);
    }
}

/// Applies a page's properties as it is first shown, once it has its size.
class FirstShowing : public QObject
{
public:
    explicit FirstShowing(QWidget* page) : QObject(page) { page->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            applyProperties(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

// The controls of a container, and of the controls within them, in the order findChildren() gives. A page
// within it (a container of its own designSize) is left out and set to wait for its first showing.
void collectControls(QWidget* container, QList<QWidget*>& controls)
{
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->property("designSize").isValid()) {
            new FirstShowing(child);
            continue;
        }
        controls << child;
        collectControls(child, controls);
    }
}

// Sizing a label to its text loads its font at that size, a few million instructions each, mostly in
// fontconfig: start-up loads only what the page shown first draws.
void applyProperties(QWidget* container)
{
    QList<QWidget*> widgets{container};
    collectControls(container, widgets);
    for (QWidget* widget : widgets) {
        applyFont(widget);
        ApplyColourProperties(*widget);
        if (widget->property("autoSize").toBool())
            sizeToText(widget);
        else if (auto* line = qobject_cast<QLabel*>(widget);
                 line && !line->wordWrap() && (line->alignment() & Qt::AlignTop))
            growDownToInk(*line);
    }
    const QVariant designSize = container->property("designSize");
    if (designSize.isValid()) {
        wrapLinesAtTheEdge(*container, designSize.toSize().width());
        new AnchorKeeper(container, designSize.toSize());
    }
}

QString pictureResource(const QString& name)
{
    return QLatin1String(PictureFolder.data(), static_cast<qsizetype>(PictureFolder.size())) + name +
           QStringLiteral(".jpg");
}

} // namespace

void ApplyFormProperties(QWidget* form)
{
    KeepLightPalette(*form);
    applyProperties(form);
}

void InsetPagesToDesignSize(QTabWidget& pages)
{
    auto* pageArea = pages.findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pageArea || pages.count() == 0)
        return;
    const QSize spare =
        (pageArea->contentsRect().size() - pages.widget(0)->property("designSize").toSize()).expandedTo(QSize(0, 0));
    // As the forms' tab frame does: the same inset left, right and at the bottom, the rest under the tabs.
    const int side = spare.width() / 2;
    const int bottom = std::min(side, spare.height());
    pageArea->setContentsMargins(side, spare.height() - bottom, spare.width() - side, bottom);
}

void LoadFormPictures(QWidget& form)
{
    for (PictureBox* control : form.findChildren<PictureBox*>()) {
        const QString name = control->property("picture").toString();
        if (name.isEmpty())
            throw std::logic_error(
                QStringLiteral("The picture control %1 names no picture").arg(control->objectName()).toStdString());
        loadFormPicture(*control, pictureResource(name));
    }
}

} // namespace varnel
