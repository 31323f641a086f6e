#include "accessletter.h"
#include "varneltest.h"
#include "webpagerecorder.h"

#include "ui/forms/about.h"
#include "ui/forms/main.h"
#include "ui/widgets/picture/picturebox.h"
#include "varnel/product.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace varnel;
using namespace Qt::StringLiterals;
using namespace varnel::testing;

namespace {

const QString InvalidName = u"Enter a valid name? The name may contain invalid characters."_s;

// A button that a key holds down clicks when it is let go: once no button is down, every press has had its effect.
bool noButtonDown()
{
    const QList<QAbstractButton*> buttons = Form1->findChildren<QAbstractButton*>();
    return std::ranges::none_of(buttons, &QAbstractButton::isDown);
}

QList<PictureBox*> visibleVerdictPictures()
{
    QList<PictureBox*> visible;
    for (PictureBox* picture : VerdictPictures) {
        if (!picture->isHidden())
            visible << picture;
    }
    return visible;
}

} // namespace

/// The main window: page flow, keyboard, name pages and history, the blink, the result and the menu.
class TestMainWindow : public ProgramWindowsTest
{
    Q_OBJECT

private slots:

    void opensOnWelcomeWithOneTab();
    void pageFlowFollowsTheButtons_data();
    void pageFlowFollowsTheButtons();
    void tabBarNeverChangesThePage_data();
    void tabBarNeverChangesThePage();
    void keyboardPressesTheShownPagesButtons_data();
    void keyboardPressesTheShownPagesButtons();

    void continuePreparesTheNameAndKeepsHistory_data();
    void continuePreparesTheNameAndKeepsHistory();
    void refusedNameWarnsAndStays_data();
    void refusedNameWarnsAndStays();
    void historyIsSortedWithoutCaseAndHoldsEachNameOnce();
    void pickingAnEntryFromTheListContinues();
    void backKeepsEverythingAsTheUserLeftIt();
    void nameFieldHoldsAtMost199Characters_data();
    void nameFieldHoldsAtMost199Characters();
    void typedTextIsNeverCompleted();
    void listOpensOnTheSameNameOrOnNone_data();
    void listOpensOnTheSameNameOrOnNone();
    void altCombinationsNeverBecomeText_data();
    void altCombinationsNeverBecomeText();

    void resultShowsEachVerdictWithItsPicture_data();
    void resultShowsEachVerdictWithItsPicture();
    void resultReplacesThePreviousPassesPicture();
    void aWideNameIsCentredAndCutAtBothEnds();
    void samePassAgainGivesTheSameResult();

    void blinkTogglesTitleAndPictureTogether();
    void acceptedContinueLengthensAHiddenPhase();
    void blinkRunsInRealTime();
    void blinkRepaintsTheWholeTitleOnScreen();

    void controlsStandWhereTheFormPutsThem_data();
    void controlsStandWhereTheFormPutsThem();
    void resizingKeepsAnchoredControlsInPlace();
    void exitAsksAndNoChangesNothing_data();
    void exitAsksAndNoChangesNothing();
    void exitAnsweredYesClosesTheWindow_data();
    void exitAnsweredYesClosesTheWindow();
    void accessLettersAreUniqueOnEachPageAndAgainstTheMenu();
    void linksOpenTheirPagesOncePerClick();
    void everyControlHasAnAccessibleName();
};

// Catches: the page stored as active in the form (Step 2) showing, or more than one tab.
void TestMainWindow::opensOnWelcomeWithOneTab()
{
    QCOMPARE(shownPage(), u"Welcome"_s);
    QCOMPARE(control<QTabWidget>("PageControl1")->currentWidget(), control("TabSheet1"));
}

