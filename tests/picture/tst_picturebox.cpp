#include "ui/picture/formpicture.h"
#include "ui/picture/picturebox.h"

#include "fixtures.h"
#include "ui_pictureform.h"

#include <QAccessible>
#include <QTest>

#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them
#include <jpeglib.h>

#include <jerror.h>

#include <memory>

using namespace varnel;

Q_DECLARE_METATYPE(varnel::PictureSettings)

namespace {

std::shared_ptr<JpegImage> colours()
{
    return std::make_shared<JpegImage>(fixtures::read("colours-baseline.jpg"));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A white window as the program's pages are, with one picture control at (10, 10).
struct Page
{
    QWidget window;
    PictureBox* box = new PictureBox(&window);

    explicit Page(QSize boxSize = QSize(100, 80))
    {
        window.resize(200, 150);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        box->setGeometry(QRect(QPoint(10, 10), boxSize));
    }
};

} // namespace

/// The picture control: deferred decoding, painting, repainting, form properties, accessibility, form loading.
class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void decodesOnFirstPaintOnly();
    void drawsPictureWherePlaced_data();
    void drawsPictureWherePlaced();
    void leavesControlEmptyWhenDecodingFails();
    void repaintsOnlyOnChange();
    void takesSettingsAndTextsFromForm();
    void loadsFormPictureHeaderOnly();
    void reportsFormPictureFailures_data();
    void reportsFormPictureFailures();
};

// Catches: decoding at load time, decoding a control that is never shown, and decoding again after the control
// is hidden and shown (the blinking title).
void TestPictureBox::decodesOnFirstPaintOnly()
{
    Page page;
    page.box->setPicture(colours());
    auto* neverShown = new PictureBox(&page.window);
    neverShown->setGeometry(120, 10, 70, 50);
    neverShown->setPicture(colours());
    neverShown->hide();
    QCOMPARE(page.box->picture()->decodeCount(), 0);

    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QTRY_COMPARE(page.box->picture()->decodeCount(), 1);

    for (int blink = 0; blink < 3; ++blink) {
        page.box->hide();
        page.window.repaint();
        page.box->show();
        page.box->repaint();
    }
    QCOMPARE(page.box->picture()->decodeCount(), 1);
    QCOMPARE(neverShown->picture()->decodeCount(), 0);
}

// Catches: ignoring the settings when painting, painting a background instead of letting the page show,
// painting outside the control, and scaling that distorts or misplaces the regions.
void TestPictureBox::drawsPictureWherePlaced_data()
{
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<PictureSettings>("settings");
    QTest::addColumn<QPoint>("point"); // in the control's coordinates
    QTest::addColumn<QColor>("colour");

    const PictureSettings centred{.center = true};
    const PictureSettings stretched{.stretch = true};
    const PictureSettings shrunk{.center = true, .proportional = true};
    const QSize large(100, 80);
    // Centred in 100 x 80, the 70 x 50 picture starts at (15, 15).
    QTest::newRow("centred: red") << large << centred << QPoint(32, 26) << fixtures::red;
    QTest::newRow("centred: blue") << large << centred << QPoint(67, 26) << fixtures::blue;
    QTest::newRow("centred: green") << large << centred << QPoint(32, 52) << fixtures::green;
    QTest::newRow("centred: page shows above") << large << centred << QPoint(50, 5) << fixtures::white;
    QTest::newRow("centred: page shows below") << large << centred << QPoint(50, 75) << fixtures::white;
    QTest::newRow("top-left: red") << large << PictureSettings{} << QPoint(17, 11) << fixtures::red;
    QTest::newRow("top-left: page shows right") << large << PictureSettings{} << QPoint(85, 30) << fixtures::white;
    // Doubled to 140 x 100.
    QTest::newRow("stretched: red") << QSize(140, 100) << stretched << QPoint(34, 22) << fixtures::red;
    QTest::newRow("stretched: blue") << QSize(140, 100) << stretched << QPoint(104, 22) << fixtures::blue;
    QTest::newRow("stretched: green") << QSize(140, 100) << stretched << QPoint(34, 74) << fixtures::green;
    // Halved to 35 x 25 at (0, 5).
    QTest::newRow("shrunk: red") << QSize(35, 35) << shrunk << QPoint(8, 10) << fixtures::red;
    QTest::newRow("shrunk: blue") << QSize(35, 35) << shrunk << QPoint(26, 10) << fixtures::blue;
    QTest::newRow("shrunk: page shows above") << QSize(35, 35) << shrunk << QPoint(17, 2) << fixtures::white;
    // At (-15, -10) in 40 x 30: the middle of the picture shows, the rest is cut at the control's edges.
    QTest::newRow("cut: red corner") << QSize(40, 30) << centred << QPoint(0, 0) << fixtures::red;
    QTest::newRow("cut: blue corner") << QSize(40, 30) << centred << QPoint(39, 0) << fixtures::blue;
    QTest::newRow("cut: nothing right of the control") << QSize(40, 30) << centred << QPoint(45, 5) << fixtures::white;
    QTest::newRow("cut: nothing below the control") << QSize(40, 30) << centred << QPoint(5, 35) << fixtures::white;
    QTest::newRow("cut: nothing above the control") << QSize(40, 30) << centred << QPoint(5, -5) << fixtures::white;
}

