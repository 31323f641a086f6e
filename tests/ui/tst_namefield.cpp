// The name field's keys as the page uses them: the arrows step through the list from the typed text's place,
// and Enter in the open list goes on to the page when no entry is highlighted.

#include "varneltest.h"

#include <QAbstractItemView>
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

VARNEL_TEST_MAIN(TestNameField)

#include "tst_namefield.moc"