// Catches: a handler that changes to the wrong page, leaves two tabs visible, or moves on a refused name.
void TestMainWindow::pageFlowFollowsTheButtons_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text"); // typed into the shown page's field first, when not null
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("warnings");

    QTest::newRow("Welcome, Begin") << "Welcome"
                                    << "Button1" << QString() << "Step 1" << 0;
    QTest::newRow("Step 1, Continue, accepted") << "Step 1"
                                                << "Button2"
                                                << "Bob"
                                                << "Step 2" << 0;
    QTest::newRow("Step 1, Continue, refused") << "Step 1"
                                               << "Button2"
                                               << "a  b"
                                               << "Step 1" << 1;
    QTest::newRow("Step 1, Continue, empty") << "Step 1"
                                             << "Button2"
                                             << ""
                                             << "Step 1" << 1;
    QTest::newRow("Step 1, Back") << "Step 1"
                                  << "Button3" << QString() << "Welcome" << 0;
    QTest::newRow("Step 2, Continue, accepted") << "Step 2"
                                                << "Button4"
                                                << "Ann"
                                                << "Result" << 0;
    QTest::newRow("Step 2, Continue, refused") << "Step 2"
                                               << "Button4" << u"x\u00F7y"_s << "Step 2" << 1;
    QTest::newRow("Step 2, Back") << "Step 2"
                                  << "Button5" << QString() << "Step 1" << 0;
    QTest::newRow("Result, Thank you") << "Result"
                                       << "Button6" << QString() << "Welcome" << 0;
}

void TestMainWindow::pageFlowFollowsTheButtons()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QString, to);
    QFETCH(int, warnings);

    playTo(from);
    QCOMPARE(shownPage(), from);
    if (!text.isNull())
        field(from == u"Step 1"_s ? 1 : 2)->setEditText(text);
    press(button.toLatin1().constData());
    QCOMPARE(shownPage(), to);
    QCOMPARE(boxes_->shown.size(), std::size_t(warnings));
    for (const MessageBoxRequest& box : boxes_->shown) {
        QCOMPARE(box.text, InvalidName);
        QCOMPARE(box.heading, u"Quintavel"_s);
        QCOMPARE(box.icon, BoxIcon::Warning);
        QCOMPARE(box.buttons, BoxButtons::Ok);
    }
}

// Catches: Qt switching to a hidden tab on Ctrl+Tab, the arrow keys, the wheel or a click.
void TestMainWindow::tabBarNeverChangesThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("Welcome") << "Welcome";
    QTest::newRow("Step 1") << "Step 1";
    QTest::newRow("Result") << "Result";
}

void TestMainWindow::tabBarNeverChangesThePage()
{
    QFETCH(QString, page);
    playTo(page);
    auto* pages = control<QTabWidget>("PageControl1");
    QTabBar* tabs = pages->tabBar();

    QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(tabs, Qt::Key_Right);
    QTest::keyClick(tabs, Qt::Key_Left);
    for (int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(5, 5), tabs->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs, &wheel);
    }
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pages->currentIndex()).center());
    QCOMPARE(shownPage(), page);
}

// Catches: Enter ignored in the name field, Enter on Back pressing Continue, a hidden page's button
// reacting to its letter, or a letter typed into the name field pressing a button.
void TestMainWindow::keyboardPressesTheShownPagesButtons_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("focus"); // the control that has the focus and receives the key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");

    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("Welcome: Enter") << "Welcome"
                                    << "Button1" << int(Qt::Key_Return) << none << "Step 1";
    QTest::newRow("Welcome: Alt+B") << "Welcome"
                                    << "Button1" << int(Qt::Key_B) << alt << "Step 1";
    QTest::newRow("Welcome: B alone on the button") << "Welcome"
                                                    << "Button1" << int(Qt::Key_B) << none << "Step 1";
    QTest::newRow("Welcome: Alt+C belongs to hidden pages") << "Welcome"
                                                            << "Button1" << int(Qt::Key_C) << alt << "Welcome";
    QTest::newRow("Welcome: Escape") << "Welcome"
                                     << "Button1" << int(Qt::Key_Escape) << none << "Welcome";
    QTest::newRow("Step 1: Enter in the field") << "Step 1"
                                                << "ComboBox1" << int(Qt::Key_Return) << none << "Step 2";
    QTest::newRow("Step 1: keypad Enter in the field")
        << "Step 1"
        << "ComboBox1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Step 2";
    QTest::newRow("Step 1: Enter on Back") << "Step 1"
                                           << "Button3" << int(Qt::Key_Return) << none << "Welcome";
    QTest::newRow("Step 1: Space on Back") << "Step 1"
                                           << "Button3" << int(Qt::Key_Space) << none << "Welcome";
    QTest::newRow("Step 1: Alt+B") << "Step 1"
                                   << "ComboBox1" << int(Qt::Key_B) << alt << "Welcome";
    QTest::newRow("Step 1: Alt+C") << "Step 1"
                                   << "ComboBox1" << int(Qt::Key_C) << alt << "Step 2";
    QTest::newRow("Step 1: C alone on Back") << "Step 1"
                                             << "Button3" << int(Qt::Key_C) << none << "Step 2";
    QTest::newRow("Step 1: B typed in the field") << "Step 1"
                                                  << "ComboBox1" << int(Qt::Key_B) << none << "Step 1";
    QTest::newRow("Step 1: Escape in the field") << "Step 1"
                                                 << "ComboBox1" << int(Qt::Key_Escape) << none << "Step 1";
    QTest::newRow("Step 2: Enter in the field") << "Step 2"
                                                << "ComboBox2" << int(Qt::Key_Return) << none << "Result";
    QTest::newRow("Step 2: Alt+B") << "Step 2"
                                   << "ComboBox2" << int(Qt::Key_B) << alt << "Step 1";
    QTest::newRow("Result: Enter") << "Result"
                                   << "Button6" << int(Qt::Key_Return) << none << "Welcome";
    QTest::newRow("Result: Alt+B belongs to hidden pages") << "Result"
                                                           << "Button6" << int(Qt::Key_B) << alt << "Result";
}

