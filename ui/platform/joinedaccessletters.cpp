#include "ui/platform/joinedaccessletters.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QString>
#include <QStyleOptionMenuItem>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <optional>

namespace varnel::platform {
namespace {

// A one-line caption with an access letter that shaping may join to its neighbours: it has letters of a joining
// script (Arabic, Syriac, N'Ko, ...) or marks, which shaping places on the letter before them.
struct JoinedCaption
{
    QString unmarked; // without the mark of the access letter; "&&" stays, for Qt to show as "&"
    QString shown;
    qsizetype letter; // in the text shown
};

std::optional<JoinedCaption> joinedCaption(const QString& caption, ShownCaption shownCaption)
{
    qsizetype shown = 0;
    for (qsizetype i = 0; i < caption.size(); ++i, ++shown) {
        if (caption[i] == u'&' && ++i < caption.size() && caption[i] != u'&') {
            JoinedCaption joined{QString(caption).remove(i - 1, 1), shownCaption(caption), shown};
            const bool joins = std::any_of(joined.shown.begin(), joined.shown.end(),
                                           [](QChar c) { return c.joiningType() != QChar::Joining_None; });
            if (!joins || joined.shown.contains(u'\n'))
                return std::nullopt;
            return joined;
        }
    }
    return std::nullopt;
}

constexpr QRect Everywhere{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};

// Draws a caption, given without its access mark, with a font given: the style's own drawing of a control or
// of its text.
using CaptionDrawing = std::function<void(QPainter&, const QFont&)>;

// The columns that the underline of an underlined font covers where `draw` puts the caption in the area: drawn
// with and without it on a scratch image, the two differ there alone.
QRect underlineColumns(const QRect& area, const QPainter& painter, const QFont& font, const CaptionDrawing& draw)
{
    QFont underlined = font;
    underlined.setUnderline(true);
    QImage shots[2];
    for (int underline : {0, 1}) {
        shots[underline] = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        shots[underline].fill(Qt::transparent);
        QPainter scratch(&shots[underline]);
        scratch.setLayoutDirection(painter.layoutDirection());
        scratch.setFont(painter.font());
        scratch.translate(-area.topLeft());
        draw(scratch, underline ? underlined : font);
    }
    int left = area.width();
    int right = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (shots[0].pixel(x, y) != shots[1].pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
    }
    return QRect(area.left() + left, Everywhere.top(), std::max(0, right - left), Everywhere.height());
}

// The columns of the access letter in the joined word, whose underline covers the columns given.
QRect letterColumns(const QRect& underline, const JoinedCaption& caption, const QFont& font,
                    Qt::LayoutDirection direction)
{
    QTextLayout layout(caption.shown, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine(); // the whole caption on one line, laid out by endLayout()
    layout.endLayout();
    const qreal start = underline.left() - line.naturalTextRect().left();
    const qreal from = line.cursorToX(static_cast<int>(caption.letter));
    const qreal to = line.cursorToX(static_cast<int>(caption.letter + 1));
    const int left = qRound(start + std::min(from, to));
    return QRect(left, Everywhere.top(), qRound(start + std::max(from, to)) - left, Everywhere.height());
}

// Draws the caption whole, once with an underlined font clipped to the columns of its access letter and once with
// its own font clipped to every other column: each pixel is drawn once, the glyphs are those of the joined word,
// and the underline is Qt's own. The columns are measured on a drawing of the caption alone.
void drawWithLetterUnderlined(QPainter& painter, const QRect& area, const JoinedCaption& caption, const QFont& font,
                              const CaptionDrawing& draw, const CaptionDrawing& captionAlone)
{
    const QRect columns =
        letterColumns(underlineColumns(area, painter, font, captionAlone), caption, font, painter.layoutDirection());
    QFont underlined = font;
    underlined.setUnderline(true);
    painter.save();
    painter.setClipRect(columns, Qt::IntersectClip);
    draw(painter, underlined);
    painter.restore();
    painter.save();
    painter.setClipRegion(QRegion(Everywhere) - columns, Qt::IntersectClip);
    draw(painter, font);
    painter.restore();
}

// Qt's qt_format_text() (qpainter.cpp) gives a shown access letter an underlined QTextLayout::FormatRange; the
// text engine splits its items at every format boundary (QTextEngine::addRequiredBoundaries) and hands HarfBuzz
// one item at a time with no context (QTextEngine::shapeTextWithHarfbuzzNG), so an Arabic letter and its
// neighbours are shaped as isolated or final forms (Qt 6.4). This style draws such captions itself: the texts
// that styles draw with drawItemText() (buttons, menu bar titles, tabs, labels), and menu items and the Windows
// styles' menu bar titles, which they draw with QPainter::drawText().
class JoinedAccessLetterStyle : public QProxyStyle
{
public:
    JoinedAccessLetterStyle(const QString& key, ShownCaption shownCaption)
        : QProxyStyle(key), shownCaption_(shownCaption)
    {}

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        const auto caption = joinedCaption(text, shownCaption_);
        if (!caption || !(flags & Qt::TextShowMnemonic) || (flags & (Qt::TextHideMnemonic | Qt::TextWordWrap))) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        const QRect area = rect.united(painter->boundingRect(rect, flags, caption->unmarked));
        const CaptionDrawing draw = [&](QPainter& on, const QFont& font) {
            on.setFont(font);
            QProxyStyle::drawItemText(&on, rect, flags, palette, enabled, caption->unmarked, textRole);
        };
        drawWithLetterUnderlined(*painter, area, *caption, painter->font(), draw, draw);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const qsizetype tab = item ? item->text.indexOf(u'\t') : -1; // the shortcut's text follows a tab
        const auto caption = item ? joinedCaption(item->text.left(tab), shownCaption_) : std::nullopt;
        // The Windows styles draw a menu bar title with their own drawText(), not through drawItemText().
        const bool menuBarTitle = element == CE_MenuBarItem;
        if ((element != CE_MenuItem && !menuBarTitle) || !caption ||
            !proxy()->styleHint(SH_UnderlineShortcut, option, widget)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const auto drawWith = [&](const QString& text) {
            return [=, this](QPainter& on, const QFont& font) {
                QStyleOptionMenuItem unmarked = *item;
                unmarked.text = text;
                unmarked.font = font;
                on.setFont(font); // the font of a menu bar title
                QProxyStyle::drawControl(element, &unmarked, &on, widget);
            };
        };
        // The shortcut's text, drawn beside the caption, is left out where the caption's underline is measured.
        drawWithLetterUnderlined(*painter, item->rect, *caption, menuBarTitle ? painter->font() : item->font,
                                 drawWith(caption->unmarked + (tab < 0 ? QString() : item->text.mid(tab))),
                                 drawWith(caption->unmarked));
    }

private:
    ShownCaption shownCaption_;
};

} // namespace

void KeepAccessLettersJoined(ShownCaption shownCaption)
{
    // The proxy makes its own copy of the style in use, which the application deletes when it takes the proxy.
    QApplication::setStyle(new JoinedAccessLetterStyle(QApplication::style()->name(), shownCaption));
}

} // namespace varnel::platform
