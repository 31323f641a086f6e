#include "varnel/picturenames.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

namespace {

constexpr quint8 markerStartOfImage = 0xD8;
constexpr quint8 markerEndOfImage = 0xD9;
constexpr quint8 markerStartOfScan = 0xDA;
constexpr quint8 markerApp0 = 0xE0;
constexpr quint8 markerBaseline = 0xC0;
constexpr quint8 markerExtendedSequential = 0xC1;
constexpr quint8 markerProgressive = 0xC2;

/// What the marker walk found in one JPEG stream.
struct StreamLayout
{
    bool startsWithJfif = false;
    quint8 frameMarker = 0;
    int precision = 0;
    int width = 0;
    int height = 0;
    QStringList sampling; // "HxV" per component, in frame order
    int scans = 0;
    QStringList scanBands; // per scan: its components, its band of coefficients and its bit positions
    bool endsAtEndOfImage = false;
};

/// Walks the segments of a JPEG stream without decoding it; returns nothing when the stream is malformed.
class MarkerWalker
{
public:
    explicit MarkerWalker(const QByteArray& stream) : bytes(stream) {}

    std::optional<StreamLayout> walk()
    {
        if (byteAt(0) != 0xFF || byteAt(1) != markerStartOfImage)
            return std::nullopt;
        pos = 2;
        bool firstSegment = true;
        while (pos < bytes.size()) {
            if (byteAt(pos) != 0xFF)
                return std::nullopt;
            while (byteAt(pos + 1) == 0xFF) // fill bytes before a marker
                ++pos;
            const quint8 marker = byteAt(pos + 1);
            if (marker == markerEndOfImage) {
                layout.endsAtEndOfImage = pos + 2 == bytes.size();
                return layout;
            }
            const int length = (byteAt(pos + 2) << 8) | byteAt(pos + 3);
            if (length < 2 || pos + 2 + length > bytes.size())
                return std::nullopt;
            const QByteArray payload = bytes.mid(pos + 4, length - 2);
            if (marker == markerApp0 && firstSegment)
                layout.startsWithJfif = payload.startsWith(QByteArray("JFIF\0", 5));
            if (isFrameMarker(marker) && !readFrame(marker, payload))
                return std::nullopt;
            if (marker == markerStartOfScan && !readScanHeader(payload))
                return std::nullopt;
            pos += 2 + length;
            if (marker == markerStartOfScan) {
                ++layout.scans;
                skipEntropyCodedData();
            }
            firstSegment = false;
        }
        return std::nullopt; // no end-of-image marker
    }

private:
    int byteAt(qsizetype at) const { return at < bytes.size() ? quint8(bytes[at]) : -1; }