void TestMainWindow::keyboardPressesTheShownPagesButtons()
{
    QFETCH(QString, page);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, to);

    playTo(page);
    if (page == u"Step 2"_s)
        field(2)->setEditText(u"Ann"_s);
    else if (page == u"Step 1"_s)
        field(1)->setEditText(u"Bob"_s);
    QWidget* target = control(focus.toLatin1().constData());
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(noButtonDown());
    QCOMPARE(shownPage(), to);
    QVERIFY(boxes_->shown.empty());
}

// Catches: the field not showing the trimmed text, the list gaining the lower-cased name instead of the
// typed one, or the result line taking another text than the field's.
void TestMainWindow::continuePreparesTheNameAndKeepsHistory_data()
{
    QTest::addColumn<QStringList>("accepted"); // names accepted on Step 1 over several passes
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("history");

    QTest::newRow("spaces trimmed") << QStringList{u"  Bob  "_s} << "Bob" << QStringList{"Bob"};
    QTest::newRow("same name in capitals") << QStringList{"Bob", "BOB"} << "BOB" << QStringList{"Bob"};
    QTest::newRow("tab and capitals") << QStringList{u"  Mary Ann\t"_s} << "Mary Ann" << QStringList{"Mary Ann"};
    QTest::newRow("decomposed accent is the same name")
        << QStringList{u"Jos\u00E9"_s, u"Jose\u0301"_s} << u"Jos\u00E9"_s << QStringList{u"Jos\u00E9"_s};
}

void TestMainWindow::continuePreparesTheNameAndKeepsHistory()
{
    QFETCH(QStringList, accepted);
    QFETCH(QString, field);
    QFETCH(QStringList, history);

    for (const QString& name : accepted) {
        playTo(u"Step 1"_s);
        enterName(1, name);
        QCOMPARE(shownPage(), u"Step 2"_s);
        press("Button5");
        press("Button3");
    }
    QCOMPARE(::field(1)->currentText(), field);
    QCOMPARE(control<QLabel>("Label5")->text(), field);
    QCOMPARE(entries(::field(1)), history);
    QCOMPARE(entries(::field(2)), QStringList());
}

// Catches: a refused name added to the list, the field left untrimmed, or the result page touched.
void TestMainWindow::refusedNameWarnsAndStays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    QTest::newRow("only spaces") << "   "
                                 << "";
    QTest::newRow("doubled hyphen") << "  ann--marie "
                                    << "ann--marie";
    QTest::newRow("division sign") << u"x\u00F7y"_s << u"x\u00F7y"_s;
}

void TestMainWindow::refusedNameWarnsAndStays()
{
    QFETCH(QString, text);
    QFETCH(QString, field);

    playTo(u"Step 1"_s);
    const QString resultLine = control<QLabel>("Label5")->text();
    enterName(1, text);
    QCOMPARE(shownPage(), u"Step 1"_s);
    QCOMPARE(boxes_->shown.size(), 1u);
    QCOMPARE(boxes_->shown[0].text, InvalidName);
    QCOMPARE(::field(1)->currentText(), field);
    QCOMPARE(::field(1)->count(), 0);
    QCOMPARE(control<QLabel>("Label5")->text(), resultLine);
}

