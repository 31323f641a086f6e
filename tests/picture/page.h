#pragma once

#include "ui/widgets/picture/picturebox.h"

#include "fixtures.h"

#include <QTest>
#include <QWidget>

#include <memory>

Q_DECLARE_METATYPE(varnel::PictureSettings)

// The picture control on a page, at whatever device pixel ratio the test runs with.
namespace fixtures {

inline std::shared_ptr<varnel::JpegImage> colours()
{
    return std::make_shared<varnel::JpegImage>(read("colours-baseline.jpg"));
}

// The same picture at 140 x 100, its one-pixel columns one device pixel wide at a ratio of 2.
inline std::shared_ptr<varnel::JpegImage> colours2x()
{
    return std::make_shared<varnel::JpegImage>(read("colours-baseline@2x.jpg"));
}

// A white window as the program's pages are, at least 200 x 150, with one picture control at (10, 10) and
// 10 pixels of page at least right of and below it.
struct Page
{
    QWidget window;
    varnel::PictureBox* box = new varnel::PictureBox(&window);

    explicit Page(QSize boxSize = QSize(100, 80))
    {
        window.resize(QSize(200, 150).expandedTo(boxSize + QSize(20, 20)));
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        box->setGeometry(QRect(QPoint(10, 10), boxSize));
    }

    // Hides and shows the control a few times, repainting the page each time, as the blinking title does.
    void blink()
    {
        for (int time = 0; time < 3; ++time) {
            box->hide();
            window.repaint();
            box->show();
            box->repaint();
        }
    }
};

// The colour of a grabbed window at a point in logical pixels.
inline QColor colourAt(const QImage& shot, QPoint point)
{
    return shot.pixelColor((QPointF(point) * shot.devicePixelRatio()).toPoint());
}

// Where the colours picture lands in its control, at every device pixel ratio: rows for checkPlacement().
inline void addPlacementRows()
{
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<varnel::PictureSettings>("settings");
    QTest::addColumn<QPoint>("point"); // in the control's logical coordinates
    QTest::addColumn<QColor>("colour");

    const varnel::PictureSettings centred{.center = true};
    const varnel::PictureSettings stretched{.stretch = true};
    const varnel::PictureSettings shrunk{.center = true, .proportional = true};
    const QSize large(100, 80);
    // Centred in 100 x 80, the 70 x 50 picture starts at (15, 15).
    QTest::newRow("centred: red") << large << centred << QPoint(32, 26) << red;
    QTest::newRow("centred: blue") << large << centred << QPoint(67, 26) << blue;
    QTest::newRow("centred: green") << large << centred << QPoint(32, 52) << green;
    QTest::newRow("centred: page shows above") << large << centred << QPoint(50, 5) << white;
    QTest::newRow("centred: page shows below") << large << centred << QPoint(50, 75) << white;
    QTest::newRow("top-left: red") << large << varnel::PictureSettings{} << QPoint(17, 11) << red;
    QTest::newRow("top-left: page shows right") << large << varnel::PictureSettings{} << QPoint(85, 30) << white;
    // Doubled to 140 x 100.
    QTest::newRow("stretched: red") << QSize(140, 100) << stretched << QPoint(34, 22) << red;
    QTest::newRow("stretched: blue") << QSize(140, 100) << stretched << QPoint(104, 22) << blue;
    QTest::newRow("stretched: green") << QSize(140, 100) << stretched << QPoint(34, 74) << green;
    // Halved to 35 x 25 at (0, 5).
    QTest::newRow("shrunk: red") << QSize(35, 35) << shrunk << QPoint(8, 10) << red;
    QTest::newRow("shrunk: blue") << QSize(35, 35) << shrunk << QPoint(26, 10) << blue;
    QTest::newRow("shrunk: page shows above") << QSize(35, 35) << shrunk << QPoint(17, 2) << white;
    // At (-15, -10) in 40 x 30: the middle of the picture shows, the rest is cut at the control's edges.
    QTest::newRow("cut: red corner") << QSize(40, 30) << centred << QPoint(0, 0) << red;
    QTest::newRow("cut: blue corner") << QSize(40, 30) << centred << QPoint(39, 0) << blue;
    QTest::newRow("cut: nothing right of the control") << QSize(40, 30) << centred << QPoint(45, 5) << white;
    QTest::newRow("cut: nothing below the control") << QSize(40, 30) << centred << QPoint(5, 35) << white;
    QTest::newRow("cut: nothing above the control") << QSize(40, 30) << centred << QPoint(5, -5) << white;
}

// Checks the current row of addPlacementRows() on a control given both renderings of the picture.
inline void checkPlacement()
{
    QFETCH(QSize, boxSize);
    QFETCH(varnel::PictureSettings, settings);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    Page page(boxSize);
    page.box->setCenter(settings.center);
    page.box->setProportional(settings.proportional);
    page.box->setStretch(settings.stretch);
    page.box->setPicture(colours(), colours2x());

    const QColor actual = colourAt(page.window.grab().toImage(), page.box->pos() + point);
    QVERIFY2(near(actual, colour), qPrintable(describe(actual)));
}

} // namespace fixtures
