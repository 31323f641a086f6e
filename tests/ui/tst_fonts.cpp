#include "textfit.h"
#include "varneltest.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QStandardPaths>

using namespace varnel;
using namespace varnel::testing;
using namespace Qt::StringLiterals;

/// Text in whatever font the system has: Tahoma's own bold face, and no text cut off without Tahoma.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fallbackFamilyIsTheOneAskedFor();
    void boldTextIsTahomaBoldAtItsOwnWidths();
    void noTextIsCutOff_data();
    void noTextIsCutOff();
    void pagesTakeTheirFontHeightsWhenShown_data();
    void pagesTakeTheirFontHeightsWhenShown();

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
        if (!label->text().isEmpty())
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

VARNEL_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