// Catches: a case-sensitive or unsorted list, or a name listed twice.
void TestMainWindow::historyIsSortedWithoutCaseAndHoldsEachNameOnce()
{
    for (const QString& name : {u"bob"_s, u"Alice"_s, u"carl"_s, u"ALAN"_s, u"alice"_s, u"Bob"_s}) {
        playTo(u"Step 1"_s);
        enterName(1, name);
        enterName(2, name);
        press("Button6");
    }
    const QStringList expected = {"ALAN", "Alice", "bob", "carl"};
    QCOMPARE(entries(field(1)), expected);
    QCOMPARE(entries(field(2)), expected);
}

// Catches: a picked entry added again, or the result showing something else than the entry.
void TestMainWindow::pickingAnEntryFromTheListContinues()
{
    playTo(u"Result"_s, u"Zoe"_s, u"Ann"_s);
    press("Button6");
    playTo(u"Step 1"_s);
    enterName(1, u"Adam"_s);
    press("Button5");
    field(1)->setCurrentIndex(field(1)->findText(u"Zoe"_s));
    press("Button2");
    QCOMPARE(shownPage(), u"Step 2"_s);
    QCOMPARE(entries(field(1)), (QStringList{"Adam", "Zoe"}));
    QCOMPARE(control<QLabel>("Label5")->text(), u"Zoe"_s);
}

// Catches: Back trimming or testing the field, or a return to Welcome clearing anything.
void TestMainWindow::backKeepsEverythingAsTheUserLeftIt()
{
    playTo(u"Step 1"_s);
    field(1)->setEditText(u" Ann"_s);
    press("Button3");
    QCOMPARE(shownPage(), u"Welcome"_s);
    press("Button1");
    QCOMPARE(field(1)->currentText(), u" Ann"_s);

    press("Button2");
    field(2)->setEditText(u"Bob "_s);
    press("Button5");
    QCOMPARE(field(1)->currentText(), u"Ann"_s);
    press("Button2");
    QCOMPARE(entries(field(1)), QStringList{"Ann"});
    QCOMPARE(field(2)->currentText(), u"Bob "_s);
    QVERIFY(boxes_->shown.empty());
}

// Catches: a limit that counts UTF-16 units or code points instead of the characters the name rules count
// (user-perceived characters, a flag one), that lets one character pile up marks without end, that cuts the end
// instead of what was inserted, or that leaves half of a surrogate pair.
void TestMainWindow::nameFieldHoldsAtMost199Characters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");

    const QString emoji = u"\U0001F600"_s;
    QTest::newRow("a 200th letter") << QString(199, u'x') << 199 << u"x"_s << QString(199, u'x');
    QTest::newRow("150 emoji pasted whole") << QString() << 0 << emoji.repeated(150) << emoji.repeated(150);
    QTest::newRow("200 emoji cut to 199") << QString() << 0 << emoji.repeated(200) << emoji.repeated(199);
    QTest::newRow("emoji pasted at the start with room for one")
        << QString(198, u'y') << 0 << emoji.repeated(2) << emoji + QString(198, u'y');
    QTest::newRow("long paste cut where it was inserted")
        << u"ab"_s << 1 << QString(300, u'z') << u"a"_s + QString(197, u'z') + u"b"_s;
    QTest::newRow("combining accent composed into the last letter")
        << QString(199, u'e') << 199 << u"\u0301"_s << QString(199, u'e') + u"\u0301"_s;
    const QString flag = u"🇩🇪"_s;
    QTest::newRow("200 flags cut to 199") << QString() << 0 << flag.repeated(200) << flag.repeated(199);
    QTest::newRow("a letter's marks cut at 32 code points")
        << u"ab"_s << 1 << u"\u0301"_s.repeated(40) << u"a"_s + u"\u0301"_s.repeated(31) + u"b"_s;
}

void TestMainWindow::nameFieldHoldsAtMost199Characters()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, inserted);
    QFETCH(QString, after);

    playTo(u"Step 1"_s);
    QLineEdit* edit = field(1)->lineEdit();
    edit->setText(before);
    edit->setCursorPosition(cursor);
    edit->insert(inserted);
    QCOMPARE(edit->text(), after);
}

