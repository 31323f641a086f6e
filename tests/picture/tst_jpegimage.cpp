/*
 * Feeds JPEG byte streams to JpegImage and checks the two stages of its work: the constructor
 * reads the header or throws JpegError, and decoded() produces the pixels, with decodeCount()
 * telling how often that happened. The streams are fixture files, taken whole or as copies that
 * the helpers cut or patch at a JPEG marker. Qt Test runs a test once per row of the _data
 * function that shares its name. Columns are fetched by name and type, so both functions must
 * change together.
 */
#include "ui/widgets/picture/jpegimage.h"

#include "fixtures.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them
#include <jpeglib.h>

#include <jerror.h>

using namespace varnel;

namespace {

// Takes the number from libjpeg's own enumerators in jerror.h, so the expected text follows the
// headers the test is built with.
QString decoderError(int code)
{
    return QStringLiteral("JPEG error #%1").arg(code);
}

// The frame header is the marker (2 bytes), a length (2) and the precision (1), then height before
// width, high byte first. Width 60000 is 0xEA60 and is written as EA, 60. The stream is passed by
// value, so the caller's copy stays intact.
QByteArray withFrameSize(QByteArray stream, int width, int height)
{
    const qsizetype frame = fixtures::markerAt(stream, 0xC0);
    stream[frame + 5] = char(height >> 8);
    stream[frame + 6] = char(height & 0xFF);
    stream[frame + 7] = char(width >> 8);
    stream[frame + 8] = char(width & 0xFF);
    return stream;
}

// The length field counts its own two bytes but not the marker, hence the 2 added. A length of 12
// puts the data 14 bytes after the marker. Without the uchar casts, a byte above 0x7F would turn
// negative where char is signed.
qsizetype scanDataStart(const QByteArray& stream)
{
    const qsizetype scan = fixtures::markerAt(stream, 0xDA);
    const int length = (uchar(stream[scan + 2]) << 8) | uchar(stream[scan + 3]);
    return scan + 2 + length;
}

// Keeps everything up to the scan data, so the header still loads and the damage shows up in
// decoding.
QByteArray cutMidScan(const QByteArray& stream)
{
    const qsizetype start = scanDataStart(stream);
    return stream.left(start + (stream.size() - start) / 2);
}

// Inside scan data, 0xFF followed by a non-zero byte reads as a marker; a literal 0xFF is stored
// as FF 00. The stream keeps its length.
QByteArray withMarkerMidScan(QByteArray stream)
{
    const qsizetype start = scanDataStart(stream);
    const qsizetype middle = start + (stream.size() - start) / 2;
    stream[middle] = char(0xFF);
    stream[middle + 1] = char(0x02);
    return stream;
}

// Swaps the code byte after the 0xFF of the first match; the segment's length and content stay as
// they were.
QByteArray withMarkerReplaced(QByteArray stream, unsigned char marker, unsigned char replacement)
{
    stream[fixtures::markerAt(stream, marker) + 1] = char(replacement);
    return stream;
}

} // namespace

/// Header-first loading, the full decode, and streams the decoder refuses or repairs.
class TestJpegImage : public QObject
{
    Q_OBJECT

private slots:
    void readsHeaderWithoutDecoding_data();
    void readsHeaderWithoutDecoding();
    void decodesToKnownColoursOnce_data();
    void decodesToKnownColoursOnce();
    void refusesBrokenHeaders_data();
    void refusesBrokenHeaders();
    void decodesDamagedDataToFullSize_data();
    void decodesDamagedDataToFullSize();
    void keepsDecodeFailureWithoutRetrying();
};

// Catches: pixels decoded at load time, or header fields (size, greyscale, scan count) misread.
void TestJpegImage::readsHeaderWithoutDecoding_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("greyscale");
    QTest::addColumn<bool>("multipleScans");

    QTest::newRow("baseline 4:2:0") << fixtures::read("colours-baseline.jpg") << false << false;
    QTest::newRow("progressive 4:4:4") << fixtures::read("colours-progressive.jpg") << false << true;
    QTest::newRow("greyscale") << fixtures::read("colours-grey.jpg") << true << false;
}

