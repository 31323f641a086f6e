// Where a window opens: the main window centred on its screen's available area, a dialog or box centred over its
// owner window, each placed by its client area around the frame the window manager will draw, and never left of
// or above the area that bounds it.

#include "ui/formsupport/dialogplacement.h"

#include <QMargins>
#include <QRect>
#include <QTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void frameIsCentredAndKeptWithinReach_data();
    void frameIsCentredAndKeptWithinReach();
};

// Catches: a frame placed by its client area off-centre by the frame's thickness, halves rounded instead of
// truncated toward zero, or a window larger than its screen or beside a desktop edge pushed past the top-left
// edge, its title bar and menu out of reach.
void TestWindowPlacement::frameIsCentredAndKeptWithinReach_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QPoint>("frameAt");

    // The main window on its screen's available area, which is both the area and the bounds.
    const QSize main(736, 585);
    const QMargins mainFrame(1, 24, 1, 1); // 738 by 610 in all
    const auto onScreen = [&](const char* name, const QMargins& frame, const QRect& available, const QPoint& at) {
        QTest::newRow(name) << main << frame << available << available << at;
    };
    onScreen("screen: fits, halves truncated", mainFrame, QRect(0, 0, 1280, 900), QPoint(271, 145));
    onScreen("screen: no frame known", QMargins(), QRect(0, 0, 1280, 900), QPoint(272, 157));
    onScreen("screen: below a top panel", mainFrame, QRect(0, 27, 1280, 873), QPoint(271, 158));
    onScreen("screen: 640x480, kept at the top left", mainFrame, QRect(0, 0, 640, 480), QPoint(0, 0));
    onScreen("screen: scale 3 on 1280x900", mainFrame, QRect(0, 0, 427, 300), QPoint(0, 0));
    onScreen("screen: too wide only, centred down, kept left", mainFrame, QRect(100, 0, 700, 1000), QPoint(100, 195));
    onScreen("screen: second screen to the left", mainFrame, QRect(-1280, 0, 1280, 900), QPoint(-1009, 145));

    // The About dialog (or a box) over its owner's frame, bounded by the whole desktop.
    const QSize about(499, 384);
    const QMargins dialogFrame(3, 26, 3, 3); // 505 by 413 in all
    const QRect desktop(0, 0, 1920, 1080);
    QTest::newRow("owner: centred over it")
        << about << dialogFrame << QRect(100, 50, 744, 616) << desktop << QPoint(100 + 119, 50 + 101);
    QTest::newRow("owner: smaller than the dialog, negative halves truncated")
        << QSize(399, 276) << dialogFrame << QRect(300, 300, 400, 300) << desktop << QPoint(300 - 2, 300 - 2);
    QTest::newRow("owner: off the desktop's left and top edges")
        << about << dialogFrame << QRect(-600, -400, 744, 616) << desktop << QPoint(0, 0);
    QTest::newRow("owner: partly past the right and bottom edges, followed there")
        << about << dialogFrame << QRect(1700, 900, 744, 616) << desktop << QPoint(1819, 1001);
    QTest::newRow("owner: on a second screen left of the first")
        << about << dialogFrame << QRect(-1000, 100, 744, 616) << QRect(-1280, 0, 3200, 1080) << QPoint(-881, 201);
    QTest::newRow("owner: desktop smaller than the dialog")
        << about << dialogFrame << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300) << QPoint(0, 0);
}

void TestWindowPlacement::frameIsCentredAndKeptWithinReach()
{
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, bounds);
    QFETCH(QPoint, frameAt);
    const QRect placed = varnel::CentredClientGeometry(client, frame, area, bounds);
    QCOMPARE(placed.size(), client);
    QCOMPARE(placed.topLeft(), frameAt + QPoint(frame.left(), frame.top()));
}

QTEST_APPLESS_MAIN(TestWindowPlacement)

#include "tst_windowplacement.moc"