// Catches: typed text completed inline from the list, so that Enter continues with a name nobody typed.
void TestMainWindow::typedTextIsNeverCompleted()
{
    playTo(u"Result"_s, u"john"_s, u"Ann"_s);
    press("Button6");
    press("Button1");
    field(1)->clearEditText();
    QTest::keyClicks(field(1)->lineEdit(), u"Jo"_s);
    QCOMPARE(field(1)->currentText(), u"Jo"_s);
    QTest::keyClick(field(1)->lineEdit(), Qt::Key_Return);
    QCOMPARE(shownPage(), u"Step 2"_s);
    QCOMPARE(control<QLabel>("Label5")->text(), u"Jo"_s);
}

// Catches: the list opening on an entry left over from an earlier pick, which Enter then puts in place of
// the typed name.
void TestMainWindow::listOpensOnTheSameNameOrOnNone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("highlighted"); // empty: no entry

    QTest::newRow("same name in capitals") << "JOHN"
                                           << "john";
    QTest::newRow("a name not in the list") << "Zed" << QString();
}

void TestMainWindow::listOpensOnTheSameNameOrOnNone()
{
    QFETCH(QString, typed);
    QFETCH(QString, highlighted);

    for (const QString& name : {u"bob"_s, u"john"_s}) {
        playTo(u"Result"_s, name, u"Ann"_s);
        press("Button6");
    }
    press("Button1");
    QComboBox* box = field(1);
    box->setCurrentIndex(box->findText(u"bob"_s));
    box->setEditText(typed);
    box->showPopup();
    const QModelIndex current = box->view()->currentIndex();
    QCOMPARE(current.isValid() ? current.data().toString() : QString(), highlighted);

    QTest::keyClick(box->view(), Qt::Key_Return);
    QCOMPARE(box->currentText(), highlighted.isEmpty() ? typed : highlighted);
    box->hidePopup();
}

// Catches: Alt with a letter that no button or menu uses typing that letter into the name.
void TestMainWindow::altCombinationsNeverBecomeText_data()
{
    QTest::addColumn<int>("key");

    for (auto [name, key] : {std::pair{"Alt+X", Qt::Key_X},
                             {"Alt+T", Qt::Key_T},
                             {"Alt+Q", Qt::Key_Q},
                             {"Alt+E", Qt::Key_E},
                             {"Alt+1", Qt::Key_1}})
        QTest::newRow(name) << int(key);
}

void TestMainWindow::altCombinationsNeverBecomeText()
{
    QFETCH(int, key);

    playTo(u"Step 1"_s);
    field(1)->setEditText(u"Bob"_s);
    field(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field(1));
    QTest::keyClick(field(1), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(field(1)->currentText(), u"Bob"_s);
    QCOMPARE(shownPage(), u"Step 1"_s);
}

// Catches: a verdict number mapped to the wrong text or picture, or more than one picture shown.
void TestMainWindow::resultShowsEachVerdictWithItsPicture_data()
{
    QTest::addColumn<QString>("guy");
    QTest::addColumn<QString>("lady");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("picture");

    QTest::newRow("1") << "Anna"
                       << "ANNA"
                       << "Friends"
                       << "Image7";
    QTest::newRow("2") << "Tom"
                       << "Lucy"
                       << "Lovers"
                       << "Image6";
    QTest::newRow("3") << "JOHN"
                       << "mary"
                       << "Admirers"
                       << "Image5";
    QTest::newRow("4") << "Romeo"
                       << "Juliet"
                       << "Suitable Marriage Partners"
                       << "Image4";
    QTest::newRow("5") << "Peter"
                       << "Susan"
                       << "Enemies"
                       << "Image3";
    QTest::newRow("6") << "Ray"
                       << "Ruth"
                       << "Sweethearts"
                       << "Image1";
}

void TestMainWindow::resultShowsEachVerdictWithItsPicture()
{
    QFETCH(QString, guy);
    QFETCH(QString, lady);
    QFETCH(QString, verdict);
    QFETCH(QString, picture);

    playTo(u"Result"_s, guy, lady);
    QCOMPARE(shownPage(), u"Result"_s);
    QCOMPARE(control<QLabel>("Label5")->text(), guy);
    QCOMPARE(control<QLabel>("Label6")->text(), u"and"_s);
    QCOMPARE(control<QLabel>("Label7")->text(), lady);
    QCOMPARE(control<QLabel>("Label8")->text(), u"are"_s);
    QCOMPARE(control<QLabel>("Label9")->text(), verdict);
    const QList<PictureBox*> visible = visibleVerdictPictures();
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.front()->objectName(), picture);
    const auto labels = QAccessible::queryAccessibleInterface(control("Button6"))->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), u"%1 and %2 are %3"_s.arg(guy, lady, verdict));
}

