#include "ui/widgets/picture/formpicture.h"
#include "ui/widgets/picture/picturebox.h"

#include "page.h"
#include "ui_pictureform.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them
#include <jpeglib.h>

#include <jerror.h>

#include <memory>

using namespace varnel;
using fixtures::colours;
using fixtures::colours2x;
using fixtures::Page;

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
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

} // namespace

/// The picture control at a device pixel ratio of 1: deferred decoding, painting, repainting, form properties,
/// accessibility, form loading.
class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesOnFirstPaintOnly();
    void drawsPictureWherePlaced_data();
    void drawsPictureWherePlaced();
    void leavesControlEmptyWhenDecodingFails();
    void repaintsOnlyOnChange();
    void takesSettingsAndTextsFromForm();
    void loadsFormPictureHeaderOnly_data();
    void loadsFormPictureHeaderOnly();
    void reportsFormPictureFailures_data();
    void reportsFormPictureFailures();

private:
    QTemporaryDir scratch;
};

// The expectations here are those of a screen without scaling; tst_sharppicture has those of high-DPI screens.
void TestPictureBox::initTestCase()
{
    QCOMPARE(QWidget().devicePixelRatio(), 1.0);
}

// Catches: decoding at load time, decoding a control that is never shown, decoding again after the control
// is hidden and shown (the blinking title), and decoding the twice-as-large rendering on a screen that does not
// draw it.
void TestPictureBox::decodesOnFirstPaintOnly()
{
    Page page;
    page.box->setPicture(colours(), colours2x());
    auto* neverShown = new PictureBox(&page.window);
    neverShown->setGeometry(120, 10, 70, 50);
    neverShown->setPicture(colours());
    neverShown->hide();
    QCOMPARE(page.box->picture()->decodeCount(), 0);

    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QTRY_COMPARE(page.box->picture()->decodeCount(), 1);

    page.blink();
    QCOMPARE(page.box->picture()->decodeCount(), 1);
    QCOMPARE(page.box->picture2x()->decodeCount(), 0);
    QCOMPARE(neverShown->picture()->decodeCount(), 0);
}

// Catches: ignoring the settings when painting, painting a background instead of letting the page show,
// painting outside the control, and scaling that distorts or misplaces the regions.
void TestPictureBox::drawsPictureWherePlaced_data()
{
    fixtures::addPlacementRows();
}

void TestPictureBox::drawsPictureWherePlaced()
{
    fixtures::checkPlacement();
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

// Catches: form loading that decodes the pixels, that loses a stream, or that misses the twice-as-large
// rendering beside the resource or invents one where there is none.
void TestPictureBox::loadsFormPictureHeaderOnly_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size2x"); // empty: no twice-as-large rendering

    QTest::newRow("with a twice-as-large rendering") << fixtures::path("colours-baseline.jpg") << QSize(140, 100);
    QTest::newRow("alone") << fixtures::path("colours-progressive.jpg") << QSize();
}

void TestPictureBox::loadsFormPictureHeaderOnly()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size2x);

    PictureBox box;
    box.setObjectName(QStringLiteral("Image2"));

    loadFormPicture(box, resource);

    QVERIFY(box.picture());
    QCOMPARE(box.picture()->size(), QSize(70, 50));
    QCOMPARE(box.picture()->decodeCount(), 0);
    QCOMPARE(box.picture2x() ? box.picture2x()->size() : QSize(), size2x);
    if (box.picture2x())
        QCOMPARE(box.picture2x()->decodeCount(), 0);
}

// Catches: a refused stream reported without the control and property it belongs to, a refused twice-as-large
// rendering let through to fail only on a high-DPI screen, and a missing resource passing silently as an empty
// picture.
void TestPictureBox::reportsFormPictureFailures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("message");

    const QString refused = QStringLiteral("Error reading Image2.Picture.Data: JPEG error #%1").arg(JERR_NO_IMAGE);
    QTest::newRow("refused stream") << fixtures::path("soi-only.jpg") << refused;
    QVERIFY(scratch.isValid());
    const QString damaged2x = scratch.filePath(QStringLiteral("damaged-2x.jpg"));
    writeFile(damaged2x, fixtures::read("colours-baseline.jpg"));
    writeFile(scratch.filePath(QStringLiteral("damaged-2x@2x.jpg")), fixtures::read("soi-only.jpg"));
    QTest::newRow("refused twice-as-large rendering") << damaged2x << refused;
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
