#pragma once

#include <QLabel>

namespace varnel {

/// A label that can be hidden for the eye only: while not painted it draws nothing, but stays in place and
/// shown, so that assistive technology goes on reading it and hears nothing of the blink.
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
    QRect textArea() const;

    bool painted_ = true;
};

} // namespace varnel