// Catches: the previous verdict's picture left visible beside the new one.
void TestMainWindow::resultReplacesThePreviousPassesPicture()
{
    playTo(u"Result"_s, u"Ray"_s, u"Ruth"_s);
    press("Button6");
    playTo(u"Result"_s, u"Tom"_s, u"Lucy"_s);
    QCOMPARE(visibleVerdictPictures(), QList<PictureBox*>{control<PictureBox>("Image6")});
}

// Catches: a long name drawn from its start (cut on the right only) or wrapped onto two lines.
void TestMainWindow::aWideNameIsCentredAndCutAtBothEnds()
{
    playTo(u"Result"_s, QString(80, u'W'), u"Ann"_s);
    auto* line = control<QLabel>("Label5");
    const QImage image = line->grab().toImage();
    auto hasRed = [&](int x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() < 80)
                return true;
        }
        return false;
    };
    QVERIFY(hasRed(0));
    QVERIFY(hasRed(image.width() - 1));
    QVERIFY(!line->wordWrap());
}

// Catches: a second pass giving another result for the same fields.
void TestMainWindow::samePassAgainGivesTheSameResult()
{
    playTo(u"Result"_s, u"Romeo"_s, u"Juliet"_s);
    press("Button6");
    press("Button1");
    QTest::keyClick(field(1), Qt::Key_Return);
    QTest::keyClick(field(2), Qt::Key_Return);
    QCOMPARE(shownPage(), u"Result"_s);
    QCOMPARE(control<QLabel>("Label9")->text(), u"Suitable Marriage Partners"_s);
    QCOMPARE(entries(field(1)), QStringList{"Romeo"});
}

// Catches: the title and picture drifting out of step, the wrong phase lengths, or other controls blinking.
void TestMainWindow::blinkTogglesTitleAndPictureTogether()
{
    auto* title = control<QLabel>("Label1");
    auto* picture = control<PictureBox>("Image2");
    QVERIFY(IsPainted(*title) && IsPainted(*picture));
    QCOMPARE(Form1->Timer1.interval(), 2000);
    QVERIFY(Form1->Timer1.isActive());
    QCOMPARE(Form1->Timer1.timerType(), Qt::PreciseTimer); // a coarse timer drifts by up to 5 %

    for (int tick = 1; tick <= 4; ++tick) {
        if (tick == 3)
            press("Button1"); // the blink goes on while another page is shown
        Form1->Timer1Timer(&Form1->Timer1);
        const bool hidden = tick % 2 == 1;
        QCOMPARE(IsPainted(*title), !hidden);
        QCOMPARE(IsPainted(*picture), !hidden);
        QVERIFY(!title->isHidden() && !picture->isHidden()); // for assistive technology, nothing blinks
        QCOMPARE(Form1->Timer1.interval(), hidden ? 600 : 2000);
        QVERIFY(!control("Label2")->isHidden());
        QVERIFY(!control("Label10")->isHidden());
    }
}

// Catches: Begin or Continue cutting a hidden phase short or restarting a shown phase.
void TestMainWindow::acceptedContinueLengthensAHiddenPhase()
{
    Form1->Timer1Timer(&Form1->Timer1);
    QCOMPARE(Form1->Timer1.interval(), 600);
    press("Button1");
    QCOMPARE(Form1->Timer1.interval(), 2000);
    QVERIFY(!IsPainted(*control("Label1")));
    Form1->Timer1Timer(&Form1->Timer1);
    QVERIFY(IsPainted(*control("Label1")));
    QCOMPARE(Form1->Timer1.interval(), 2000);

    // In the shown phase the interval is already 2000: the countdown must go on undisturbed.
    const int remaining = Form1->Timer1.remainingTime();
    QTRY_VERIFY(Form1->Timer1.remainingTime() < remaining); // a restart would now show as a longer countdown
    enterName(1, u"Bob"_s);
    QVERIFY(Form1->Timer1.remainingTime() < remaining);
}