void TestJpegImage::readsHeaderWithoutDecoding()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, greyscale);
    QFETCH(bool, multipleScans);

    const JpegImage image(stream);

    QCOMPARE(image.size(), QSize(70, 50));
    QCOMPARE(image.isGreyscale(), greyscale);
    QCOMPARE(image.hasMultipleScans(), multipleScans);
    // Compared last, so that a decode set off by one of the getters above would be counted.
    QCOMPARE(image.decodeCount(), 0);
}

// Catches: a progressive stream shown after its first scans only (the one-pixel columns would be grey), swapped
// colour channels, a greyscale stream read as colour, and decoding again on every request.
void TestJpegImage::decodesToKnownColoursOnce_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("topRight");
    QTest::addColumn<QColor>("bottomLeft");

    // Luma is 0.299 R + 0.587 G + 0.114 B. For red (220, 30, 30) that is 65.8 + 17.6 + 3.4,
    // rounded to 87.
    const auto grey = [](int level) { return QColor(level, level, level); };
    QTest::newRow("baseline 4:2:0") << fixtures::read("colours-baseline.jpg") << fixtures::red << fixtures::blue
                                    << fixtures::green;
    QTest::newRow("progressive 4:4:4") << fixtures::read("colours-progressive.jpg") << fixtures::red << fixtures::blue
                                       << fixtures::green;
    // The luma of red, blue and green.
    QTest::newRow("greyscale") << fixtures::read("colours-grey.jpg") << grey(87) << grey(52) << grey(106);
}

void TestJpegImage::decodesToKnownColoursOnce()
{
    QFETCH(QByteArray, stream);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, topRight);
    QFETCH(QColor, bottomLeft);

    JpegImage image(stream);
    const QImage decoded = image.decoded();

    QCOMPARE(decoded.size(), QSize(70, 50));
    QCOMPARE(decoded.format(), QImage::Format_RGB32);
    // The raw row is read because pixelColor() reports an RGB32 pixel as opaque whatever its top
    // byte holds. The cast relies on the format check above: 32 bits per pixel.
    const auto* firstRow = reinterpret_cast<const QRgb*>(decoded.constScanLine(0));
    QVERIFY(std::all_of(firstRow, firstRow + decoded.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }));
    // The sample points lie near the middle of their 35 x 25 quadrants, away from the edges where
    // compression mixes neighbouring colours.
    QVERIFY2(fixtures::near(decoded.pixelColor(17, 11), topLeft),
             qPrintable(fixtures::describe(decoded.pixelColor(17, 11))));
    QVERIFY2(fixtures::near(decoded.pixelColor(52, 11), topRight),
             qPrintable(fixtures::describe(decoded.pixelColor(52, 11))));
    QVERIFY2(fixtures::near(decoded.pixelColor(17, 37), bottomLeft),
             qPrintable(fixtures::describe(decoded.pixelColor(17, 37))));
    // Even columns are black and odd ones white; the step of 2 keeps that pairing from x 40 to 65.
    // They differ in brightness alone, so even the halved colour resolution of 4:2:0 leaves them
    // sharp.
    for (int x = 40; x < 66; x += 2) {
        QVERIFY2(decoded.pixelColor(x, 37).lightness() < 60, qPrintable(QString::number(x)));
        QVERIFY2(decoded.pixelColor(x + 1, 37).lightness() > 195, qPrintable(QString::number(x + 1)));
    }

    // Equal addresses show that both calls return the same stored image. With the call at the top,
    // three requests must add up to one decode.
    QCOMPARE(&image.decoded(), &image.decoded());
    QCOMPARE(image.decodeCount(), 1);
}

