#include "varneltest.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

using namespace varnel;
using varnel::testing::BoxRecorder;
using varnel::testing::checkNextMessageBox;
using namespace Qt::StringLiterals;

/// The application object: the exception box, the start-up's failure path and the end by the main window's close.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void exceptionTextFollowsTheFullStopRule_data();
    void exceptionTextFollowsTheFullStopRule();
    void reportsAHandlersExceptionAndGoesOn();
    void boxRecorderPutsBackTheHandlerItReplaced();
    void startupFailureShowsItsBoxAndExitsNonZero_data();
    void startupFailureShowsItsBoxAndExitsNonZero();
    void onlyTheMainWindowsCloseEndsTheProgram_data();
    void onlyTheMainWindowsCloseEndsTheProgram();
    void questionEndsOnlyByYesOrNo_data();
    void questionEndsOnlyByYesOrNo();
    void windowIconOffersEverySizeOfTheIcon();
};

// Catches: a full stop doubled after "." or "!", or missing after a letter, a digit or "?".
void TestApplication::exceptionTextFollowsTheFullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ends in a letter") << "Access denied"
                                      << "Access denied.";
    QTest::newRow("ends in a digit") << "JPEG error #53"
                                     << "JPEG error #53.";
    QTest::newRow("ends in a question mark") << "Really?"
                                             << "Really?.";
    QTest::newRow("ends in a full stop") << "Done."
                                         << "Done.";
    QTest::newRow("ends in an exclamation mark") << "Stop!"
                                                 << "Stop!";
    // The rule compares the last character with the full stop (U+002E) and adds one only when that
    // character sorts after it. ")" is U+0029 and "-" is U+002D, so both stay as they are, while
    // "/" is U+002F and gains a stop.
    QTest::newRow("ends in a closing parenthesis, which sorts before the full stop") << "(x)"
                                                                                     << "(x)";
    QTest::newRow("ends in a hyphen") << "a-"
                                      << "a-";
    QTest::newRow("ends in a slash, which sorts after the full stop") << "a/"
                                                                      << "a/.";
    QTest::newRow("ends in an accented letter") << u"Café"_s << u"Café."_s;
    // There is no last character to compare here. The tests below expect this same empty text for
    // a thrown int.
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TestApplication::exceptionTextFollowsTheFullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ExceptionBoxText(message), shown);
}

// Catches: an exception escaping the event loop (undefined behaviour, in practice a crash), or the loop
// stopping after one.
void TestApplication::reportsAHandlersExceptionAndGoesOn()
{
    BoxRecorder boxes;
    bool laterEventHandled = false;
    // Zero timers only queue the three handlers; nothing is thrown until the event loop runs in
    // QTRY_VERIFY below. The flag is set by the last one, so it also shows that the loop outlived
    // both exceptions.
    QTimer::singleShot(0, this, [] { throw std::runtime_error("Something broke"); });
    // An int carries no what() text, so its box is expected to be empty.
    QTimer::singleShot(0, this, [] { throw 42; });
    QTimer::singleShot(0, this, [&] { laterEventHandled = true; });

    QTRY_VERIFY(laterEventHandled);
    QCOMPARE(boxes.shown.size(), 2u);
    QCOMPARE(boxes.shown[0].text, QStringLiteral("Something broke."));
    QCOMPARE(boxes.shown[1].text, QString());
    for (const MessageBoxRequest& box : boxes.shown) {
        QCOMPARE(box.heading, QStringLiteral("Quintavel Varnel 2.0"));
        QCOMPARE(box.icon, BoxIcon::Error);
        QCOMPARE(box.buttons, BoxButtons::Ok);
    }
}

