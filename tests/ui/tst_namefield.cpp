// The name field's keys as the page uses them: the arrows step through the list from the typed text's place,
// and Enter in the open list goes on to the page when no entry is highlighted.

#include "varneltest.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

using namespace varnel;
using namespace Qt::StringLiterals;
using namespace varnel::testing;

class TestNameField : public ProgramWindowsTest
{
    Q_OBJECT

private slots:
    void arrowsStepFromTheTypedTextsPlace_data();
    void arrowsStepFromTheTypedTextsPlace();
    void enterInTheOpenListWithNothingHighlightedContinues();
    void aLeadingZeroWidthNoBreakSpaceStaysInTheName_data();
    void aLeadingZeroWidthNoBreakSpaceStaysInTheName();
    void theListHoldsANameOnceAsItsReaderSeesIt_data();
    void theListHoldsANameOnceAsItsReaderSeesIt();
    void theVerdictCountsLettersAsTheirReadersDo_data();
    void theVerdictCountsLettersAsTheirReadersDo();
    void aFloodOfMarksIsCutAtOnce();
};

// Catches: the arrows stepping from the entry the combo box last remembered instead of from what is typed.
void TestNameField::arrowsStepFromTheTypedTextsPlace_data()
{
    QTest::addColumn<QString>("remembered"); // the entry picked last, which typing does not change
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");

    QTest::newRow("Down from a name between two entries") << "alice"
                                                          << "Xavier" << int(Qt::Key_Down) << "Zed";
    QTest::newRow("Up from a name between two entries") << "alice"
                                                        << "Xavier" << int(Qt::Key_Up) << "charlie";
    QTest::newRow("Down from an entry's name in other letters") << "Zed"
                                                                << "BOB" << int(Qt::Key_Down) << "charlie";
    QTest::newRow("Up from an entry's name in other letters") << "Zed"
                                                              << "BOB" << int(Qt::Key_Up) << "alice";
    QTest::newRow("Down from an empty field starts at the top") << "charlie"
                                                                << "" << int(Qt::Key_Down) << "alice";
    QTest::newRow("Up from an empty field has nothing before it") << "charlie"
                                                                  << "" << int(Qt::Key_Up) << "";
    QTest::newRow("Down past the last entry keeps the text") << "alice"
                                                             << "zz" << int(Qt::Key_Down) << "zz";
    QTest::newRow("Page Down steps as Down") << "alice"
                                             << "Xavier" << int(Qt::Key_PageDown) << "Zed";
}

void TestNameField::arrowsStepFromTheTypedTextsPlace()
{
    QFETCH(QString, remembered);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, after);

    for (const QString& name : {u"charlie"_s, u"Zed"_s, u"alice"_s, u"bob"_s}) {
        playTo(u"Step 2"_s, name);
        press("Button5");
    }
    QComboBox* box = field(1);
    QCOMPARE(entries(box), (QStringList{"alice", "bob", "charlie", "Zed"}));
    box->setCurrentIndex(box->findText(remembered));
    box->setEditText(typed);
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->currentText(), after);
}

// Catches: Enter swallowed by an open list that has no highlighted entry, so only Escape or a click gets out.
void TestNameField::enterInTheOpenListWithNothingHighlightedContinues()
{
    playTo(u"Step 2"_s, u"john"_s);
    press("Button5");
    QComboBox* box = field(1);
    box->setEditText(u"Zed"_s);
    box->showPopup();
    QVERIFY(!box->view()->currentIndex().isValid());
    QTest::keyClick(box->view(), Qt::Key_Return);
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(shownPage(), u"Step 2"_s);
    QCOMPARE(control<QLabel>("Label5")->text(), u"Zed"_s);
    QCOMPARE(entries(box), (QStringList{"john", "Zed"}));
}

// Catches: a leading U+FEFF taken for a byte-order mark and dropped as the trimmed text is written back, so
// that the field, the list and the Result page show another name than the one typed; the U+FEFF counted.
void TestNameField::aLeadingZeroWidthNoBreakSpaceStaysInTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("at the very start") << u"\uFEFFJohn"_s << u"\uFEFFJohn"_s;
    QTest::newRow("after a trimmed space") << u" \uFEFFJohn"_s << u"\uFEFFJohn"_s;
}

void TestNameField::aLeadingZeroWidthNoBreakSpaceStaysInTheName()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    playTo(u"Step 1"_s);
    enterName(1, typed);
    enterName(2, u"Mary"_s);
    QCOMPARE(shownPage(), u"Result"_s);
    QCOMPARE(field(1)->currentText(), shown);
    QCOMPARE(entries(field(1)), QStringList{shown});
    QCOMPARE(control<QLabel>("Label5")->text(), shown);
    QCOMPARE(control<QLabel>("Label9")->text(), u"Admirers"_s);
}

// Catches: a second list entry for a name that reads the same (an invisible mark after it, the capitals of a Greek
// name without their tonos), or one entry for two names that differ.
void TestNameField::theListHoldsANameOnceAsItsReaderSeesIt_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("Greek capitals") << u"Νίκος"_s << u"ΝΙΚΟΣ"_s << QStringList{u"Νίκος"_s};
    QTest::newRow("right-to-left mark") << u"ليلى"_s << u"ليلى\u200F"_s << QStringList{u"ليلى"_s};
    QTest::newRow("zero-width space") << u"Anna"_s << u"An\u200Bna"_s << QStringList{u"Anna"_s};
    QTest::newRow("an accent is another name") << u"José"_s << u"Jose"_s << QStringList{u"Jose"_s, u"José"_s};
}

void TestNameField::theListHoldsANameOnceAsItsReaderSeesIt()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, entries);

    for (const QString& name : {first, second}) {
        playTo(u"Step 2"_s, name);
        press("Button5");
    }
    QCOMPARE(testing::entries(field(1)), entries);
}

// Catches: the game counting code points where the verdict of the engine counts letters.
void TestNameField::theVerdictCountsLettersAsTheirReadersDo_data()
{
    QTest::addColumn<QString>("guy");
    QTest::addColumn<QString>("lady");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("right-to-left mark") << u"Qays"_s << u"ليلى\u200F"_s << u"Admirers"_s;
    QTest::newRow("Greek sigma and tonos") << u"Νίκος"_s << u"Σοφία"_s << u"Enemies"_s;
    QTest::newRow("skin tone") << u"👍🏽"_s << u"👍"_s << u"Admirers"_s;
}

void TestNameField::theVerdictCountsLettersAsTheirReadersDo()
{
    QFETCH(QString, guy);
    QFETCH(QString, lady);
    QFETCH(QString, verdict);

    playTo(u"Step 1"_s);
    enterName(1, guy);
    enterName(2, lady);
    QCOMPARE(shownPage(), u"Result"_s);
    QCOMPARE(control<QLabel>("Label9")->text(), verdict);
}

// Catches: a length limit that normalises the whole text on every edit, whose reordering of a run of marks takes
// time quadratic in its length, so that a pasted flood of marks freezes the window.
void TestNameField::aFloodOfMarksIsCutAtOnce()
{
    playTo(u"Step 1"_s);
    QLineEdit* edit = field(1)->lineEdit();
    QElapsedTimer timer;
    timer.start();
    edit->insert(u"a"_s + u"\u0301\u0316"_s.repeated(16383));
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed()) + u" ms"_s));
    QCOMPARE(edit->text(), u"a"_s + u"\u0301\u0316"_s.repeated(15) + u"\u0301"_s);
}

VARNEL_TEST_MAIN(TestNameField)

#include "tst_namefield.moc"
