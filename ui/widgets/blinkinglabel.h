#pragma once

#include <QLabel>
#include <QPixmap>

namespace varnel {

/// A label that can be hidden for the eye only: while not painted it draws nothing, but stays in place and
/// shown, so that assistive technology goes on reading it and hears nothing of the blink. Its text is drawn once
/// into a picture that later paints copy, until the text, its font, its colours, its size or the screen's scale
/// change.
class BlinkingLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool painted READ painted WRITE setPainted)

public:
    using QLabel::QLabel;

    bool painted() const { return painted_; }
    void setPainted(bool painted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// What the picture of the text was drawn from.
    struct PictureSource
    {
        QString text;
        QString font;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        bool enabled = true;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QRect area;
        qreal scale = 0;
        bool operator==(const PictureSource&) const = default;
    };

    QRect textArea() const;
    PictureSource pictureSource() const;
    bool drawsFromPicture() const;
    void refreshPicture();

    bool painted_ = true;
    bool drawingPicture_ = false;
    PictureSource pictureSource_;
    QPixmap picture_;
};

} // namespace varnel
