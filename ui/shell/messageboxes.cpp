#include "ui/shell/messageboxes.h"

#include "ui/formsupport/dialogplacement.h"
#include "ui/formsupport/pageaccessibility.h"
#include "ui/platform/dialogframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTextLayout>

#include <cmath>
#include <utility>

namespace varnel {
namespace {

MessageBoxHandler& handler()
{
    static MessageBoxHandler installed;
    return installed;
}

QMessageBox::Icon toQt(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Centred over the window it belongs to. Qt centres a box by guessing the frames from the other windows'
// and, where a frame has no left edge (mutter's), takes them to be 10 pixels at the sides and 40 at the top,
// which puts the box that much left of and above the centre.
class CentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    // QMessageBox takes its final size here, before the window is mapped.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (const QWidget* owner = parentWidget())
            PlaceCentredOver(*this, *owner->window());
    }
};

// A yes/no question has no cancel answer. QMessageBox makes No its escape button, so Escape, the close box and
// Alt+F4 would each answer No; here the box ends only by Yes or No, and Escape says so to a screen reader's user.
class QuestionBox : public CentredBox
{
public:
    QuestionBox(const MessageBoxRequest& request, QWidget* owner)
        : CentredBox(toQt(request.icon), request.heading, request.text, QMessageBox::Yes | QMessageBox::No, owner)
    {
        setDefaultButton(QMessageBox::Yes);
        setWindowFlag(Qt::WindowCloseButtonHint, false); // QMessageBox adds one whatever the flags given
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            TellWhatToDoInstead(*this, QCoreApplication::translate("varnel::MessageBoxes", "Answer Yes or No."));
            return;
        }
        CentredBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

BoxAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    default:
        return BoxAnswer::Ok;
    }
}

// Qt makes a box's text as tall as its lines, from the ascent and descent of the fonts that draw them. A fallback
// font's glyphs can reach past its own ascent and descent (DejaVu Sans draws Arabic descenders a pixel below its
// descent), and the label clips them. Margins as large as the overflow give that ink room; a text that stays
// within its lines, as every English one does, gets none.
void makeRoomForInk(QLabel& label)
{
    QTextLayout layout(label.text(), label.font());
    layout.beginLayout();
    const QTextLine line = layout.createLine(); // the whole text on one line, laid out by endLayout()
    layout.endLayout();
    const QRectF ink = QFontMetricsF(label.font()).tightBoundingRect(label.text()); // from the baseline
    const auto overflow = [](qreal by) { return by > 0 ? static_cast<int>(std::ceil(by)) : 0; };
    label.setContentsMargins(0, overflow(-ink.top() - line.ascent()), 0, overflow(ink.bottom() - line.descent()));
}

int exec(CentredBox&& box)
{
    makeRoomForInk(*box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
    platform::AskForDialogFrame(box);
    return box.exec();
}

BoxAnswer showOnScreen(const MessageBoxRequest& request)
{
    QWidget* owner = QApplication::activeWindow();
    if (request.buttons == BoxButtons::YesNo)
        return answerOf(exec(QuestionBox(request, owner)));
    return answerOf(exec(CentredBox(toQt(request.icon), request.heading, request.text, QMessageBox::Ok, owner)));
}

} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler newHandler)
{
    return std::exchange(handler(), std::move(newHandler));
}

BoxAnswer ShowMessageBox(const MessageBoxRequest& request)
{
    return handler() ? handler()(request) : showOnScreen(request);
}

} // namespace varnel
