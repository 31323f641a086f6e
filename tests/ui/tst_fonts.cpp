#include "textfit.h"
#include "varneltest.h"

#include "ui/platform/fonts/boldstrokes.h"
#include "ui/platform/fonts/linemetrics.h"

#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QStandardPaths>
#include <QtEndian>

using namespace varnel;
using namespace varnel::testing;
using namespace Qt::StringLiterals;

namespace {

// Width in device pixels of the stem of an "l" drawn in the font given at the scale given: the ink of each row
// through the middle third of the letter, averaged.
double stemWidth(const QFont& font, qreal scale)
{
    const QSize size(font.pixelSize() * 2, font.pixelSize() * 2);
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, u"l"_s);
    painter.end();

    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (bottom < 0)
        return 0;
    const int third = (bottom - top) / 3;
    double ink = 0;
    for (int y = top + third; y <= bottom - third; ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += (255 - qGray(image.pixel(x, y))) / 255.0;
    }
    return ink / (bottom - top - 2 * third + 1);
}

// The bytes of a face that Wine ships; none when it is not here.
QByteArray wineFace(const QString& file)
{
    QFile face(QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"wine/fonts/"_s + file));
    return face.open(QIODevice::ReadOnly) ? face.readAll() : QByteArray();
}

// The face cut off in the middle of the table given, found by its entry in the table directory (of 16-byte entries
// after 12 bytes); in the directory itself when no table is given.
QByteArray cutInTheMiddleOf(const QByteArray& face, const QByteArray& table)
{
    qsizetype cut = 20;
    for (qsizetype entry = 12; !table.isEmpty() && entry + 16 <= face.size(); entry += 16) {
        if (face.mid(entry, 4) == table)
            cut = qFromBigEndian<quint32>(face.constData() + entry + 8) +
                  qFromBigEndian<quint32>(face.constData() + entry + 12) / 2;
    }
    return face.left(cut);
}

// The first row of a label's ink: pixels within 127 of its text colour in each channel (as the figures of the
// Windows build are measured); -1 when it shows none.
int firstRowOfInk(QLabel& label)
{
    const QImage image = label.grab().toImage();
    const QColor text = label.palette().color(label.foregroundRole());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - text.red()) < 128 && std::abs(pixel.green() - text.green()) < 128 &&
                std::abs(pixel.blue() - text.blue()) < 128)
                return y;
        }
    }
    return -1;
}

} // namespace

/// Text in whatever font the system has: Tahoma's own bold face, and no text cut off without Tahoma.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fallbackFamilyIsTheOneAskedFor();
    void boldTextIsTahomaBoldAtItsOwnWidths();
    void damagedBoldFaceIsLeftAsItIs_data();
    void damagedBoldFaceIsLeftAsItIs();
    void damagedFaceIsGivenWindowsMetricsOnlyWhereReadable_data();
    void damagedFaceIsGivenWindowsMetricsOnlyWhereReadable();
    void boldStemsGrowWithTheScale_data();
    void boldStemsGrowWithTheScale();
    void noTextIsCutOff_data();
    void noTextIsCutOff();
    void pagesTakeTheirFontHeightsWhenShown_data();
    void pagesTakeTheirFontHeightsWhenShown();
    void textBeginsWhereWindowsDrawsIt_data();
    void textBeginsWhereWindowsDrawsIt();

private:
    std::unique_ptr<ProgramWindows> windows_;
};

void TestFonts::init()
{
    windows_ = std::make_unique<ProgramWindows>();
    QVERIFY(windows_->showMainWindow());
}

void TestFonts::cleanup()
{
    windows_.reset();
}

// Catches: a run meant to show another font quietly drawing Tahoma after all (and the reverse).
void TestFonts::fallbackFamilyIsTheOneAskedFor()
{
    const QString expected = qEnvironmentVariable("VARNEL_TEST_FONT_FAMILY", u"Tahoma"_s);
    QCOMPARE(QFontInfo(control("Label2")->font()).family(), expected);
    QCOMPARE(QFontInfo(control("Label3")->font()).family(), expected);
}