// Catches: a recorder that ends by removing the box handler instead of putting back the one it replaced, so that
// a later box of the same test is shown for real and holds the test in its loop.
void TestApplication::boxRecorderPutsBackTheHandlerItReplaced()
{
    const MessageBoxRequest box{u"Enter a valid name?"_s, u"Quintavel"_s};
    BoxRecorder outer;
    {
        BoxRecorder inner;
        ShowMessageBox(box);
        QCOMPARE(inner.shown.size(), 1u);
    }
    // A box shown for real is hidden at once, which ends its loop; the count below then fails.
    QTimer hideShownBox;
    hideShownBox.setSingleShot(true);
    connect(&hideShownBox, &QTimer::timeout, &hideShownBox, [] {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    hideShownBox.start(0);
    ShowMessageBox(box);
    QCOMPARE(outer.shown.size(), 1u);
}

// Catches: a failed start-up reported with exit code 0, or its box missing or mis-worded.
void TestApplication::startupFailureShowsItsBoxAndExitsNonZero_data()
{
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("shown");

    QTest::newRow("picture refused") << true << "Error reading Image2.Picture.Data: JPEG error #53.";
    QTest::newRow("anything else") << false << "";
}

void TestApplication::startupFailureShowsItsBoxAndExitsNonZero()
{
    QFETCH(bool, standardException);
    QFETCH(QString, shown);

    BoxRecorder boxes;
    const int exitCode = Application->Start([standardException] {
        if (standardException)
            throw std::runtime_error("Error reading Image2.Picture.Data: JPEG error #53");
        // Takes the path for exceptions not derived from std::exception: the box has no text, but
        // the exit code must be the same.
        throw 7;
    });
    QCOMPARE(exitCode, StartupFailureExitCode);
    QCOMPARE(boxes.shown.size(), 1u);
    QCOMPARE(boxes.shown[0].text, shown);
    QCOMPARE(boxes.shown[0].heading, QStringLiteral("Quintavel Varnel 2.0"));
    QCOMPARE(boxes.shown[0].icon, BoxIcon::Error);
}

// Catches: the program running on once its main window has closed, or ending as another of its windows closes.
void TestApplication::onlyTheMainWindowsCloseEndsTheProgram_data()
{
    QTest::addColumn<bool>("closeMainWindow");

    QTest::newRow("the main window") << true;
    QTest::newRow("the About dialog") << false;
}

void TestApplication::onlyTheMainWindowsCloseEndsTheProgram()
{
    QFETCH(bool, closeMainWindow);

    testing::ProgramWindows windows;
    bool loopWentOn = false;
    QTimer::singleShot(0, Form1, [&] {
        if (closeMainWindow) {
            Form1->close();
        } else {
            Form2->show();
            Form2->close();
        }
        // Runs only while the loop goes on, and then ends it as the main window closes.
        QTimer::singleShot(0, Form1, [&] {
            loopWentOn = true;
            Form1->close();
        });
    });
    // A loop that nothing ends is ended with another code, so that the test fails.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, Application, [] { QCoreApplication::exit(1); });
    stuck.start(5000);

    QCOMPARE(Application->Start([] {}), 0);
    QCOMPARE(loopWentOn, !closeMainWindow);
}

// Catches: Escape, the close box or Alt+F4 taken as No, when the question has no cancel answer.
void TestApplication::questionEndsOnlyByYesOrNo_data()
{
    QTest::addColumn<QString>("dismissal");
    QTest::addColumn<int>("button");
    QTest::addColumn<BoxAnswer>("answer");

    QTest::newRow("Escape, then Yes") << "escape" << int(QMessageBox::Yes) << BoxAnswer::Yes;
    QTest::newRow("closed by the window manager, then No") << "close" << int(QMessageBox::No) << BoxAnswer::No;
}

void TestApplication::questionEndsOnlyByYesOrNo()
{
    QFETCH(QString, dismissal);
    QFETCH(int, button);
    QFETCH(BoxAnswer, answer);

    // Both flags start at the failing value, so the test cannot pass if the callback never runs.
    bool stayedOpen = false;
    bool hasCloseBox = true;
    checkNextMessageBox(this, [&](QMessageBox& box) {
        hasCloseBox = box.windowFlags().testFlag(Qt::WindowCloseButtonHint);
        if (dismissal == u"escape"_s)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.close();
        // Lets any closing set off by the dismissal take effect before visibility is read.
        QCoreApplication::processEvents();
        stayedOpen = box.isVisible();
        // This click gives the answer that MessageBox returns below.
        box.button(QMessageBox::StandardButton(button))->click();
    });
    const BoxAnswer given = Application->MessageBox(u"Are you sure you want to exit?"_s, u"Quintavel"_s,
                                                    BoxButtons::YesNo, BoxIcon::Question);
    // Checked out here because a failing QVERIFY returns from the function it is in: inside the
    // callback it would skip the click and leave the question unanswered.
    QVERIFY(stayedOpen);
    QVERIFY(!hasCloseBox);
    QCOMPARE(given, answer);
}

VARNEL_TEST_MAIN(TestApplication)
// Catches: a size of the icon's resources missing from the windows' icon, or an icon of the wrong size given for
// it (the sizes are read from the resources' file names), so that a title bar or switcher scales another size.
void TestApplication::windowIconOffersEverySizeOfTheIcon()
{
    testing::ProgramWindows windows;
    const auto byWidth = [](QSize a, QSize b) { return a.width() < b.width(); };
    QList<QSize> expected;
    for (const int size : {VARNEL_ICON_SIZES})
        expected.append(QSize(size, size));
    std::sort(expected.begin(), expected.end(), byWidth);

    const QIcon icon = QApplication::windowIcon();
    QList<QSize> offered = icon.availableSizes();
    std::sort(offered.begin(), offered.end(), byWidth);
    QCOMPARE(offered, expected);
    for (const QSize& size : expected)
        QCOMPARE(icon.pixmap(size, 1.0).size(), size);
}

#include "tst_application.moc"
