#include "varneltest.h"

#include "ui/forms/about.h"
#include "ui/forms/main.h"
#include "ui/formsupport/pageaccessibility.h"

#include <QAbstractItemView>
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

// The names of what labels the control, which a screen reader says with it.
QStringList labelsOf(QAccessibleInterface* control)
{
    QStringList names;
    for (const auto& [label, relation] : control->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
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
    void pageIsToldByTheControlThatTakesTheFocus_data();
    void pageIsToldByTheControlThatTakesTheFocus();
    void resultIsSummedUpBeforeTheFocusMovesThere();
    void shownPageIsReadAfresh();
    void spokenTextLeavesOutWhatIsReadAsWords_data();
    void spokenTextLeavesOutWhatIsReadAsWords();
    void controlsAreNamedAsRead_data();
    void controlsAreNamedAsRead();
    void dropDownListHoldsOnlyItsItems();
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

    // The page itself is a page named by its tab, which a screen reader names as the focus enters it.
    QAccessibleInterface* sheet = accessible(control<QTabWidget>("PageControl1")->currentWidget());
    QCOMPARE(sheet->role(), QAccessible::PageTab);
    QCOMPARE(sheet->text(QAccessible::Name), page);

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

// Catches: a page that says nothing of itself as it appears: the Welcome page's text or the Result page's
// sentence not said with the control that takes the focus, or the sentence said in pieces.
void TestAccessibility::pageIsToldByTheControlThatTakesTheFocus_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("Welcome") << "Welcome"
                             << QStringList{
                                    u"Welcome! Click begin to start your cybernetic enquiry. Make sure you have "
                                    u"the guy's name and also the lady's!"_s};
    QTest::newRow("Step 1") << "Step 1" << QStringList{u"Enter the guy's name!"_s};
    QTest::newRow("Result") << "Result" << QStringList{u"Bob and Ann are Friends"_s};
}

void TestAccessibility::pageIsToldByTheControlThatTakesTheFocus()
{
    QFETCH(QString, page);
    QFETCH(QStringList, labels);
    playTo(page);
    QCOMPARE(labelsOf(accessible(QApplication::focusWidget())), labels);
}

// Catches: the focus reaching "Thank you!" while what labels it still tells the previous pass's verdict (a screen
// reader reads it out as the focus event arrives).
void TestAccessibility::resultIsSummedUpBeforeTheFocusMovesThere()
{
    auto* thankYou = control<QPushButton>("Button6");
    QStringList heardOnFocus;
    const QMetaObject::Connection listening =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
            if (now == thankYou)
                heardOnFocus << labelsOf(accessible(thankYou));
        });
    const auto stopListening = qScopeGuard([&] { disconnect(listening); }); // the windows go before the test object
    for (const auto& [guy, lady] : {std::pair(u"Romeo"_s, u"Juliet"_s), std::pair(u"Tristan"_s, u"Iseult"_s)}) {
        playTo(u"Step 2"_s, guy, lady);
        field(2)->setFocus();
        playTo(u"Result"_s, guy, lady);
        QCOMPARE(QApplication::focusWidget(), thankYou);
        press("Button6");
    }
    QCOMPARE(heardOnFocus,
             (QStringList{u"Romeo and Juliet are Suitable Marriage Partners"_s, u"Tristan and Iseult are Friends"_s}));
}

// Catches: the Result page's controls keeping the accessible objects a screen reader met while the page was hidden
// (Label5 gets its text on Step 1), whose visibility Qt never tells it again: they are left out of its flat review.
void TestAccessibility::shownPageIsReadAfresh()
{
    playTo(u"Step 2"_s);
    const QAccessible::Id metHidden = QAccessible::uniqueId(accessible(control("Label5")));
    enterName(2, u"Ann"_s);
    QAccessibleInterface* line = accessible(control("Label5"));
    QVERIFY(QAccessible::uniqueId(line) != metHidden);
    QVERIFY(!line->state().invisible);
    QCOMPARE(line->text(QAccessible::Name), u"Bob"_s);
}

// Catches: a caption's ellipsis read as "dot dot dot", or the copyright sign read as a word beside the word.
void TestAccessibility::spokenTextLeavesOutWhatIsReadAsWords_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("three dots") << "Begin..."
                                << "Begin";
    QTest::newRow("ellipsis character") << u"Beginnen\u2026"_s << "Beginnen";
    QTest::newRow("dots inside kept") << "1...2 go"
                                      << "1...2 go";
    QTest::newRow("copyright sign") << u"Copyright \u00A9 2026 Quintavel."_s << "Copyright 2026 Quintavel.";
    QTest::newRow("quotation marks") << u"Klicke auf \u201EBeginnen\u201C, um zu starten"_s
                                     << "Klicke auf Beginnen, um zu starten";
    QTest::newRow("guillemets and their spaces")
        << u"Cliquez sur \u00AB\u00A0Commencer\u00A0\u00BB pour"_s << "Cliquez sur Commencer pour";
    QTest::newRow("apostrophe kept") << u"l\u2019enqu\u00EAte"_s << u"l\u2019enqu\u00EAte"_s;
    QTest::newRow("plain caption") << "Thank you!"
                                   << "Thank you!";
}

void TestAccessibility::spokenTextLeavesOutWhatIsReadAsWords()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenText(shown), spoken);
}

// Catches: a form whose captions or menu commands reach assistive technology as drawn, or a control named in its
// form renamed.
void TestAccessibility::controlsAreNamedAsRead_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Begin...") << "main"
                              << "Button1"
                              << "Begin";
    QTest::newRow("Back... on Step 1") << "main"
                                       << "Button3"
                                       << "Back";
    QTest::newRow("Continue... on Step 2") << "main"
                                           << "Button4"
                                           << "Continue";
    QTest::newRow("Thank you!") << "main"
                                << "Button6"
                                << "Thank you!";
    QTest::newRow("name field named in its form") << "main"
                                                  << "ComboBox1"
                                                  << "Guy's name";
    QTest::newRow("copyright notice") << "about"
                                      << "Label2"
                                      << "Copyright 2026 Quintavel. All rights reserved.";
    QTest::newRow("Close") << "about"
                           << "Button1"
                           << "Close";
}

void TestAccessibility::controlsAreNamedAsRead()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* form = window == u"main"_s ? static_cast<QWidget*>(Form1) : Form2;
    QCOMPARE(accessible(form->findChild<QObject*>(control))->text(QAccessible::Name), name);
}

// Catches: the drop-down list's viewport or scroll bar holders given the list as their parent, which does not
// count them among its children (Qt then warns "QAccessibleTable::indexOfChild Fix my children..." whenever a
// screen reader asks where one stands).
void TestAccessibility::dropDownListHoldsOnlyItsItems()
{
    playTo(u"Step 2"_s);
    QAbstractItemView* list = field(1)->view();
    QTest::failOnWarning(QRegularExpression(u"Fix my children"_s));
    const QList<QWidget*> parts = list->findChildren<QWidget*>();
    QVERIFY(!parts.isEmpty());
    for (QWidget* part : parts) {
        QAccessibleInterface* shown = accessible(part);
        if (QAccessibleInterface* parent = shown->parent())
            QVERIFY2(parent->indexOfChild(shown) >= 0, qPrintable(part->objectName()));
    }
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