    static bool isFrameMarker(quint8 marker)
    {
        // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    }

    bool readFrame(quint8 marker, const QByteArray& payload)
    {
        if (payload.size() < 6)
            return false;
        const auto at = [&](int i) { return int(quint8(payload[i])); };
        const int components = at(5);
        if (payload.size() != 6 + 3 * components)
            return false;
        layout.frameMarker = marker;
        layout.precision = at(0);
        layout.height = (at(1) << 8) | at(2);
        layout.width = (at(3) << 8) | at(4);
        for (int c = 0; c < components; ++c) {
            const int factors = at(6 + 3 * c + 1);
            layout.sampling << QString("%1x%2").arg(factors >> 4).arg(factors & 0x0F);
        }
        return true;
    }

    bool readScanHeader(const QByteArray& payload)
    {
        const auto at = [&](int i) { return int(quint8(payload[i])); };
        const int components = payload.isEmpty() ? 0 : at(0);
        if (payload.size() != 4 + 2 * components)
            return false;
        QStringList ids;
        for (int c = 0; c < components; ++c)
            ids << QString::number(at(1 + 2 * c));
        const int bands = 1 + 2 * components;
        layout.scanBands << QString("components %1, coefficients %2-%3, bits %4/%5")
                                .arg(ids.join(','))
                                .arg(at(bands))
                                .arg(at(bands + 1))
                                .arg(at(bands + 2) >> 4)
                                .arg(at(bands + 2) & 0x0F);
        return true;
    }

    // Scan data runs to the next marker that is neither a stuffed zero nor a restart marker.
    void skipEntropyCodedData()
    {
        while (pos < bytes.size()) {
            if (byteAt(pos) != 0xFF) {
                ++pos;
                continue;
            }
            const int next = byteAt(pos + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                pos += 2;
            else if (next == 0xFF)
                ++pos;
            else
                return;
        }
    }

    const QByteArray& bytes;
    qsizetype pos = 0;
    StreamLayout layout;
};

const QStringList chroma420{"2x2", "1x1", "1x1"};
const QStringList chroma444{"1x1", "1x1", "1x1"};

const QStringList pictureNames = [] {
    QStringList names;
    for (const std::string_view name : varnel::PictureNames)
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    return names;
}();

// Adds the row of a picture and the row of its twice-as-large rendering, which differs from it in size alone.
void addPictureRows(const char* tag, const QString& name, int width, int height, bool progressive, int scans,
                    const QStringList& sampling)
{
    QTest::newRow(tag) << name << width << height << progressive << scans << sampling;
    QTest::addRow("%s at twice the size", tag)
        << name + "@2x" << 2 * width << 2 * height << progressive << scans << sampling;
}

QByteArray embeddedStream(const QString& name)
{
    QFile file(":/pictures/" + name + ".jpg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pictures that the controls of a Qt Designer form name in their property picture.
QStringList picturesNamedIn(const QString& formFile)
{
    QFile file(formFile);
    if (!file.open(QIODevice::ReadOnly))
        return {formFile + " cannot be read"};
    QStringList names;
    QXmlStreamReader form(&file);
    while (!form.atEnd()) {
        form.readNext();
        if (form.isStartElement() && form.name() == u"property" && form.attributes().value("name") == u"picture" &&
            form.readNextStartElement())
            names << form.readElementText();
    }
    if (form.hasError())
        return {formFile + ": " + form.errorString()};
    return names;
}

} // namespace

/// The embedded picture streams, and their twice-as-large renderings for high-DPI screens, against the sizes and
/// stream kinds the windows are laid out for.
class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void embedsExactlyThePictures();
    void formsShowEachPictureOnce();
    void streamHasItsSizeAndKind_data();
    void streamHasItsSizeAndKind();
    void doubleSizeStreamHasItsPicturesScans_data();
    void doubleSizeStreamHasItsPicturesScans();
    void walkerSkipsStuffedBytesAndRestartMarkers();
};

// Catches: resources not registered when the static library is linked, a picture or its twice-as-large
// rendering left out of the resource list, or a stray file carried along with them.
void TestPictureFiles::embedsExactlyThePictures()
{
    QStringList expected;
    for (const QString& name : pictureNames)
        expected << name + ".jpg" << name + "@2x.jpg";
    expected.sort();
    QCOMPARE(QDir(":/pictures").entryList(QDir::Files, QDir::Name), expected);
}

// Catches: a picture embedded that no window shows, one picture given to two controls, or a form naming a picture
// that is not embedded.
void TestPictureFiles::formsShowEachPictureOnce()
{
    QStringList shown;
    const QDir forms(VARNEL_FORMS_DIR);
    for (const QString& form : forms.entryList({"*.ui"}, QDir::Files))
        shown << picturesNamedIn(forms.filePath(form));
    shown.sort();
    QStringList expected = pictureNames;
    expected.sort();
    QCOMPARE(shown, expected);
}

void TestPictureFiles::streamHasItsSizeAndKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<int>("scans");
    QTest::addColumn<QStringList>("sampling");

    addPictureRows("welcome fire", "fire", 193, 261, false, 1, chroma444);
    addPictureRows("man pictogram", "man", 225, 225, false, 1, chroma420);
    addPictureRows("male sign", "male-sign", 225, 225, false, 1, chroma420);
    addPictureRows("woman pictogram", "woman", 259, 194, false, 1, chroma420);
    addPictureRows("female sign", "female-sign", 225, 225, false, 1, chroma420);
    addPictureRows("friends", "friends", 114, 119, false, 1, chroma420);
    addPictureRows("lovers", "lovers", 133, 120, false, 1, chroma420);
    addPictureRows("admirers", "admirers", 134, 116, false, 1, chroma444);
    addPictureRows("marriage partners", "marriage", 122, 122, false, 1, chroma444);
    addPictureRows("enemies", "enemies", 118, 117, false, 1, chroma420);
    addPictureRows("sweethearts", "sweethearts", 183, 265, false, 1, chroma420);
    addPictureRows("about logo", "logo", 300, 103, true, 10, chroma444);
    addPictureRows("about portrait", "portrait", 315, 291, true, 10, chroma444);
}

// Catches: a picture rendered at the wrong size (which moves it in its control), a twice-as-large rendering
// that is not exactly twice as large (which distorts it) or not of its picture's kind, a greyscale stream from
// a black-on-white drawing, the wrong chroma subsampling or stream kind, a missing JFIF header, and a stream
// cut short or carrying bytes after its end.
void TestPictureFiles::streamHasItsSizeAndKind()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, progressive);
    QFETCH(int, scans);
    QFETCH(QStringList, sampling);