// Catches: bold text drawn in another family (DejaVu Sans Bold is 12 % wider), or Wine's bold face drawn
// with the thin strokes it ships with.
void TestFonts::boldTextIsTahomaBoldAtItsOwnWidths()
{
    const QString boldFile = QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"wine/fonts/tahomabd.ttf"_s);
    if (QFontInfo(control("Label2")->font()).family() != u"Tahoma"_s || boldFile.isEmpty())
        QSKIP("Tahoma is not the font drawn here");

    playTo(u"Step 1"_s); // a page takes its fonts and sizes as it is first shown
    const QFontInfo prompt(control("Label3")->font());
    QCOMPARE(prompt.family(), u"Tahoma"_s);
    QCOMPARE(prompt.styleName(), u"Bold"_s);
    QVERIFY2(std::abs(control("Label3")->width() - 584) <= 3, qPrintable(QString::number(control("Label3")->width())));

    auto* title = control<QLabel>("Label1");
    const QRawFont bold(boldFile, title->font().pixelSize());
    const QList<quint32> glyphs = bold.glyphIndexesForString(title->text());
    QList<QPointF> positions;
    qreal advance = 0;
    for (const QPointF step : bold.advancesForGlyphIndexes(glyphs)) {
        positions << QPointF(advance, 0);
        advance += step.x();
    }
    // Qt rounds each glyph's advance to whole pixels; the face's own advances are fractional.
    const int drawnAdvance = title->fontMetrics().horizontalAdvance(title->text());
    QVERIFY2(std::abs(drawnAdvance - advance) <= glyphs.size(),
             qPrintable(u"%1 against %2"_s.arg(drawnAdvance).arg(advance)));

    // Drawn with the face's own outlines, the title has clearly less ink than it has on screen.
    QGlyphRun run;
    run.setRawFont(bold);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QImage outlines(title->size(), QImage::Format_RGB32);
    outlines.fill(Qt::white);
    QPainter painter(&outlines);
    painter.setPen(Qt::red);
    painter.drawGlyphRun(QPointF(0, bold.ascent()), run);
    painter.end();
    const int thin = inkOf(outlines, Qt::white);
    QVERIFY2(labelInkAt(*title, title->size()) > thin * 1.15, "bold text is not drawn bold");
}

// Catches: a bold face cut short in a table that its rebuilding reads, read past its end or rebuilt from what
// is left of it.
void TestFonts::damagedBoldFaceIsLeftAsItIs_data()
{
    QTest::addColumn<QByteArray>("table");
    for (const char* table : {"", "hmtx", "glyf"})
        QTest::newRow(*table ? table : "table directory") << QByteArray(table);
}

void TestFonts::damagedBoldFaceIsLeftAsItIs()
{
    QFETCH(QByteArray, table);
    const QByteArray face = wineFace(u"tahomabd.ttf"_s);
    if (face.isEmpty())
        QSKIP("no bold Tahoma from Wine here");
    QVERIFY(platform::WithBoldStrokes(face));

    QVERIFY(!platform::WithBoldStrokes(cutInTheMiddleOf(face, table)));
}

// Catches: a face whose hhea or OS/2 table is cut short read past its end, or given metrics from what is left of
// it; a face whose small sizes' bitmaps cannot be read not given Windows' metrics for its outlines.
void TestFonts::damagedFaceIsGivenWindowsMetricsOnlyWhereReadable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("given");
    QTest::newRow("table directory") << QByteArray() << false;
    QTest::newRow("hhea") << QByteArray("hhea") << false;
    QTest::newRow("OS/2") << QByteArray("OS/2") << false;
    QTest::newRow("EBLC") << QByteArray("EBLC") << true;
}

void TestFonts::damagedFaceIsGivenWindowsMetricsOnlyWhereReadable()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, given);
    const QByteArray face = wineFace(u"tahoma.ttf"_s);
    if (face.isEmpty())
        QSKIP("no Tahoma from Wine here");
    QVERIFY(platform::WithWindowsLineMetrics(face));
    QCOMPARE(platform::WithWindowsLineMetrics(cutInTheMiddleOf(face, table)).has_value(), given);
}

// Catches: bold text drawn with bold widths but thinner strokes at some scales (Wine's bold Tahoma emboldened by
// Qt 6.4's FreeType engine, by the font's pixel size before the scale: thin at 1.25 to 1.75, right at 1 and 2),
// or with regular strokes at every scale (Qt emboldens only below 64 pixels unless told otherwise).
void TestFonts::boldStemsGrowWithTheScale_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("scale");
    const std::pair<const char*, const char*> texts[] = {
        {"Welcome", "Label1"}, {"Step 1", "Label3"}, {"Result", "Label5"}, {"Result", "Label6"}};
    for (const auto& [page, control] : texts) {
        for (qreal scale = 1.25; scale <= 3; scale += 0.25)
            QTest::addRow("%s at %.2f", control, scale) << page << control << scale;
    }
}