// Catches: the timer not running on its own (only the direct calls above would work).
void TestMainWindow::blinkRunsInRealTime()
{
    auto* title = control<QLabel>("Label1");
    QTRY_VERIFY_WITH_TIMEOUT(!IsPainted(*title), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(IsPainted(*title), 10000);
}

// Catches: a sheet of another size than the form was designed for (Qt's tab frame took 732 x 536), which
// moves everything anchored to its right or bottom edge, or a client area that is not the window's white.
void TestMainWindow::controlsStandWhereTheFormPutsThem_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry"); // on its sheet

    QTest::newRow("Begin") << "Welcome"
                           << "Button1" << QRect(593, 494, 130, 38);
    QTest::newRow("Back on Step 1") << "Step 1"
                                    << "Button3" << QRect(457, 494, 130, 38);
    QTest::newRow("Continue on Step 2") << "Step 2"
                                        << "Button4" << QRect(593, 494, 130, 38);
    QTest::newRow("Thank you") << "Result"
                               << "Button6" << QRect(595, 492, 130, 38);
    QTest::newRow("Sweethearts picture") << "Result"
                                         << "Image1" << QRect(0, 273, 728, 260);
}

void TestMainWindow::controlsStandWhereTheFormPutsThem()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    playTo(page);
    QWidget* widget = ::control(control.toLatin1().constData());
    QTRY_COMPARE(widget->parentWidget()->size(), QSize(728, 533));
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(Form1->centralWidget()->size(), QSize(736, 561));

    const QImage window = Form1->grab().toImage();
    const QPoint bottomLeft = Form1->centralWidget()->geometry().bottomLeft();
    QCOMPARE(window.pixelColor(bottomLeft + QPoint(10, 0)), QColor(Qt::white));
}

