#include "varneltest.h"
#include "webpagerecorder.h"

#include "ui/forms/about.h"
#include "ui/forms/main.h"
#include "ui/formsupport/dialogplacement.h"
#include "ui/widgets/picture/picturebox.h"
#include "varnel/product.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <memory>

using namespace varnel;
using namespace Qt::StringLiterals;
using varnel::testing::ProgramWindowsTest;
using varnel::testing::WebPageRecorder;
using varnel::testing::whileShown;

/// The About dialog: placement, keys, modality, its link and its pictures.
class TestAboutDialog : public ProgramWindowsTest
{
    Q_OBJECT

private slots:

    void firstShowingCentresOverTheMainWindow();
    void closesOnEnterSpaceLetterAndCloseBoxButNotEscape_data();
    void closesOnEnterSpaceLetterAndCloseBoxButNotEscape();
    void menuCommandReturnsAtOnceAndTheDialogIsModal();
    void reappearsWhereTheUserLeftIt();
    void blogLinkOpensOnceAndLeavesTheDialogOpen();
    void portraitIsDecodedOnFirstShowingOnly();
};

// Catches: the dialog left where Qt puts a dialog (over the main window but pulled back inside the screen), or
// centred over the screen: only the placement rule lets it run past the right and bottom edges with its owner.
void TestAboutDialog::firstShowingCentresOverTheMainWindow()
{
    const QRect screen = Form1->screen()->availableVirtualGeometry();
    Form1->move(screen.center());
    QRect mainFrame;
    QRect dialogFrame;
    whileShown(Form2, [&] {
        mainFrame = Form1->windowHandle()->frameGeometry();
        dialogFrame = Form2->windowHandle()->frameGeometry();
        Form2->accept();
    });
    Form1->About1Click(nullptr);
    QVERIFY(!screen.contains(dialogFrame));
    QCOMPARE(dialogFrame.topLeft(), CentredOver(mainFrame, dialogFrame.size(), screen));
}

// Catches: Escape closing the dialog (QDialog's default), a way of closing it that does nothing, or the
// dialog shown without blocking the main window.
void TestAboutDialog::closesOnEnterSpaceLetterAndCloseBoxButNotEscape_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << "enter" << 1;
    QTest::newRow("Space") << "space" << 1;
    QTest::newRow("Alt+C") << "alt+c" << 1;
    QTest::newRow("C alone") << "c" << 1;
    QTest::newRow("Shift+C") << "shift+c" << 1;
    QTest::newRow("close box") << "close" << 0;
}

void TestAboutDialog::closesOnEnterSpaceLetterAndCloseBoxButNotEscape()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    bool stayedOpenOnEscape = false;
    whileShown(Form2, [&] {
        QCOMPARE(QApplication::activeModalWidget(), Form2);
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, Form2->findChild<QPushButton*>(u"Button1"_s));
        QTest::keyClick(focus, Qt::Key_Escape);
        stayedOpenOnEscape = Form2->isVisible();
        if (how == u"enter"_s)
            QTest::keyClick(focus, Qt::Key_Return);
        else if (how == u"space"_s)
            QTest::keyClick(focus, Qt::Key_Space);
        else if (how == u"alt+c"_s)
            QTest::keyClick(focus, Qt::Key_C, Qt::AltModifier);
        else if (how == u"c"_s)
            QTest::keyClick(focus, Qt::Key_C);
        else if (how == u"shift+c"_s)
            QTest::keyClick(focus, Qt::Key_C, Qt::ShiftModifier);
        else
            Form2->close();
        QTRY_VERIFY(!Form2->isVisible());
    });
    Form1->About1Click(nullptr);
    QVERIFY(stayedOpenOnEscape);
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form2->result(), result);
    QVERIFY(Form1->isVisible());
}

// Catches: Help > About running the dialog's modal loop inside the menu's trigger, which holds up whoever
// triggered it until the dialog closes (a screen reader's call waits for its answer), or a dialog that is not
// modal, or not said to be.
void TestAboutDialog::menuCommandReturnsAtOnceAndTheDialogIsModal()
{
    // A dialog run inside the trigger would block it; this closes it with result -1, so that the test ends.
    QTimer::singleShot(5000, Form2, [] { Form2->done(-1); });
    Form1->findChild<QAction*>(u"About1"_s)->trigger();
    QCOMPARE(Form2->result(), 0);
    QVERIFY(!Form2->isVisible());
    bool modal = false;
    whileShown(Form2, [&] {
        modal =
            QApplication::activeModalWidget() == Form2 && QAccessible::queryAccessibleInterface(Form2)->state().modal;
        Form2->accept();
    });
    QTRY_VERIFY(modal);
    QTRY_VERIFY(!Form2->isVisible());
}

// Catches: Qt re-centring the dialog on every showing.
void TestAboutDialog::reappearsWhereTheUserLeftIt()
{
    QPoint firstPlace;
    whileShown(Form2, [&] {
        firstPlace = Form2->pos();
        Form2->move(firstPlace + QPoint(37, 23));
        Form2->accept();
    });
    Form1->About1Click(nullptr);

    Form1->move(Form1->pos() + QPoint(50, 50));
    QPoint secondPlace;
    whileShown(Form2, [&] {
        secondPlace = Form2->pos();
        Form2->accept();
    });
    Form1->About1Click(nullptr);
    QCOMPARE(secondPlace, firstPlace + QPoint(37, 23));
}

// Catches: the blog link closing the dialog, opening its page twice, or not showing the blog's host name.
void TestAboutDialog::blogLinkOpensOnceAndLeavesTheDialogOpen()
{
    WebPageRecorder pages;
    auto* link = Form2->findChild<QLabel*>(u"Label4"_s);
    QCOMPARE(link->text(), u"Visit blog.quintavel.example"_s);
    bool stillOpen = false;
    whileShown(Form2, [&] {
        QTest::mouseClick(link, Qt::LeftButton);
        stillOpen = Form2->isVisible();
        Form2->accept();
    });
    Form1->About1Click(nullptr);
    QVERIFY(stillOpen);
    QCOMPARE(pages.opened, QList<QUrl>{QUrl(QString::fromUtf8(BlogAddress))});
}

// Catches: the large progressive portrait decoded at start-up, or again on every showing.
void TestAboutDialog::portraitIsDecodedOnFirstShowingOnly()
{
    auto* portrait = Form2->findChild<PictureBox*>(u"Image2"_s);
    QCOMPARE(portrait->picture()->decodeCount(), 0);
    for (int showing = 0; showing < 2; ++showing) {
        whileShown(Form2, [&] {
            QTRY_COMPARE(portrait->picture()->decodeCount(), 1);
            Form2->accept();
        });
        Form1->About1Click(nullptr);
    }
    QCOMPARE(portrait->picture()->decodeCount(), 1);
    QCOMPARE(portrait->pictureRect(), QRect(0, 0, 173, 159));
}

VARNEL_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
