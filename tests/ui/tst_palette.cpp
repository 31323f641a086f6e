/*
 * Measures the contrast of text in pictures of the program's widgets, under two styles with three
 * palettes each. For each row the style and palette are set first, then both windows are built,
 * and the check methods go through pages, menus, name list, About dialog and message boxes. They
 * pass grabbed images to checkText, which compares the strongest contrast found with the ratio
 * required. The checks share the main window's current page, and playTo starts from Welcome, so a
 * check that leaves that page must return to it if a later one plays on.
 */
#include "varneltest.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTabBar>

#include <cmath>
#include <map>

using namespace varnel;
using namespace varnel::testing;
using namespace Qt::StringLiterals;

namespace {

double luminance(QColor colour)
{
    // Undoes the sRGB curve for one channel of 0 to 255: 0 gives 0, 255 gives 1 and 0x3d about
    // 0.047. The weights below add up to 1, so a grey's luminance equals its channel value.
    auto channel = [](double value) {
        value /= 255;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(QColor first, QColor second)
{
    // The braces choose the initializer-list overload, which returns values; the two-argument one
    // would return references to temporaries that are gone by the next line. Black and white give
    // 1.05 / 0.05 = 21.
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of a picture of text: its commonest colour is the background, and its ink is the pixel that
// stands out most from it.
double textContrast(const QImage& image)
{
    // Counts exact colours, so the shades of smoothed letter edges are spread over many entries
    // while a plain background gathers in one.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QColor background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    // 1 is the contrast of a colour with itself, so a picture in which no text was drawn fails
    // every requirement.
    double best = 1;
    for (const auto& [pixel, count] : counts)
        best = std::max(best, contrast(background, QColor(pixel)));
    return best;
}

// Large text (at least 24 pixels, or 18.7 bold) needs 3:1; all other text 4.5:1.
double requiredContrast(const QFont& font)
{
    // pixelSize() is -1 for a font set in points, which is then converted at 96 dots per inch: 14
    // points become 18.67, rounded to 19, so bold text of that size counts as large.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72);
    return pixels >= 24 || (font.bold() && pixels >= 19) ? 3.0 : 4.5;
}

void backToWelcome(const QString& page)
{
    // Step 2 goes back in two presses, first to Step 1 and then to Welcome, which is why the next
    // condition names it again.
    if (page == u"Step 2"_s)
        press("Button5");
    if (page == u"Step 1"_s || page == u"Step 2"_s)
        press("Button3");
    if (page == u"Result"_s)
        press("Button6");
}

QImage shotOf(QWidget* widget, QRect area = {})
{
    return widget->grab(area.isNull() ? widget->rect() : area).toImage();
}

QPalette darkPalette()
{
    QPalette palette;
    const QColor light(0xf0, 0xf0, 0xf0);
    // Without a group, setColor sets the role for active, inactive and disabled widgets alike.
    // Black text left on this Base of 0x3d would measure (0.047 + 0.05) / 0.05, about 1.9:1.
    for (auto [role, colour] : {std::pair{QPalette::Window, QColor(0x42, 0x42, 0x45)},
                                {QPalette::Base, QColor(0x3d, 0x3d, 0x3d)},
                                {QPalette::AlternateBase, QColor(0x4a, 0x4a, 0x4a)},
                                {QPalette::Button, QColor(0x42, 0x42, 0x45)},
                                {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
                                {QPalette::WindowText, light},
                                {QPalette::Text, light},
                                {QPalette::ButtonText, light},
                                {QPalette::HighlightedText, light}})
        palette.setColor(role, colour);
    return palette;
}

QPalette highContrastPalette()
{
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window: white text and edges on black faces.
    QPalette palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::black, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

} // namespace

/// Every text the program draws stays readable whatever palette and style the desktop hands over.
class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void textIsReadableOnEveryDesktop_data();
    void textIsReadableOnEveryDesktop();

private:
    void checkText(const QString& what, const QImage& shot, double required = 4.5);
    void checkPagesLabels();
    void checkMenus();
    void checkNameList();
    void checkAboutDialog();
    void checkMessageBoxes();
};

void TestPalette::checkText(const QString& what, const QImage& shot, double required)
{
    // A failed QVERIFY2 returns from this method alone, so the calling check goes on to its next
    // text and one run can report several failures.
    const double measured = textContrast(shot);
    QVERIFY2(measured >= required,
             qPrintable(u"%1: contrast %2:1, needs %3:1"_s.arg(what).arg(measured, 0, 'f', 2).arg(required)));
}

// Catches: the desktop's dark palette colouring field bases, button faces, tabs and menus under the forms'
// own black text (1.9:1 in a name field), or message boxes made unreadable by the forms' rule.
void TestPalette::textIsReadableOnEveryDesktop_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");

    for (const char* style : {"Fusion", "Windows"}) {
        // The style is made just to ask for its palette; the row keeps its own copy, so the style
        // can be deleted afterwards.
        QStyle* standard = QStyleFactory::create(QLatin1String(style));
        QTest::addRow("%s, light", style) << style << standard->standardPalette();
        QTest::addRow("%s, dark", style) << style << darkPalette();
        QTest::addRow("%s, high contrast", style) << style << highContrastPalette();
        delete standard;
    }
}

void TestPalette::textIsReadableOnEveryDesktop()
{
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    // The application object outlives the row, so both settings are replaced each time, and before
    // the windows exist, so that the forms are built under them.
    QApplication::setStyle(style);
    QApplication::setPalette(palette);
    // Made here rather than by the ProgramWindowsTest fixture, whose init() would build the
    // windows before the palette is set and would record message boxes instead of showing them.
    ProgramWindows windows;
    QVERIFY(windows.showMainWindow());

    checkPagesLabels();
    checkMenus();
    checkNameList();
    checkAboutDialog();
    checkMessageBoxes();
}

void TestPalette::checkPagesLabels()
{
    for (const QString& page : {u"Welcome"_s, u"Step 1"_s, u"Step 2"_s, u"Result"_s}) {
        playTo(page, u"Romeo"_s, u"Juliet"_s);
        QWidget* sheet = control<QTabWidget>("PageControl1")->currentWidget();
        for (QLabel* label : sheet->findChildren<QLabel*>()) {
            // An empty label has no ink and would measure 1:1.
            if (!label->text().isEmpty() && !label->isHidden())
                checkText(label->objectName(), shotOf(label), requiredContrast(label->font()));
        }
        // The margin cuts off the button's frame, whose lines could otherwise pass for the ink and
        // hide faint text.
        for (QPushButton* button : sheet->findChildren<QPushButton*>())
            checkText(button->objectName(), shotOf(button, button->rect().adjusted(4, 4, -4, -4)));
        for (QComboBox* box : sheet->findChildren<QComboBox*>()) {
            box->setEditText(u"Romeo"_s);
            box->clearFocus();                                                      // the text cursor is not text
            checkText(box->objectName(), shotOf(box, box->lineEdit()->geometry())); // the field draws its base
        }
        QTabBar* tabs = control<QTabWidget>("PageControl1")->tabBar();
        checkText(u"tab of "_s + page, shotOf(tabs, tabs->tabRect(tabs->currentIndex()).adjusted(2, 2, -2, -2)));
        backToWelcome(page);
    }
}

void TestPalette::checkMenus()
{
    QMenuBar* bar = Form1->menuBar();
    for (QAction* title : bar->actions()) {
        checkText(title->text(), shotOf(bar, bar->actionGeometry(title).adjusted(1, 1, -1, -1)));
        QMenu* menu = title->menu();
        // popup() returns at once, where exec() would wait for a choice.
        menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        checkText(title->text() + u" menu"_s, shotOf(menu));
        menu->hide();
    }
}

void TestPalette::checkNameList()
{
    playTo(u"Step 1"_s, u"Romeo"_s);
    QComboBox* box = field(1);
    // Gives the list rows to draw, whatever names it already holds.
    box->addItems({u"Romeo"_s, u"Tristan"_s});
    box->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
    checkText(u"name list"_s, shotOf(box->view()->viewport()));
    box->hidePopup();
}

void TestPalette::checkAboutDialog()
{
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    for (QLabel* label : Form2->findChildren<QLabel*>())
        checkText(u"About "_s + label->objectName(), shotOf(label), requiredContrast(label->font()));
    // Searched for in Form2 directly, because control() looks in Form1, which has a Button1 of its
    // own.
    auto* close = Form2->findChild<QPushButton*>(u"Button1"_s);
    checkText(u"About Close"_s, shotOf(close, close->rect().adjusted(3, 3, -3, -3)));
    Form2->hide();
}

void TestPalette::checkMessageBoxes()
{
    for (BoxButtons buttons : {BoxButtons::Ok, BoxButtons::YesNo}) {
        // Must come before MessageBox(), which blocks until the box closes: the check is queued
        // here, runs inside the box's event loop, and hides the box at its end so that the loop
        // can go on to the next set of buttons.
        checkNextMessageBox(this, [this](QMessageBox& box) {
            checkText(u"message box text"_s, shotOf(box.findChild<QLabel*>(u"qt_msgbox_label"_s)));
            for (QAbstractButton* button : box.buttons())
                checkText(u"message box button "_s + button->text(),
                          shotOf(button, button->rect().adjusted(3, 3, -3, -3)));
        });
        Application->MessageBox(u"Are you sure you want to exit?"_s, u"Quintavel"_s, buttons, BoxIcon::Question);
    }
}

VARNEL_TEST_MAIN(TestPalette)
#include "tst_palette.moc"
