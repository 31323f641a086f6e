#include "varneltest.h"

#include "ui/forms/main.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

using namespace varnel;
using namespace Qt::StringLiterals;
using namespace varnel::testing;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The object names of a page's children as assistive technology reads them: in its order, the shown ones only.
QStringList readingOrder(QAccessibleInterface* sheet)
{
    QStringList names;
    for (int i = 0; i < sheet->childCount(); ++i) {
        if (!sheet->child(i)->state().invisible)
            names << sheet->child(i)->object()->objectName();
    }
    return names;
}

} // namespace

/// How the main window's pages appear to assistive technology, read through Qt's accessible interfaces, which
/// the platform's screen reader bridge reads.
class TestAccessibility : public ProgramWindowsTest
{
    Q_OBJECT

private slots:

    void onlyTheShownPagesTabExists_data();
    void onlyTheShownPagesTabExists();
    void pagesReadTopToBottomThenLeftToRight_data();
    void pagesReadTopToBottomThenLeftToRight();
    void nameFieldKeepsItsNameWhateverItHolds();
    void resultIsSummedUpBeforeTheFocusMovesThere();
    void blinkTellsAssistiveTechnologyNothing();
};

// Catches: hidden pages' tabs exposed, or a tab with an action that switches to another page.
void TestAccessibility::onlyTheShownPagesTabExists_data()
{
    addPageRows();
}

void TestAccessibility::onlyTheShownPagesTabExists()
{
    QFETCH(QString, page);
    playTo(page);
    QAccessibleInterface* tabs = accessible(control<QTabWidget>("PageControl1")->tabBar());
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QCOMPARE(tabs->text(QAccessible::Name), page);
    QCOMPARE(tabs->childCount(), 1);
    QAccessibleInterface* tab = tabs->child(0);
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QCOMPARE(tab->text(QAccessible::Name), page);
    QVERIFY(tab->state().selected);
    QCOMPARE(tabs->indexOfChild(tab), 0);
    QVERIFY(!tab->actionInterface() || tab->actionInterface()->actionNames().isEmpty());

    // The name field of a hidden page offers nothing either.
    for (int step : {1, 2}) {
        QAccessibleInterface* box = accessible(field(step));
        QCOMPARE(box->actionInterface()->actionNames().isEmpty(), !field(step)->isVisible());
    }
}

// Catches: a page read in its stacking order ("and", "are", the picture, then the names and the verdict), or
// the stacking order itself changed.
void TestAccessibility::pagesReadTopToBottomThenLeftToRight_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("lady");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("Welcome") << "Welcome"
                             << "TabSheet1"
                             << "Ann" << QStringList{"Image2", "Label1", "Label2", "Label10", "Button1"};
    QTest::newRow("Step 1") << "Step 1"
                            << "TabSheet2"
                            << "Ann" << QStringList{"Label3", "Image8", "ComboBox1", "Image10", "Button3", "Button2"};
    QTest::newRow("Step 2") << "Step 2"
                            << "TabSheet3"
                            << "Ann" << QStringList{"Label4", "ComboBox2", "Image9", "Image11", "Button5", "Button4"};
    QTest::newRow("Result, Enemies") << "Result"
                                     << "TabSheet4"
                                     << "Ann" << QStringList{"Label5", "Label6", "Label7", "Label8",
                                                             "Label9", "Image3", "Button6"};
    QTest::newRow("Result, Sweethearts at the bottom")
        << "Result"
        << "TabSheet4"
        << "Ruth" << QStringList{"Label5", "Label6", "Label7", "Label8", "Label9", "Image1", "Button6"};
}

void TestAccessibility::pagesReadTopToBottomThenLeftToRight()
{
    QFETCH(QString, page);
    QFETCH(QString, sheet);
    QFETCH(QString, lady);
    QFETCH(QStringList, order);

    playTo(page, u"Ray"_s, lady);
    QAccessibleInterface* shown = accessible(control(sheet.toLatin1().constData()));
    QCOMPARE(readingOrder(shown), order);
    for (int i = 0; i < shown->childCount(); ++i)
        QCOMPARE(shown->indexOfChild(shown->child(i)), i);
    QCOMPARE(control("TabSheet4")->children().constFirst()->objectName(), u"Image1"_s); // still painted first
}

// Catches: the field named by the text it holds (Qt's way on Linux), the text not given as its value, or the
// link to its prompt lost.
void TestAccessibility::nameFieldKeepsItsNameWhateverItHolds()
{
    playTo(u"Step 1"_s);
    QComboBox* guy = field(1);
    QAccessibleInterface* box = accessible(guy);
    for (const QString& text : {u""_s, u"Romeo"_s}) {
        guy->setEditText(text);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), u"Guy's name"_s);
        QCOMPARE(box->text(QAccessible::Value), text);
    }
    const auto labels = box->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), control("Label3"));
    QCOMPARE(box->childCount(), 2);
    QCOMPARE(box->child(1)->object(), guy->lineEdit());
}

// Catches: the focus reaching "Thank you!" while its description still tells the previous pass's verdict (a
// screen reader reads the description out as the focus event arrives).
void TestAccessibility::resultIsSummedUpBeforeTheFocusMovesThere()
{
    auto* thankYou = control<QPushButton>("Button6");
    QStringList heardOnFocus;
    connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
        if (now == thankYou)
            heardOnFocus << thankYou->accessibleDescription();
    });
    for (const auto& [guy, lady] : {std::pair(u"Romeo"_s, u"Juliet"_s), std::pair(u"Tristan"_s, u"Iseult"_s)}) {
        playTo(u"Step 2"_s, guy, lady);
        field(2)->setFocus();
        playTo(u"Result"_s, guy, lady);
        QCOMPARE(QApplication::focusWidget(), thankYou);
        press("Button6");
    }
    QCOMPARE(heardOnFocus,
             (QStringList{u"Romeo and Juliet are Suitable Marriage Partners"_s, u"Tristan and Iseult are Friends"_s}));
    QCOMPARE(control("TabSheet4")->accessibleName(), u"Tristan and Iseult are Friends"_s);
}

// Catches: the blink hiding and showing the controls themselves, which a screen reader is told of each time.
void TestAccessibility::blinkTellsAssistiveTechnologyNothing()
{
    for (int tick = 0; tick < 2; ++tick) {
        Form1->Timer1Timer(&Form1->Timer1);
        for (const char* blinking : {"Label1", "Image2"}) {
            QCOMPARE(IsPainted(*control(blinking)), tick == 1);
            QVERIFY(!accessible(control(blinking))->state().invisible);
        }
    }
    QCOMPARE(accessible(control("Label1"))->text(QAccessible::Name), u"VARNEL"_s);
}

VARNEL_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
