#include "ui/widgets/picture/formpicture.h"
#include "ui/widgets/picture/picturebox.h"

#include "page.h"

#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

using namespace varnel;
using fixtures::colours;
using fixtures::colours2x;
using fixtures::Page;

namespace {

// The largest difference of one colour channel between two pictures of the same size, with where it is.
struct Difference
{
    int largest = 0;
    QPoint at;
};

Difference compare(const QImage& actual, const QImage& expected)
{
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int largest =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            if (largest > difference.largest)
                difference = {largest, QPoint(x, y)};
        }
    }
    return difference;
}

} // namespace

/// The picture control on a high-DPI screen, run at the scale factors 2 and 1.5: the twice-as-large rendering is
/// what is decoded and drawn, in the logical place of the picture.
class TestSharpPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesOnlyDrawnRenderingOnce();
    void drawsPictureWherePlaced_data();
    void drawsPictureWherePlaced();
    void drawsDoubleSizePixelForPixel_data();
    void drawsDoubleSizePixelForPixel();
    void shrinksDoubleSizeSmoothly();

private:
    qreal ratio = 1;
};

// Without QT_SCALE_FACTOR the tests below would test a screen without scaling.
void TestSharpPicture::initTestCase()
{
    ratio = QWidget().devicePixelRatio();
    QVERIFY2(ratio > 1, qPrintable(QString::number(ratio)));
}

// Catches: the picture's own stream decoded or drawn on a high-DPI screen, the twice-as-large one decoded again
// on every blink, and a picture that has no twice-as-large rendering left undrawn.
void TestSharpPicture::decodesOnlyDrawnRenderingOnce()
{
    Page page;
    page.box->setPicture(colours(), colours2x());
    auto* alone = new PictureBox(&page.window);
    alone->setGeometry(120, 10, 70, 50);
    alone->setPicture(colours());

    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QTRY_COMPARE(page.box->picture2x()->decodeCount(), 1);
    QTRY_COMPARE(alone->picture()->decodeCount(), 1);
    page.blink();
    QCOMPARE(page.box->picture2x()->decodeCount(), 1);
    QCOMPARE(page.box->picture()->decodeCount(), 0);
}

// Catches: the twice-as-large rendering placed by its own size (twice too large, or off-centre), or stretched
// and shrunk to device pixels instead of the control's logical size.
void TestSharpPicture::drawsPictureWherePlaced_data()
{
    fixtures::addPlacementRows();
}

void TestSharpPicture::drawsPictureWherePlaced()
{
    fixtures::checkPlacement();
}

// Catches: the picture's own stream scaled up instead of the twice-as-large one drawn (the fixture's one-pixel
// columns would come out two device pixels wide), the twice-as-large one resampled although it fits the device
// pixels exactly, and the twice-as-large resource not found beside the program's pictures.
void TestSharpPicture::drawsDoubleSizePixelForPixel_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("boxSize");

    QTest::newRow("fixture") << fixtures::path("colours-baseline.jpg") << QSize(100, 80);
    QTest::newRow("welcome fire (baseline)") << QStringLiteral(":/pictures/fire.jpg") << QSize(202, 265);
    QTest::newRow("about logo (progressive)") << QStringLiteral(":/pictures/logo.jpg") << QSize(499, 154);
}

void TestSharpPicture::drawsDoubleSizePixelForPixel()
{
    QFETCH(QString, resource);
    QFETCH(QSize, boxSize);
    if (ratio != 2)
        QSKIP("device pixels match the twice-as-large rendering one to one at a ratio of 2 only");

    Page page(boxSize);
    page.box->setCenter(true);
    loadFormPicture(*page.box, resource);
    QVERIFY(page.box->picture2x());

    const QImage shot = page.window.grab().toImage();
    const QRect drawn = page.box->pictureRect().translated(page.box->pos());
    const QImage& expected = page.box->picture2x()->decoded();
    QCOMPARE(expected.size(), drawn.size() * 2);
    const Difference difference = compare(shot.copy(QRect(drawn.topLeft() * 2, expected.size())), expected);
    QVERIFY2(
        difference.largest <= 2,
        qPrintable(
            QStringLiteral("%1 at (%2, %3)").arg(difference.largest).arg(difference.at.x()).arg(difference.at.y())));
}

// Catches: a twice-as-large rendering shrunk by the painter's bilinear sampling, which at fractional ratios keeps
// some of the one-pixel columns nearly whole and drops others: they must average to an even grey. (At ratios up
// to 2 the shrink to 35 x 25 at least halves them; measured at 1.5: 108 to 147 where bilinear gives 41 to 178.)
void TestSharpPicture::shrinksDoubleSizeSmoothly()
{
    Page page(QSize(35, 35));
    page.box->setCenter(true);
    page.box->setProportional(true);
    page.box->setPicture(colours(), colours2x());

    // Halved to 35 x 25 at (0, 5): the columns fill x 18 to 34 and y 17 to 29 of the control.
    const QImage shot = page.window.grab().toImage();
    const QRect columns(page.box->pos() + QPoint(19, 19), QSize(14, 9));
    for (int y = qCeil(columns.top() * ratio); y < columns.bottom() * ratio; ++y) {
        for (int x = qCeil(columns.left() * ratio); x < columns.right() * ratio; ++x) {
            const int lightness = shot.pixelColor(x, y).lightness();
            QVERIFY2(lightness > 88 && lightness < 168,
                     qPrintable(QStringLiteral("%1 at device pixel (%2, %3)").arg(lightness).arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestSharpPicture)
#include "tst_sharppicture.moc"
