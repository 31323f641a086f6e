#include "ui/widgets/picture/placement.h"

#include <QTest>

using namespace varnel;

Q_DECLARE_METATYPE(varnel::PictureSettings)

namespace {
const PictureSettings natural{};
const PictureSettings centred{.center = true};
const PictureSettings centredProportional{.center = true, .proportional = true};
const PictureSettings proportional{.proportional = true};
const PictureSettings stretched{.stretch = true};
const PictureSettings centredStretched{.center = true, .stretch = true};
const PictureSettings centredProportionalStretched{.center = true, .proportional = true, .stretch = true};
} // namespace

/// The placement rule on the program's pictures and at its edges.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesPicture_data();
    void placesPicture();
};

// Catches: rounding instead of truncating the scaled side, floor instead of truncation toward zero for
// negative offsets, the wrong branch for wide or tall pictures, a missing fallback when the first guess
// overflows, a Proportional picture that gets enlarged, and a division by zero on empty sizes.
void TestPlacement::placesPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<PictureSettings>("settings");
    QTest::addColumn<QRect>("drawn");

    // The program's controls at their initial sizes.
    QTest::newRow("welcome fire fits") << QSize(193, 261) << QSize(202, 265) << centred << QRect(4, 2, 193, 261);
    QTest::newRow("man cut on all sides") << QSize(225, 225) << QSize(145, 193) << centred << QRect(-40, -16, 225, 225);
    QTest::newRow("male sign shrunk") << QSize(225, 225) << QSize(105, 105) << centredProportional
                                      << QRect(0, 0, 105, 105);
    QTest::newRow("woman cut, odd overhang")
        << QSize(259, 194) << QSize(153, 153) << centred << QRect(-53, -20, 259, 194);
    QTest::newRow("friends") << QSize(114, 119) << QSize(728, 260) << centred << QRect(307, 70, 114, 119);
    QTest::newRow("lovers") << QSize(133, 120) << QSize(728, 260) << centred << QRect(297, 70, 133, 120);
    QTest::newRow("admirers cut top and bottom")
        << QSize(134, 116) << QSize(728, 105) << centred << QRect(297, -5, 134, 116);
    QTest::newRow("marriage") << QSize(122, 122) << QSize(728, 260) << centred << QRect(303, 69, 122, 122);
    QTest::newRow("enemies") << QSize(118, 117) << QSize(728, 260) << centred << QRect(305, 71, 118, 117);
    QTest::newRow("sweethearts cut top and bottom")
        << QSize(183, 265) << QSize(728, 260) << centred << QRect(272, -2, 183, 265);
    QTest::newRow("logo") << QSize(300, 103) << QSize(499, 154) << centred << QRect(99, 25, 300, 103);
    QTest::newRow("portrait, height truncated from 159.8")
        << QSize(315, 291) << QSize(173, 160) << centredProportionalStretched << QRect(0, 0, 173, 159);

    // Proportional never enlarges; it shrinks by the longer side and falls back when that overflows.
    QTest::newRow("small proportional picture keeps its size")
        << QSize(50, 40) << QSize(100, 100) << centredProportional << QRect(25, 30, 50, 40);
    QTest::newRow("small proportional picture, not centred")
        << QSize(50, 40) << QSize(100, 100) << proportional << QRect(0, 0, 50, 40);
    QTest::newRow("tall picture shrunk to the height")
        << QSize(100, 200) << QSize(80, 80) << centredProportional << QRect(20, 0, 40, 80);
    QTest::newRow("tall picture, width overflows, fits the width")
        << QSize(100, 200) << QSize(30, 100) << centredProportional << QRect(0, 20, 30, 60);
    QTest::newRow("wide picture, height overflows, fits the height")
        << QSize(200, 100) << QSize(100, 40) << centredProportional << QRect(10, 0, 80, 40);
    QTest::newRow("wide picture, height 34.3 truncated")
        << QSize(300, 103) << QSize(100, 100) << centredProportional << QRect(0, 33, 100, 34);
    QTest::newRow("only one side overflows")
        << QSize(50, 200) << QSize(100, 100) << proportional << QRect(0, 0, 25, 100);

    // Stretch scales up as well as down.
    QTest::newRow("stretch alone fills") << QSize(50, 40) << QSize(100, 60) << stretched << QRect(0, 0, 100, 60);
    QTest::newRow("stretch alone fills, centred")
        << QSize(300, 300) << QSize(100, 60) << centredStretched << QRect(0, 0, 100, 60);
    QTest::newRow("stretch with proportional enlarges")
        << QSize(50, 40) << QSize(100, 100) << centredProportionalStretched << QRect(0, 10, 100, 80);

    // Without Center the picture stays at the top-left corner, whatever its size.
    QTest::newRow("not centred, larger") << QSize(300, 300) << QSize(100, 100) << natural << QRect(0, 0, 300, 300);
    QTest::newRow("negative offsets truncate toward zero")
        << QSize(111, 101) << QSize(100, 100) << centred << QRect(-5, 0, 111, 101);

    // Empty sizes: nothing to divide by.
    QTest::newRow("empty picture, centred")
        << QSize(0, 0) << QSize(100, 100) << centredProportional << QRect(50, 50, 0, 0);
    QTest::newRow("empty picture, stretched")
        << QSize(0, 0) << QSize(100, 100) << centredProportionalStretched << QRect(0, 0, 100, 100);
    QTest::newRow("zero width, too tall")
        << QSize(0, 300) << QSize(100, 100) << centredProportional << QRect(0, 0, 100, 100);
    QTest::newRow("zero height, too wide")
        << QSize(300, 0) << QSize(100, 100) << centredProportional << QRect(0, 0, 100, 100);
    QTest::newRow("empty control") << QSize(100, 50) << QSize(0, 0) << centredProportional << QRect(0, 0, 0, 0);
    QTest::newRow("empty control, not scaled") << QSize(100, 50) << QSize(0, 0) << centred << QRect(-50, -25, 100, 50);
}

void TestPlacement::placesPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, control);
    QFETCH(PictureSettings, settings);
    QFETCH(QRect, drawn);

    QCOMPARE(placePicture(picture, control, settings), drawn);
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
