#pragma once

// Whether a control shows all of its text: measured by the ink its text leaves, as drawn by the control.

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace varnel::testing {

/// Pixels that differ from the background, in a picture of text.
inline int inkOf(const QImage& image, QColor background)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y) != background;
    }
    return ink;
}

/// The label's text drawn at the size given, by a label like it.
inline int labelInkAt(const QLabel& label, QSize size)
{
    QLabel copy;
    copy.setFont(label.font());
    copy.setPalette(label.palette());
    copy.setAlignment(label.alignment());
    copy.setWordWrap(label.wordWrap());
    copy.setMargin(label.margin());
    copy.setContentsMargins(label.contentsMargins());
    copy.setIndent(label.indent());
    copy.setLayoutDirection(label.layoutDirection());
    copy.setText(label.text());
    copy.resize(size);
    return inkOf(copy.grab().toImage(), copy.palette().color(QPalette::Window));
}

/// A label cuts its text when a larger label like it shows more of the text. Wrapped text only grows
/// downwards; widening it would wrap it differently.
inline bool labelShowsAllItsText(const QLabel& label)
{
    const QSize larger = label.size() + QSize(label.wordWrap() ? 0 : 400, 400);
    return labelInkAt(label, label.size()) >= labelInkAt(label, larger);
}

/// The room a button's face has for its caption.
inline QRect buttonCaptionRoom(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

inline bool buttonShowsAllItsText(const QPushButton& button)
{
    const QRect room = buttonCaptionRoom(button);
    const QString text = QString(button.text()).remove(u'&');
    return button.fontMetrics().horizontalAdvance(text) <= room.width() &&
           button.fontMetrics().height() <= room.height();
}

} // namespace varnel::testing