    const QByteArray stream = embeddedStream(name);
    QVERIFY2(!stream.isEmpty(), qPrintable(name + " is not embedded"));
    const std::optional<StreamLayout> layout = MarkerWalker(stream).walk();
    QVERIFY2(layout, "malformed marker sequence");

    QVERIFY(layout->startsWithJfif);
    QVERIFY(layout->endsAtEndOfImage);
    QCOMPARE(layout->width, width);
    QCOMPARE(layout->height, height);
    QCOMPARE(layout->precision, 8);
    if (progressive)
        QCOMPARE(layout->frameMarker, markerProgressive);
    else
        QVERIFY(layout->frameMarker == markerBaseline || layout->frameMarker == markerExtendedSequential);
    QCOMPARE(layout->scans, scans);
    QCOMPARE(layout->sampling, sampling);
}

// Catches: a twice-as-large progressive rendering whose ten scans split the coefficients or the bits otherwise
// than its picture's, so that the two decode differently.
void TestPictureFiles::doubleSizeStreamHasItsPicturesScans_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : pictureNames)
        QTest::newRow(qPrintable(name)) << name;
}

void TestPictureFiles::doubleSizeStreamHasItsPicturesScans()
{
    QFETCH(QString, name);

    const std::optional<StreamLayout> layout = MarkerWalker(embeddedStream(name)).walk();
    const std::optional<StreamLayout> layout2x = MarkerWalker(embeddedStream(name + "@2x")).walk();
    QVERIFY(layout && layout2x);
    QVERIFY(!layout->scanBands.isEmpty());
    QCOMPARE(layout2x->scanBands, layout->scanBands);
}

// Catches: a walker that ends a scan at a stuffed FF00, a restart marker or fill bytes, and so miscounts the
// scans of a stream that uses them.
void TestPictureFiles::walkerSkipsStuffedBytesAndRestartMarkers()
{
    const QByteArray stream = QByteArray::fromHex("FFD8"
                                                  "FFE000104A46494600010100000100010000"   // APP0 JFIF
                                                  "FFC00011080002000303012200021101031101" // SOF0 3x2, 3 comps
                                                  "FFDD00040001"                           // restart interval
                                                  "FFDA000C03010002110311003F00"           // SOS
                                                  "12FF0034FFD056FFFFD178"                 // stuffed, RST0, RST1
                                                  "FFDA000C03010002110311003F00"           // SOS
                                                  "9AFF00BC"
                                                  "FFD9");
    const std::optional<StreamLayout> layout = MarkerWalker(stream).walk();
    QVERIFY(layout);
    QCOMPARE(layout->scans, 2);
    QCOMPARE(layout->scanBands, QStringList(2, "components 1,2,3, coefficients 0-63, bits 0/0"));
    QCOMPARE(layout->width, 3);
    QCOMPARE(layout->height, 2);
    QCOMPARE(layout->sampling, chroma420);
    QVERIFY(layout->startsWithJfif);
    QVERIFY(layout->endsAtEndOfImage);
}

QTEST_GUILESS_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