void TestFonts::boldStemsGrowWithTheScale()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(qreal, scale);

    playTo(page);
    const QFont bold = ::control(control.toLatin1().constData())->font();
    QVERIFY(bold.bold());
    QFont regular = bold;
    regular.setBold(false);
    // At scale 1 bold adds a fifth to the regular stem at least, and what it adds grows with the scale.
    const double addedAtOne = stemWidth(bold, 1) - stemWidth(regular, 1);
    QVERIFY2(addedAtOne >= stemWidth(regular, 1) / 5, qPrintable(u"bold adds %1 pixels to the stem"_s.arg(addedAtOne)));
    const double added = stemWidth(bold, scale) - stemWidth(regular, scale);
    QVERIFY2(std::abs(added - scale * addedAtOne) <= scale * addedAtOne / 10,
             qPrintable(u"bold adds %1 device pixels to the stem, not %2"_s.arg(added).arg(scale * addedAtOne)));
}

// Catches: a label fixed at the height one font's lines need (the welcome text's second line was cut with
// Noto Sans), or a caption wider than its control.
void TestFonts::noTextIsCutOff_data()
{
    QTest::addColumn<QString>("page");
    for (const char* page : {"Welcome", "Step 1", "Step 2", "Result", "About"})
        QTest::newRow(page) << page;
}

void TestFonts::noTextIsCutOff()
{
    QFETCH(QString, page);
    if (page == u"About"_s)
        Form2->show();
    else
        playTo(page, u"Romeo"_s, u"Juliet"_s); // the longest verdict: Suitable Marriage Partners
    QWidget* shown =
        page == u"About"_s ? static_cast<QWidget*>(Form2) : Form1->findChild<QTabWidget*>()->currentWidget();

    for (QLabel* label : shown->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !label->isHidden()) // a hidden one is read out only, never drawn
            QVERIFY2(labelShowsAllItsText(*label), qPrintable(label->objectName()));
    }
    for (QPushButton* button : shown->findChildren<QPushButton*>())
        QVERIFY2(buttonShowsAllItsText(*button), qPrintable(button->objectName()));
    for (QComboBox* field : shown->findChildren<QComboBox*>())
        QVERIFY(field->lineEdit()->fontMetrics().height() <= field->lineEdit()->height());
    Form2->hide();
}

// Catches: a page that is not shown at start-up never taking its controls' character heights.
void TestFonts::pagesTakeTheirFontHeightsWhenShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("Welcome title") << "Welcome"
                                   << "Label1" << 67;
    QTest::newRow("Step 1 prompt") << "Step 1"
                                   << "Label3" << 53;
    QTest::newRow("Step 2 field") << "Step 2"
                                  << "ComboBox2" << 27;
    QTest::newRow("Result verdict") << "Result"
                                    << "Label9" << 40;
}

void TestFonts::pagesTakeTheirFontHeightsWhenShown()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(int, pixelSize);

    playTo(page);
    QCOMPARE(::control(control.toLatin1().constData())->font().pixelSize(), pixelSize);
}

// Catches: text placed in its labels by another ascent than Windows gives Tahoma (Wine's Tahoma sets
// USE_TYPO_METRICS, which FreeType follows and GDI does not: 12 px higher at 53 px), by another rounding of it,
// by the line metrics of the face's bitmaps at small sizes, or bold glyphs taller than Windows draws them.
void TestFonts::textBeginsWhereWindowsDrawsIt_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("windowsTop");

    QFile figures(QStringLiteral(VARNEL_LABEL_TEXT_TOPS));
    QVERIFY2(figures.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(figures.fileName()));
    while (!figures.atEnd()) {
        const QString line = QString::fromUtf8(figures.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(fields.size(), 4);
        const QString page = QString(fields[1]).replace(u'_', u' ');
        QTest::addRow("%s %s", qPrintable(page), qPrintable(fields[2])) << page << fields[2] << fields[3].toInt();
    }
}

void TestFonts::textBeginsWhereWindowsDrawsIt()
{
    QFETCH(QString, page);
    QFETCH(QString, label);
    QFETCH(int, windowsTop);
    if (QFontInfo(control("Label2")->font()).family() != u"Tahoma"_s)
        QSKIP("the figures are Tahoma's; Windows draws no other font here");

    QWidget* window = Form1;
    if (page == u"About"_s) {
        window = Form2;
        Form2->show();
    } else {
        playTo(page, u"Romeo"_s, u"Juliet"_s);
    }
    auto* shown = window->findChild<QLabel*>(label);
    QVERIFY(shown);
    if (shown->property("painted").isValid())
        QTRY_VERIFY(IsPainted(*shown)); // the blinking title
    const int top = firstRowOfInk(*shown);
    Form2->hide();
    QVERIFY2(std::abs(top - windowsTop) <= 1,
             qPrintable(u"the text begins %1 px below the label's top, on Windows %2"_s.arg(top).arg(windowsTop)));
}

VARNEL_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