// Catches: libjpeg's default handler ending the process, a failure reported under the wrong number, a lost
// or wrongly formatted message, and an absurd frame size allocated instead of refused.
void TestJpegImage::refusesBrokenHeaders_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("message");

    const QByteArray good = fixtures::read("colours-baseline.jpg");
    QTest::newRow("empty stream") << QByteArray() << decoderError(JERR_INPUT_EMPTY);
    QTest::newRow("start-of-image marker only") << good.left(2) << decoderError(JERR_NO_IMAGE);
    QTest::newRow("zero bytes") << QByteArray(good.size(), '\0') << decoderError(JERR_NO_SOI);
    // The empty message means that any numbered decoder error will do.
    QTest::newRow("cut inside the Huffman tables") << good.left(fixtures::markerAt(good, 0xC4) + 8) << QString();
    QTest::newRow("cut before the first scan")
        << good.left(fixtures::markerAt(good, 0xDA)) << decoderError(JERR_SOF_NO_SOS);
    QTest::newRow("unknown marker in the header")
        << withMarkerReplaced(good, 0xDB, 0x02) << decoderError(JERR_UNKNOWN_MARKER);
    QTest::newRow("zero width") << withFrameSize(good, 0, 50) << decoderError(JERR_EMPTY_IMAGE);
    // 60000 fits the 16-bit field and stays below libjpeg's own limit of 65500, so this refusal
    // has its own text instead of a decoder number.
    QTest::newRow("width 60000") << withFrameSize(good, 60000, 50)
                                 << QStringLiteral("The picture is too large (60000 x 50)");
    QTest::newRow("height 60000") << withFrameSize(good, 70, 60000)
                                  << QStringLiteral("The picture is too large (70 x 60000)");
    // 16385 is 16384 + 1, the first width to be refused.
    QTest::newRow("one pixel above the limit")
        << withFrameSize(good, 16385, 50) << QStringLiteral("The picture is too large (16385 x 50)");
}

void TestJpegImage::refusesBrokenHeaders()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, message);

    try {
        JpegImage image(stream);
        QFAIL("the stream was accepted");
    } catch (const JpegError& error) {
        const QString actual = QString::fromUtf8(error.what());
        if (message.isEmpty())
            QVERIFY2(QRegularExpression(QStringLiteral("^JPEG error #\\d+$")).match(actual).hasMatch(),
                     qPrintable(actual));
        else
            QCOMPARE(actual, message);
    }
}

// Catches: a crash, hang or out-of-bounds read on damaged scan data, an image cut short instead of filled,
// and a good picture spoilt by bytes after its last scan. What was decoded before the damage stays.
void TestJpegImage::decodesDamagedDataToFullSize_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("bottomRightGrey");

    const QByteArray baseline = fixtures::read("colours-baseline.jpg");
    const QByteArray progressive = fixtures::read("colours-progressive.jpg");
    // A baseline scan runs from top to bottom, so a break halfway leaves the bottom-right corner
    // without data, and it comes out mid-grey.
    QTest::newRow("baseline cut mid-scan") << cutMidScan(baseline) << true;
    QTest::newRow("baseline with a marker mid-scan") << withMarkerMidScan(baseline) << true;
    // Chopping two bytes removes the end marker and no scan data. False skips the corner check; it
    // does not demand another colour.
    QTest::newRow("baseline without its end marker") << baseline.chopped(2) << false;
    QTest::newRow("junk after the end marker") << baseline + QByteArray("\xFF\x02junk") << false;
    // The early progressive scans cover the whole area coarsely, so no part is left grey.
    QTest::newRow("progressive cut after the first scans") << progressive.left(progressive.size() / 2) << false;
}

void TestJpegImage::decodesDamagedDataToFullSize()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, bottomRightGrey);

    JpegImage image(stream);
    const QImage decoded = image.decoded();

    QCOMPARE(decoded.size(), QSize(70, 50));
    // The tolerance is 40 instead of the default 24, as half a progressive stream gives less exact
    // colours.
    QVERIFY2(fixtures::near(decoded.pixelColor(17, 11), fixtures::red, 40),
             qPrintable(fixtures::describe(decoded.pixelColor(17, 11))));
    if (bottomRightGrey)
        QVERIFY2(fixtures::near(decoded.pixelColor(69, 49), QColor(128, 128, 128), 4),
                 qPrintable(fixtures::describe(decoded.pixelColor(69, 49))));
}

// Catches: a decoder failure after a good header escaping as something else than JpegError, or a broken
// picture decoded again on every paint.
void TestJpegImage::keepsDecodeFailureWithoutRetrying()
{
    // Built outside the try block: the header must load, and the missing table may come to light
    // in decoded() alone.
    JpegImage image(fixtures::withUndefinedHuffmanTables(fixtures::read("colours-baseline.jpg")));

    // The second round must throw the same error from the remembered failure.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            image.decoded();
            QFAIL("the stream was decoded");
        } catch (const JpegError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), decoderError(JERR_NO_HUFF_TABLE));
        }
    }
    // A failed decode counts as well, so two failing calls still give 1.
    QCOMPARE(image.decodeCount(), 1);
}

// No GUI application is needed, since QImage and QColor work without one.
QTEST_GUILESS_MAIN(TestJpegImage)
#include "tst_jpegimage.moc"