// Catches: a blink that repaints too small an area of the title (it repaints only the text, not the label's
// whole width), leaving bold strokes on screen or cutting them off.
void TestMainWindow::blinkRepaintsTheWholeTitleOnScreen()
{
    auto* title = control<QLabel>("Label1");
    const QRect area(title->mapTo(Form1, QPoint()), title->size());
    const QImage whole = title->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto onScreen = [&] {
        return Form1->screen()
            ->grabWindow(Form1->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QImage blank(area.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // The repaints are posted: each tick's picture reaches the screen a little later.
    Form1->Timer1Timer(&Form1->Timer1);
    QTRY_COMPARE(onScreen(), blank);
    Form1->Timer1Timer(&Form1->Timer1);
    QTRY_COMPARE(onScreen(), whole);
}

// Catches: controls that stay put when they should follow an edge or widen, and the reverse.
void TestMainWindow::resizingKeepsAnchoredControlsInPlace()
{
    playTo(u"Result"_s);
    QWidget* sheet = control("TabSheet4");
    auto geometries = [&](const QStringList& names) {
        QList<QRect> list;
        for (const QString& name : names)
            list << control(name.toLatin1().constData())->geometry();
        return list;
    };
    const QStringList fixed = {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "ComboBox1", "Label3"};
    const QList<QRect> fixedBefore = geometries(fixed);
    const QSize sheetBefore = sheet->size();
    const QRect button6 = control("Button6")->geometry();
    const QRect line = control("Label5")->geometry();
    const QRect image2 = control("Image2")->geometry();
    const QRect link = control("Label10")->geometry();

    Form1->resize(Form1->size() + QSize(200, 100));
    QTRY_COMPARE(sheet->size(), sheetBefore + QSize(200, 100));

    QCOMPARE(control("Button6")->geometry(), button6.translated(200, 100));
    QCOMPARE(control("Label5")->geometry(), line.adjusted(0, 0, 200, 0));
    QCOMPARE(control("Image1")->geometry(), QRect(0, sheet->height() - 260, sheet->width(), 260));
    QCOMPARE(geometries(fixed), fixedBefore);

    // Hidden pages are laid out when shown.
    press("Button6");
    QTRY_COMPARE(control("Button1")->geometry().bottomRight(),
                 control("Button6")->geometry().bottomRight() + QPoint(-2, 2));
    QCOMPARE(control("Image2")->geometry(), image2.adjusted(0, 0, 200, 0));
    QCOMPARE(control("Label10")->geometry(), link.translated(0, 100));
}

// Catches: No changing the page, the names or the lists, or Exit closing without asking.
void TestMainWindow::exitAsksAndNoChangesNothing_data()
{
    addPageRows();
}

void TestMainWindow::exitAsksAndNoChangesNothing()
{
    QFETCH(QString, page);
    playTo(u"Result"_s, u"Bob"_s, u"Ann"_s);
    press("Button6");
    playTo(page);
    const QStringList fields = {field(1)->currentText(), field(2)->currentText()};
    const QString verdict = control<QLabel>("Label9")->text();

    boxes_->answers = {BoxAnswer::No};
    Form1->Exit1Click(nullptr);
    QCOMPARE(boxes_->shown.size(), 1u);
    QCOMPARE(boxes_->shown[0].text, u"Are you sure you want to exit?"_s);
    QCOMPARE(boxes_->shown[0].heading, u"Quintavel"_s);
    QCOMPARE(boxes_->shown[0].buttons, BoxButtons::YesNo);
    QCOMPARE(boxes_->shown[0].icon, BoxIcon::Question);
    QVERIFY(Form1->isVisible());
    QCOMPARE(shownPage(), page);
    QCOMPARE((QStringList{field(1)->currentText(), field(2)->currentText()}), fields);
    QCOMPARE(entries(field(1)), QStringList{"Bob"});
    QCOMPARE(control<QLabel>("Label9")->text(), verdict);
}

// Catches: Yes not closing the window, or File > Exit asking before its trigger has returned (an assistive
// technology's call that triggered it would wait for the answer).
void TestMainWindow::exitAnsweredYesClosesTheWindow_data()
{
    exitAsksAndNoChangesNothing_data();
}

void TestMainWindow::exitAnsweredYesClosesTheWindow()
{
    QFETCH(QString, page);
    playTo(page);
    boxes_->answers = {BoxAnswer::Yes};
    Form1->findChild<QAction*>(u"Exit1"_s)->trigger();
    QVERIFY(boxes_->shown.empty());
    QTRY_COMPARE(boxes_->shown.size(), 1u);
    QVERIFY(!Form1->isVisible());
}

// Catches: a caption edited so that two controls share a letter (Alt+letter would then only move the
// focus), or a menu item given a shortcut key.
void TestMainWindow::accessLettersAreUniqueOnEachPageAndAgainstTheMenu()
{
    QList<QChar> menuLetters;
    for (QMenu* menu : Form1->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menuLetters << AccessLetterOf(menu->title());
    QCOMPARE(menuLetters, (QList<QChar>{u'f', u'h'}));
    for (QAction* action : Form1->findChildren<QAction*>())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));

    auto* pages = control<QTabWidget>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        QList<QChar> letters = menuLetters;
        for (QPushButton* button : pages->widget(i)->findChildren<QPushButton*>()) {
            const QChar letter = AccessLetterOf(button->text());
            QVERIFY2(letter.isNull() || !letters.contains(letter), qPrintable(button->objectName()));
            letters << letter;
        }
    }
}

// Catches: a link opening the wrong page, twice (also on a double-click), showing something when the browser
// fails, or not showing the home page's host name.
void TestMainWindow::linksOpenTheirPagesOncePerClick()
{
    WebPageRecorder pages;
    auto* link = control<QLabel>("Label10");
    QCOMPARE(link->text(), u"www.quintavel.example"_s);
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton); // a double-click: a click, then the second click as a double-click
    QTest::mouseDClick(link, Qt::LeftButton);
    Form1->findChild<QAction*>(u"Contents1"_s)->trigger();
    QTRY_COMPARE(pages.opened,
                 (QList<QUrl>{QUrl(QString::fromUtf8(HomePageAddress)), QUrl(QString::fromUtf8(HomePageAddress)),
                              QUrl(QString::fromUtf8(HelpPageAddress))}));

    pages.browserMissing = true;
    QTest::mouseClick(link, Qt::LeftButton);
    Form1->Contents1Click(nullptr);
    QVERIFY(boxes_->shown.empty());
    QCOMPARE(shownPage(), u"Welcome"_s);
}

// Catches: a control a screen reader would announce without a name.
void TestMainWindow::everyControlHasAnAccessibleName()
{
    for (QWidget* widget : Form1->findChildren<QWidget*>()) {
        const bool named = !widget->accessibleName().isEmpty();
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QVERIFY2(named || !button->text().isEmpty(), qPrintable(button->objectName()));
        else if (qobject_cast<QComboBox*>(widget) || qobject_cast<PictureBox*>(widget))
            QVERIFY2(named, qPrintable(widget->objectName()));
    }
}

VARNEL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
