#include "varneltest.h"

#include "ui/forms/about.h"
#include "ui/forms/main.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace varnel::testing;

namespace {

// Types the keys, each to whatever has the focus when it comes, with no pause and no event handled between
// two keys: as fast as a user types, faster than any timer. "Alt+B" and "Enter" are keys; any other word is
// typed as text.
void type(const QString& keys)
{
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (key.startsWith(u"Alt+"_s))
            QTest::keyClick(static_cast<QWidget*>(nullptr), key.back().toLatin1(), Qt::AltModifier);
        else if (key == u"Enter"_s)
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        else
            QTest::keyClicks(static_cast<QWidget*>(nullptr), key);
    }
}

} // namespace

/// Keys typed right after an access letter: they act on what the letter's button brought.
class TestKeyTiming : public ProgramWindowsTest
{
    Q_OBJECT

private slots:
    void keysAfterAnAccessLetterActOnTheNewPage_data();
    void keysAfterAnAccessLetterActOnTheNewPage();
    void keysAfterClosingTheAboutDialogReachTheMainWindow();
};

// Catches: an access letter that presses its button only later (Qt's animated click, 100 ms), so that keys typed
// meanwhile go into the page being left, press its buttons, or are lost.
void TestKeyTiming::keysAfterAnAccessLetterActOnTheNewPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("guy"); // the text of each name field afterwards
    QTest::addColumn<QString>("lady");

    QTest::newRow("Welcome: Alt+B, then a name") << "Welcome"
                                                 << "Alt+B Tom"
                                                 << "Step 1"
                                                 << "Tom"
                                                 << "";
    QTest::newRow("Step 1: Alt+C, then the lady's name") << "Step 1"
                                                         << "Tom Alt+C Lucy"
                                                         << "Step 2"
                                                         << "Tom"
                                                         << "Lucy";
    QTest::newRow("Step 1: Alt+B, then Enter") << "Step 1"
                                               << "Tom Alt+B Enter"
                                               << "Step 1"
                                               << "Tom"
                                               << "";
    QTest::newRow("Step 2: Alt+B twice") << "Step 2"
                                         << "Alt+B Alt+B"
                                         << "Welcome"
                                         << "Bob"
                                         << "";
    QTest::newRow("Step 2: Alt+C, then Enter") << "Step 2"
                                               << "Ann Alt+C Enter"
                                               << "Welcome"
                                               << "Bob"
                                               << "Ann";
}

void TestKeyTiming::keysAfterAnAccessLetterActOnTheNewPage()
{
    QFETCH(QString, page);
    QFETCH(QString, keys);
    QFETCH(QString, to);
    QFETCH(QString, guy);
    QFETCH(QString, lady);

    playTo(page);
    QTRY_VERIFY(QApplication::focusWidget());
    type(keys);
    QCOMPARE(shownPage(), to);
    QCOMPARE(field(1)->currentText(), guy);
    QCOMPARE(field(2)->currentText(), lady);
    QVERIFY(boxes_->shown.empty());
}

// Catches: the About dialog closed by its letter only later, so that Enter typed right after it presses Close
// again instead of the main window's Begin.
void TestKeyTiming::keysAfterClosingTheAboutDialogReachTheMainWindow()
{
    whileShown(Form2, [] {
        type(u"Alt+C"_s);
        QVERIFY(!Form2->isVisible());
        QApplication::setActiveWindow(Form1); // as the window system gives the main window back the focus
        type(u"Enter"_s);
    });
    Form1->About1Click(nullptr);
    QCOMPARE(shownPage(), u"Step 1"_s);
}

VARNEL_TEST_MAIN(TestKeyTiming)
#include "tst_keytiming.moc"
