#include "varneltest.h"

#include "ui/about.h"
#include "ui/main.h"
#include "ui/picture/picturebox.h"
#include "ui/weblinks.h"
#include "varnel/product.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace varnel;
using namespace Qt::StringLiterals;
using varnel::testing::BoxRecorder;

namespace {

// Runs the action once the modal dialog is up and active; a dialog the action leaves open is closed with
// result -1, so that a failing test cannot hang in exec().
void whileShown(QDialog* dialog, const std::function<void()>& action)
{
    QTimer::singleShot(0, dialog, [dialog, action] {
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->done(-1);
        });
        QApplication::setActiveWindow(dialog);
        if (QTest::qWaitForWindowActive(dialog))
            action();
    });
}

} // namespace

/// The About dialog: placement, keys, modality, its link and its pictures.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstPlacementCentresOverTheMainWindowOnTheDesktop_data();
    void firstPlacementCentresOverTheMainWindowOnTheDesktop();
    void closesOnEnterSpaceLetterAndCloseBoxButNotEscape_data();
    void closesOnEnterSpaceLetterAndCloseBoxButNotEscape();
    void reappearsWhereTheUserLeftIt();
    void blogLinkOpensOnceAndLeavesTheDialogOpen();
    void portraitIsDecodedOnFirstShowingOnly();

private:
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm2> about_;
    std::unique_ptr<BoxRecorder> boxes_;
};

void TestAboutDialog::init()
{
    boxes_ = std::make_unique<BoxRecorder>();
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    about_ = std::make_unique<TForm2>();
    Form2 = about_.get();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestAboutDialog::cleanup()
{
    about_.reset();
    Form2 = nullptr;
    form_.reset();
    Form1 = nullptr;
    boxes_.reset();
}

// Catches: rounding instead of truncation, or a dialog pushed off the top-left of the desktop.
void TestAboutDialog::firstPlacementCentresOverTheMainWindowOnTheDesktop_data()
{
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("expected");

    const QSize about(505, 413);
    QTest::newRow("centred") << QRect(100, 50, 744, 616) << about << QPoint(100 + 119, 50 + 101);
    QTest::newRow("odd difference truncates") << QRect(0, 0, 744, 617) << about << QPoint(119, 102);
    QTest::newRow("negative half truncates toward zero")
        << QRect(300, 300, 400, 300) << QSize(405, 305) << QPoint(300 - 2, 300 - 2);
    QTest::newRow("clamped to the left and top edge") << QRect(-200, -100, 300, 200) << about << QPoint(0, 0);
}

void TestAboutDialog::firstPlacementCentresOverTheMainWindowOnTheDesktop()
{
    QFETCH(QRect, mainWindow);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredOver(mainWindow, dialog, QRect(0, 0, 1920, 1080)), expected);
}

// Catches: Escape closing the dialog (QDialog's default), or a way of closing it that does nothing.
void TestAboutDialog::closesOnEnterSpaceLetterAndCloseBoxButNotEscape_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << "enter" << 1;
    QTest::newRow("Space") << "space" << 1;
    QTest::newRow("Alt+C") << "alt+c" << 1;
    QTest::newRow("C alone") << "c" << 1;
    QTest::newRow("close box") << "close" << 0;
}

void TestAboutDialog::closesOnEnterSpaceLetterAndCloseBoxButNotEscape()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    bool stayedOpenOnEscape = false;
    whileShown(about_.get(), [&] {
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, about_->findChild<QPushButton*>(u"Button1"_s));
        QTest::keyClick(focus, Qt::Key_Escape);
        stayedOpenOnEscape = about_->isVisible();
        if (how == u"enter"_s)
            QTest::keyClick(focus, Qt::Key_Return);
        else if (how == u"space"_s)
            QTest::keyClick(focus, Qt::Key_Space);
        else if (how == u"alt+c"_s)
            QTest::keyClick(focus, Qt::Key_C, Qt::AltModifier);
        else if (how == u"c"_s)
            QTest::keyClick(focus, Qt::Key_C);
        else
            about_->close();
        QTRY_VERIFY(!about_->isVisible()); // the access letter clicks through animateClick, 100 ms later
    });
    form_->About1Click(nullptr);
    QVERIFY(stayedOpenOnEscape);
    QVERIFY(!about_->isVisible());
    QCOMPARE(about_->result(), result);
    QVERIFY(form_->isVisible());
}

// Catches: Qt re-centring the dialog on every showing.
void TestAboutDialog::reappearsWhereTheUserLeftIt()
{
    QPoint firstPlace;
    whileShown(about_.get(), [&] {
        firstPlace = about_->pos();
        about_->move(firstPlace + QPoint(37, 23));
        about_->accept();
    });
    form_->About1Click(nullptr);

    form_->move(form_->pos() + QPoint(50, 50));
    QPoint secondPlace;
    whileShown(about_.get(), [&] {
        secondPlace = about_->pos();
        about_->accept();
    });
    form_->About1Click(nullptr);
    QCOMPARE(secondPlace, firstPlace + QPoint(37, 23));
}

// Catches: the blog link closing the dialog or opening its page twice.
void TestAboutDialog::blogLinkOpensOnceAndLeavesTheDialogOpen()
{
    QList<QUrl> opened;
    SetWebPageOpener([&](const QUrl& url) { opened << url; });
    auto* link = about_->findChild<QLabel*>(u"Label4"_s);
    QCOMPARE(link->text(), u"Visit %1"_s.arg(HostNameOf(BlogAddress)));
    bool stillOpen = false;
    whileShown(about_.get(), [&] {
        QTest::mouseClick(link, Qt::LeftButton);
        stillOpen = about_->isVisible();
        about_->accept();
    });
    form_->About1Click(nullptr);
    QVERIFY(stillOpen);
    QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromUtf8(BlogAddress))});
}

// Catches: the large progressive portrait decoded at start-up, or again on every showing.
void TestAboutDialog::portraitIsDecodedOnFirstShowingOnly()
{
    auto* portrait = about_->findChild<PictureBox*>(u"Image2"_s);
    QCOMPARE(portrait->picture()->decodeCount(), 0);
    for (int showing = 0; showing < 2; ++showing) {
        whileShown(about_.get(), [&] {
            QTRY_COMPARE(portrait->picture()->decodeCount(), 1);
            about_->accept();
        });
        form_->About1Click(nullptr);
    }
    QCOMPARE(portrait->picture()->decodeCount(), 1);
    QCOMPARE(portrait->pictureRect(), QRect(0, 0, 173, 159));
}

VARNEL_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
