#include "iconfile.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <functional>

using namespace varnel::testing;

namespace {

constexpr QRgb Fire = qRgb(255, 53, 10);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb Silver = qRgb(192, 192, 192);

constexpr int Sizes[] = {256, 48, 32, 24, 16};
constexpr int Depths[] = {4, 8, 32};

/// Adds one row per icon image that `wanted(size, bits)` selects: its number (from 1), size and depth.
void addImageRows(const std::function<bool(int size, int bits)>& wanted)
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");
    int number = 0;
    for (int bits : Depths) {
        for (int size : Sizes) {
            ++number;
            if (wanted(size, bits))
                QTest::addRow("image %d: %d px, %d bits", number, size, bits) << number << size << bits;
        }
    }
}

bool isBitmap(int size, int)
{
    return size != 256;
}

/// The first pixel of `image` for which `bad(x, y)` holds, as text for a failure message; empty if none.
QString firstPixelWhere(const QImage& image, const std::function<bool(int x, int y)>& bad)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (bad(x, y))
                return QStringLiteral("pixel (%1, %2) is #%3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16, QChar('0'));
    return {};
}

bool transparentNear(const QImage& image, int x, int y, int distance)
{
    for (int dy = -distance; dy <= distance; ++dy)
        for (int dx = -distance; dx <= distance; ++dx)
            if (!image.valid(x + dx, y + dy) || qAlpha(image.pixel(x + dx, y + dy)) == 0)
                return true;
    return false;
}

} // namespace

/// The application icon file: its fifteen images, their storage and what they draw, and the true-colour
/// sizes that the windows take from the Qt resources.
class TestIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storesEachImageAsItsEntrySays_data();
    void storesEachImageAsItsEntrySays();
    void masksOnlyBlackPixels_data();
    void masksOnlyBlackPixels();
    void dithersSixteenColourImagesInRedAndYellowWithGreyEdges_data();
    void dithersSixteenColourImagesInRedAndYellowWithGreyEdges();
    void drawsTheFireColourWithSmoothEdges_data();
    void drawsTheFireColourWithSmoothEdges();
    void fillsTheFullHeight_data();
    void fillsTheFullHeight();
    void embedsTheTrueColourImagesAsResources_data();
    void embedsTheTrueColourImagesAsResources();

private:
    QList<IconImage> images_;
};

void TestIcon::initTestCase()
{
    QFile file(QStringLiteral(VARNEL_ICON_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const auto images = ReadIconFile(file.readAll());
    QVERIFY2(images, "not an icon file, or its directory points past the end");
    images_ = *images;
    QCOMPARE(images_.size(), 15);
}

// Catches: images out of order, a wrong depth or colour count in the directory, a 256-pixel entry not
// written as 0 or not stored as an RGBA PNG, a bitmap without its mask, with a single height, or cut short.
void TestIcon::storesEachImageAsItsEntrySays_data()
{
    addImageRows([](int, int) { return true; });
}

void TestIcon::storesEachImageAsItsEntrySays()
{
    QFETCH(int, number);
    QFETCH(int, size);
    QFETCH(int, bits);
    const IconImage& image = images_[number - 1];
    QCOMPARE(image.width, size % 256);
    QCOMPARE(image.height, size % 256);
    QCOMPARE(image.colourCount, bits == 4 ? 16 : 0);
    QCOMPARE(image.planes, 1);
    QCOMPARE(image.bitCount, bits);

    if (size == 256) {
        QVERIFY(IsPng(image.data));
        const auto* header = reinterpret_cast<const uchar*>(image.data.constData()) + 8;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(header) + 4, 4), QByteArray("IHDR"));
        QCOMPARE(qFromBigEndian<quint32>(header + 8), 256u);
        QCOMPARE(qFromBigEndian<quint32>(header + 12), 256u);
        QCOMPARE(int(header[16]), 8); // bits per channel
        QCOMPARE(int(header[17]), 6); // red, green, blue and alpha
        QCOMPARE(int(header[20]), 0); // not interlaced
        return;
    }
    QVERIFY(!IsPng(image.data));
    const auto bitmap = ReadIconBitmap(image.data);
    QVERIFY2(bitmap, "bitmap header or rows run past the image");
    QCOMPARE(bitmap->headerSize, 40);
    QCOMPARE(bitmap->width, size);
    QCOMPARE(bitmap->height, 2 * size);
    QCOMPARE(bitmap->planes, 1);
    QCOMPARE(bitmap->bitCount, bits);
    QCOMPARE(bitmap->compression, 0);
    QCOMPARE(bitmap->palette.size(), bits == 32 ? 0 : 1 << bits);
    QCOMPARE(bitmap->storedSize, image.data.size());
}

// Catches: a transparent pixel with a colour, which Windows would XOR onto whatever lies behind the icon;
// an inverted mask, or a 32-bit mask that disagrees with the alpha channel.
void TestIcon::masksOnlyBlackPixels_data()
{
    addImageRows(isBitmap);
}

