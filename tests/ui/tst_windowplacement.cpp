// Where the main window opens: centred on the screen's available area where it fits, otherwise kept at that
// area's top-left edge.

#include "ui/forms/main.h"

#include <QRect>
#include <QTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowIsCentredOrKeptWithinReach_data();
    void mainWindowIsCentredOrKeptWithinReach();
};

// Catches: a window larger than the screen centred off its top-left corner, its title bar and menu out of reach.
void TestWindowPlacement::mainWindowIsCentredOrKeptWithinReach_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("fits: centred, halves truncated") << QSize(738, 610) << QRect(0, 0, 1280, 900) << QPoint(271, 145);
    QTest::newRow("fits below a top panel") << QSize(738, 610) << QRect(0, 27, 1280, 873) << QPoint(271, 158);
    QTest::newRow("640x480: kept at the top left") << QSize(738, 610) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("scale 3 on 1280x900") << QSize(738, 610) << QRect(0, 0, 427, 300) << QPoint(0, 0);
    QTest::newRow("too wide only: centred down, kept left")
        << QSize(738, 610) << QRect(100, 0, 700, 1000) << QPoint(100, 195);
    QTest::newRow("second screen to the left") << QSize(738, 610) << QRect(-1280, 0, 1280, 900) << QPoint(-1009, 145);
}

void TestWindowPlacement::mainWindowIsCentredOrKeptWithinReach()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredOnScreen(frame, available), expected);
}

QTEST_APPLESS_MAIN(TestWindowPlacement)

#include "tst_windowplacement.moc"