void TestPictureBox::drawsPictureWherePlaced()
{
    QFETCH(QSize, boxSize);
    QFETCH(PictureSettings, settings);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    Page page(boxSize);
    page.box->setCenter(settings.center);
    page.box->setProportional(settings.proportional);
    page.box->setStretch(settings.stretch);
    page.box->setPicture(colours());

    const QImage shot = page.window.grab().toImage();
    const QColor actual = shot.pixelColor(page.box->pos() + point);
    QVERIFY2(fixtures::near(actual, colour), qPrintable(fixtures::describe(actual)));
}

// Catches: a decoder failure escaping the paint event, or garbage drawn for a picture that could not be decoded.
void TestPictureBox::leavesControlEmptyWhenDecodingFails()
{
    Page page;
    page.box->setPicture(
        std::make_shared<JpegImage>(fixtures::withUndefinedHuffmanTables(fixtures::read("colours-baseline.jpg"))));

    const QImage shot = page.window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QCOMPARE(page.box->picture()->decodeCount(), 1);
    QImage blank(shot.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(shot, blank);
}

// Catches: setters that repaint although nothing changed. A sibling's repaint is awaited, so a pending
// repaint of the control would have happened in the same pass.
void TestPictureBox::repaintsOnlyOnChange()
{
    Page page;
    page.box->setCenter(true);
    page.box->setPicture(colours());
    auto* sibling = new QWidget(&page.window);
    sibling->setGeometry(150, 100, 20, 20);
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QTRY_COMPARE(page.box->picture()->decodeCount(), 1);
    PaintCounter boxPaints(page.box);
    PaintCounter siblingPaints(sibling);

    page.box->setCenter(true);
    page.box->setProportional(false);
    page.box->setStretch(false);
    page.box->setPicture(page.box->picture());
    sibling->update();
    QTRY_COMPARE(siblingPaints.count, 1);
    QCOMPARE(boxPaints.count, 0);

    page.box->setStretch(true);
    QTRY_COMPARE(boxPaints.count, 1);
}

// Catches: property names that uic cannot turn into setter calls, and a control that assistive technology
// does not see as a picture or that loses the texts the form gives it.
void TestPictureBox::takesSettingsAndTextsFromForm()
{
    QWidget form;
    Ui::PictureForm ui;
    ui.setupUi(&form);

    QVERIFY(ui.Image10->center());
    QVERIFY(ui.Image10->proportional());
    QVERIFY(!ui.Image10->stretch());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ui.Image10);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Male sign"));
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("A circle with an arrow pointing to the upper right"));
}

// Catches: form loading that decodes the pixels, or that loses the stream.
void TestPictureBox::loadsFormPictureHeaderOnly()
{
    PictureBox box;
    box.setObjectName(QStringLiteral("Image2"));

    loadFormPicture(box, fixtures::path("colours-progressive.jpg"));

    QVERIFY(box.picture());
    QCOMPARE(box.picture()->size(), QSize(70, 50));
    QCOMPARE(box.picture()->decodeCount(), 0);
}

// Catches: a refused stream reported without the control and property it belongs to, and a missing resource
// passing silently as an empty picture.
void TestPictureBox::reportsFormPictureFailures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("message");

    QTest::newRow("refused stream")
        << fixtures::path("soi-only.jpg")
        << QStringLiteral("Error reading Image2.Picture.Data: JPEG error #%1").arg(JERR_NO_IMAGE);
    QTest::newRow("missing resource") << fixtures::path("none.jpg")
                                      << QStringLiteral(
                                             "The picture resource :/fixtures/none.jpg of Image2 is missing");
}

void TestPictureBox::reportsFormPictureFailures()
{
    QFETCH(QString, resource);
    QFETCH(QString, message);

    PictureBox box;
    box.setObjectName(QStringLiteral("Image2"));
    try {
        loadFormPicture(box, resource);
        QFAIL("the picture was loaded");
    } catch (const std::exception& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QVERIFY(!box.picture());
}

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