void TestIcon::masksOnlyBlackPixels()
{
    QFETCH(int, number);
    QFETCH(int, bits);
    const auto bitmap = ReadIconBitmap(images_[number - 1].data);
    QVERIFY(bitmap);
    const QImage& colours = bitmap->colours;
    auto masked = [&](int x, int y) { return bitmap->transparent[y * colours.width() + x]; };

    const QString colouredUnderMask =
        firstPixelWhere(colours, [&](int x, int y) { return masked(x, y) && (colours.pixel(x, y) & RGB_MASK) != 0; });
    QVERIFY2(colouredUnderMask.isEmpty(), qPrintable(colouredUnderMask));
    QVERIFY2(bitmap->transparent.contains(false), "the mask hides every pixel");
    QVERIFY2(bitmap->transparent.contains(true), "the mask hides no pixel");
    if (bits == 32) {
        const QString disagreeing =
            firstPixelWhere(colours, [&](int x, int y) { return masked(x, y) != (qAlpha(colours.pixel(x, y)) == 0); });
        QVERIFY2(disagreeing.isEmpty(), qPrintable(disagreeing));
    }
}

// Catches: 16-colour images drawn in colours outside red, yellow and the greys, half-transparent pixels
// they cannot show, a dither whose mix strays from the fire colour, or grey pixels inside the fire.
void TestIcon::dithersSixteenColourImagesInRedAndYellowWithGreyEdges_data()
{
    addImageRows([](int, int bits) { return bits == 4; });
}

void TestIcon::dithersSixteenColourImagesInRedAndYellowWithGreyEdges()
{
    QFETCH(int, number);
    const QImage shown = DecodeIconImage(images_[number - 1]);
    QVERIFY(!shown.isNull());

    const QString foreign = firstPixelWhere(shown, [&](int x, int y) {
        const QRgb pixel = shown.pixel(x, y);
        return qAlpha(pixel) != 0 && !QList<QRgb>{Red, Yellow, Grey, Silver}.contains(pixel);
    });
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
    const QString greyInside = firstPixelWhere(shown, [&](int x, int y) {
        const QRgb pixel = shown.pixel(x, y);
        return (pixel == Grey || pixel == Silver) && !transparentNear(shown, x, y, 2);
    });
    QVERIFY2(greyInside.isEmpty(), qPrintable(greyInside));

    QHash<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ++counts[shown.pixel(x, y)];
    QVERIFY(counts[Grey] + counts[Silver] > 0);
    const double yellowShare = double(counts[Yellow]) / (counts[Red] + counts[Yellow]);
    QVERIFY2(qAbs(yellowShare - qGreen(Fire) / 255.0) < 0.07, qPrintable(QString::number(yellowShare)));
}

// Catches: red and blue swapped in a bitmap, a wrong fire colour, or edges cut hard instead of smoothed.
void TestIcon::drawsTheFireColourWithSmoothEdges_data()
{
    addImageRows([](int, int bits) { return bits != 4; });
}

void TestIcon::drawsTheFireColourWithSmoothEdges()
{
    QFETCH(int, number);
    const QImage shown = DecodeIconImage(images_[number - 1]);
    QVERIFY(!shown.isNull());

    QHash<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(shown.pixel(x, y)) != 0)
                ++counts[shown.pixel(x, y)];
    const auto mostCommon = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; });
    QVERIFY(mostCommon != counts.constKeyValueEnd());
    QCOMPARE(QColor(mostCommon->first), QColor(Fire));
    QVERIFY2(counts.size() >= 3, "the edge has no intermediate shades");
}

// Catches: a motif drawn with a margin, squashed, or shifted off the image.
void TestIcon::fillsTheFullHeight_data()
{
    addImageRows([](int, int) { return true; });
}

void TestIcon::fillsTheFullHeight()
{
    QFETCH(int, number);
    QFETCH(int, size);
    const QImage shown = DecodeIconImage(images_[number - 1]);
    QCOMPARE(shown.size(), QSize(size, size));
    auto drawnRow = [&](int y) {
        for (int x = 0; x < size; ++x)
            if (qAlpha(shown.pixel(x, y)) != 0)
                return true;
        return false;
    };
    QVERIFY2(drawnRow(0) || drawnRow(1), "nothing drawn at the top");
    QVERIFY2(drawnRow(size - 1) || drawnRow(size - 2), "nothing drawn at the bottom");
}

// Catches: a size missing from the resources, resources dropped by the linker, or PNGs out of step with
// the icon file.
void TestIcon::embedsTheTrueColourImagesAsResources_data()
{
    addImageRows([](int, int bits) { return bits == 32; });
}

void TestIcon::embedsTheTrueColourImagesAsResources()
{
    QFETCH(int, number);
    QFETCH(int, size);
    const QImage resource(QStringLiteral(":/icons/varnel-%1.png").arg(size));
    QVERIFY(!resource.isNull());
    QVERIFY(resource.hasAlphaChannel());
    QCOMPARE(resource.convertToFormat(QImage::Format_ARGB32), DecodeIconImage(images_[number - 1]));
}

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
