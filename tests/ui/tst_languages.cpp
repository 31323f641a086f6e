#include "accessletter.h"
#include "textfit.h"
#include "varneltest.h"

#include "engine/verdict.h"
#include "ui/formsupport/accessletters.h"
#include "ui/shell/translations.h"

#include <QAccessible>
#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <set>

using namespace varnel;
using namespace varnel::testing;
using namespace Qt::StringLiterals;

namespace {

// English first, as the build lists them.
const QStringList Languages = QStringLiteral(VARNEL_LANGUAGES).split(u' ');
const QStringList Pages = {u"Welcome"_s, u"Step 1"_s, u"Step 2"_s, u"Result"_s, u"About"_s};

// The Begin button's caption, by which a test tells which translation is installed.
QString beginCaption()
{
    return QCoreApplication::translate("TForm1", "&Begin...");
}

// The page of the main window that the row names (its English caption), or the About dialog, shown; the
// Result page with the longest verdict in English.
QWidget* showPage(const QString& page)
{
    if (page == u"About"_s) {
        Form2->show();
        return Form2;
    }
    playTo(page, u"Romeo"_s, u"Juliet"_s);
    return Form1->findChild<QTabWidget*>()->currentWidget();
}

// The controls of a page that show text or take it, by name.
std::map<QString, QWidget*> textControls(QWidget* page)
{
    std::map<QString, QWidget*> controls;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* label = qobject_cast<QLabel*>(child);
        if ((label && !label->text().isEmpty()) || qobject_cast<QPushButton*>(child) || qobject_cast<QComboBox*>(child))
            controls[child->objectName()] = child;
    }
    return controls;
}

// Where a control draws: a line of text at the top of its label down to the lowest ink of its text. A label grows
// down to hold its font's line, and a fallback font's line reaches lower than Tahoma's (Thai's, for its marks
// below the letters): that part of the label stays empty unless the text has such marks.
QRect drawnArea(QWidget* control)
{
    auto* label = qobject_cast<QLabel*>(control);
    if (!label || label->wordWrap())
        return control->geometry();
    const QFontMetrics metrics = label->fontMetrics();
    const int inkBottom = metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom() + 1;
    QRect area = label->geometry();
    area.setHeight(qMin(area.height(), inkBottom));
    return area;
}

// Pairs of controls that draw over each other, named "first/second".
std::set<QString> overlaps(QWidget* page)
{
    std::set<QString> pairs;
    const auto controls = textControls(page);
    for (auto first = controls.begin(); first != controls.end(); ++first) {
        for (auto second = std::next(first); second != controls.end(); ++second) {
            if (drawnArea(first->second).intersects(drawnArea(second->second)))
                pairs.insert(first->first + u'/' + second->first);
        }
    }
    return pairs;
}

// The captions that share an access letter, or an empty text.
QString sharedAccessLetters(const QStringList& captions)
{
    std::map<QChar, QString> owners;
    for (const QString& caption : captions) {
        const QChar letter = AccessLetterOf(caption);
        if (letter.isNull())
            return caption + u" has no access letter"_s;
        if (owners.count(letter))
            return owners[letter] + u" and "_s + caption;
        owners[letter] = caption;
    }
    return {};
}

QStringList menuTitles()
{
    QStringList titles;
    for (QAction* menu : Form1->findChild<QMenuBar*>()->actions())
        titles << menu->text();
    return titles;
}

// The characters of a text that its font and the fallback fonts draw as boxes (no glyph), or an empty text.
QString drawnAsBoxes(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            return text + u" in "_s + run.rawFont().familyName();
    }
    return {};
}

// The placeholders (%1, %2, ...) a text holds, in order of their numbers.
QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(u"%\\d"_s).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

} // namespace

/// The game in the user's language: chosen from the desktop, complete, fitting, with its own access letters,
/// and mirrored for the languages written right to left.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheDesktopLanguage();
    void cleanup();

    void picksTheFirstLanguageItHas_data();
    void picksTheFirstLanguageItHas();
    void translatesEveryText_data();
    void translatesEveryText();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void accessLettersDifferOnEveryPage_data();
    void accessLettersDifferOnEveryPage();
    void accessLettersKeepWordsJoined_data();
    void accessLettersKeepWordsJoined();
    void rightToLeftLanguagesMirrorEveryPage_data();
    void rightToLeftLanguagesMirrorEveryPage();
    void aboutLinesReadInTheDirectionOfTheLanguage_data();
    void aboutLinesReadInTheDirectionOfTheLanguage();
    void boxesSpeakTheLanguage_data();
    void boxesSpeakTheLanguage();
    void playsInGermanWithTheKeys();
    void andTakesTheFormTheLadysNameAsks_data();
    void andTakesTheFormTheLadysNameAsks();
    void namesShowInEveryScript_data();
    void namesShowInEveryScript();
    void welcomeTextKeepsNoWordAlone_data();
    void welcomeTextKeepsNoWordAlone();

private:
    void showWindowsIn(const QString& language);
    void measureEnglish();

    std::unique_ptr<ProgramWindows> windows_;
    std::map<QString, std::map<QString, QRect>> englishGeometry_;
    std::map<QString, std::set<QString>> englishOverlaps_;
};

// Catches: the language of the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) not reaching the windows at
// start-up, or English listed first losing to a language listed after it. CTest runs this under several
// desktops and names the language each should give.
void TestLanguages::startsInTheDesktopLanguage()
{
    const QString expected = qEnvironmentVariable("VARNEL_TEST_DESKTOP_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run by CTest with a desktop language to expect");
    const QString begin = beginCaption();
    InstallTranslations(QLocale(expected));
    QCOMPARE(begin, beginCaption());
}

// Where English places every control, and which of them overlap by design.
void TestLanguages::measureEnglish()
{
    if (!englishGeometry_.empty())
        return;
    showWindowsIn(u"en"_s);
    for (const QString& page : Pages) {
        QWidget* shown = showPage(page);
        for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            englishGeometry_[page][child->objectName()] = child->geometry();
        englishOverlaps_[page] = overlaps(shown);
        showWindowsIn(u"en"_s);
    }
    windows_.reset();
}

void TestLanguages::cleanup()
{
    windows_.reset();
    InstallTranslations(QLocale(QLocale::English));
}

void TestLanguages::showWindowsIn(const QString& language)
{
    windows_.reset();
    InstallTranslations(QLocale(language));
    windows_ = std::make_unique<ProgramWindows>();
    QVERIFY(windows_->showMainWindow());
}

// Catches: a locale without a translation showing another language than English, a regional locale not
// finding its language's translation, or Qt's own texts left in English beside translated ones.
void TestLanguages::picksTheFirstLanguageItHas_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("English") << QLocale(u"en_US"_s) << u"&Begin..."_s << u"&Yes"_s << Qt::LeftToRight;
    QTest::newRow("Dutch: no translation") << QLocale(u"nl_NL"_s) << u"&Begin..."_s << u"&Yes"_s << Qt::LeftToRight;
    QTest::newRow("C") << QLocale::c() << u"&Begin..."_s << u"&Yes"_s << Qt::LeftToRight;
    QTest::newRow("German in Austria") << QLocale(u"de_AT"_s) << u"&Beginnen..."_s << u"&Ja"_s << Qt::LeftToRight;
    QTest::newRow("Brazilian Portuguese") << QLocale(u"pt_BR"_s) << u"&Começar..."_s << u"&Sim"_s << Qt::LeftToRight;
    QTest::newRow("Arabic in Egypt") << QLocale(u"ar_EG"_s) << u"اب&دأ..."_s << u"&نعم"_s << Qt::RightToLeft;
    QTest::newRow("Hebrew") << QLocale(u"he_IL"_s) << u"&התחלה..."_s << u"&כן"_s << Qt::RightToLeft;
    QTest::newRow("Portuguese in Portugal: Brazilian")
        << QLocale(u"pt_PT"_s) << u"&Começar..."_s << u"&Sim"_s << Qt::LeftToRight;
    QTest::newRow("Portuguese in Angola: Brazilian")
        << QLocale(u"pt_AO"_s) << u"&Começar..."_s << u"&Sim"_s << Qt::LeftToRight;
    QTest::newRow("Chinese in China") << QLocale(u"zh_CN"_s) << u"开始(&B)..."_s << u"是(&Y)"_s << Qt::LeftToRight;
    QTest::newRow("Chinese in Singapore: Simplified")
        << QLocale(u"zh_SG"_s) << u"开始(&B)..."_s << u"是(&Y)"_s << Qt::LeftToRight;
    QTest::newRow("Chinese in Taiwan") << QLocale(u"zh_TW"_s) << u"開始(&B)..."_s << u"是(&Y)"_s << Qt::LeftToRight;
    QTest::newRow("Chinese in Hong Kong: Traditional")
        << QLocale(u"zh_HK"_s) << u"開始(&B)..."_s << u"是(&Y)"_s << Qt::LeftToRight;
    QTest::newRow("Japanese") << QLocale(u"ja_JP"_s) << u"開始(&B)..."_s << u"はい(&Y)"_s << Qt::LeftToRight;
    QTest::newRow("Hindi: Qt's texts of our own")
        << QLocale(u"hi_IN"_s) << u"शुरू करें(&B)..."_s << u"हाँ(&Y)"_s << Qt::LeftToRight;
    QTest::newRow("Thai: Qt's texts of our own")
        << QLocale(u"th_TH"_s) << u"เริ่ม(&B)..."_s << u"ใช่(&Y)"_s << Qt::LeftToRight;
    QTest::newRow("Persian") << QLocale(u"fa_IR"_s) << u"&شروع..."_s << u"&بله"_s << Qt::RightToLeft;
}

void TestLanguages::picksTheFirstLanguageItHas()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, begin);
    QFETCH(QString, yes);
    QFETCH(Qt::LayoutDirection, direction);

    InstallTranslations(locale);
    QCOMPARE(beginCaption(), begin);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

// Catches: a text left untranslated or unfinished, a translation that drops or adds a placeholder (the
// name or verdict would go missing), or a caption that loses its access letter.
void TestLanguages::translatesEveryText_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages.mid(1))
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::translatesEveryText()
{
    QFETCH(QString, language);
    QFile file(QDir(QStringLiteral(VARNEL_TRANSLATIONS_DIR)).filePath(u"varnel_%1.ts"_s.arg(language)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QString source;
    int translated = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"source"_s) {
            source = reader.readElementText();
        } else if (reader.name() == u"translation"_s) {
            const bool finished = !reader.attributes().hasAttribute(u"type"_s);
            const QString translation = reader.readElementText();
            QVERIFY2(finished && !translation.isEmpty(), qPrintable(source));
            QVERIFY2(placeholders(translation) == placeholders(source), qPrintable(source));
            QVERIFY2(AccessLetterOf(translation).isNull() == AccessLetterOf(source).isNull(), qPrintable(source));
            ++translated;
        }
    }
    QVERIFY(!reader.hasError());
    QVERIFY(translated > 60);
}

// Catches: a translated text cut off by its control, pushed over another control or beyond the page's edge, with
// any verdict; or drawn as boxes for letters that no font has.
void TestLanguages::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const QString& language : Languages) {
        for (const QString& page : Pages)
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(page)) << language << page;
    }
}

void TestLanguages::textsFitTheirControls()
{
    QFETCH(QString, language);
    QFETCH(QString, page);

    measureEnglish();
    showWindowsIn(language);
    QWidget* shown = showPage(page);
    for (QLabel* label : shown->findChildren<QLabel*>()) {
        if (label->isHidden()) // read out only, never drawn
            continue;
        if (label->objectName() == u"Label9"_s) {
            for (std::string_view verdict : VerdictTexts) {
                label->setText(QCoreApplication::translate("TForm1", verdict.data()));
                QVERIFY2(labelShowsAllItsText(*label), qPrintable(label->text()));
            }
        }
        QVERIFY2(labelShowsAllItsText(*label), qPrintable(label->objectName()));
    }
    for (QPushButton* button : shown->findChildren<QPushButton*>())
        QVERIFY2(buttonShowsAllItsText(*button), qPrintable(button->text()));
    for (QWidget* control : shown->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(control))
            QVERIFY2(drawnAsBoxes(label->text(), label->font()).isEmpty(), qPrintable(label->text()));
        else if (auto* button = qobject_cast<QPushButton*>(control))
            QVERIFY2(drawnAsBoxes(button->text(), button->font()).isEmpty(), qPrintable(button->text()));
    }
    for (const QString& pair : overlaps(shown))
        QVERIFY2(englishOverlaps_[page].count(pair), qPrintable(pair));
    for (const auto& [name, control] : textControls(shown)) {
        const bool within = shown->rect().contains(drawnArea(control));
        QVERIFY2(within, qPrintable(name + u" reaches beyond the page"_s));
    }
}

// Catches: two buttons of one page, or a button and a menu title, sharing a letter, where Alt+letter then
// only moves the focus; or two items of one menu sharing one.
void TestLanguages::accessLettersDifferOnEveryPage_data()
{
    translatesEveryText_data();
}

void TestLanguages::accessLettersDifferOnEveryPage()
{
    QFETCH(QString, language);

    showWindowsIn(language);
    for (const QString& page : Pages.mid(0, 3)) {
        QStringList captions = menuTitles();
        for (QPushButton* button : showPage(page)->findChildren<QPushButton*>())
            captions << button->text();
        QVERIFY2(sharedAccessLetters(captions).isEmpty(), qPrintable(page + u": "_s + sharedAccessLetters(captions)));
        showWindowsIn(language);
    }
    for (QAction* menu : Form1->findChild<QMenuBar*>()->actions()) {
        QStringList items;
        for (QAction* item : menu->menu()->actions())
            items << item->text();
        QVERIFY2(sharedAccessLetters(items).isEmpty(), qPrintable(sharedAccessLetters(items)));
    }
}

// Catches: an access letter's underline that breaks a word apart: Qt shapes the underlined letter apart from its
// neighbours, so Arabic letters beside it lose their joins (isolated and final forms, a lam-alef ligature split);
// or an underline gone. Each control with an access letter is drawn with its caption and again without the mark: they
// may differ only in a thin underline below one letter. Qt's own captions are drawn too: the name field's context menu
// and a question box's Yes and No. Hebrew, which joins no letters, is drawn as Qt draws it.
void TestLanguages::accessLettersKeepWordsJoined_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << u"ar"_s;
    QTest::newRow("he") << u"he"_s;
    QTest::newRow("fa") << u"fa"_s;
}

void TestLanguages::accessLettersKeepWordsJoined()
{
    QFETCH(QString, language);

    showWindowsIn(language);
    // Draws the control with the caption given, then without its access mark, and tells how the two differ
    // where they should not, or an empty text.
    auto underlineOnly = [](QWidget& control, const QString& caption, const std::function<void(const QString&)>& set) {
        const qsizetype mark = caption.indexOf(u'&');
        if (mark < 0 || mark + 1 >= caption.size() || caption[mark + 1] == u'&')
            return QString();
        set(caption);
        const QImage marked = control.grab().toImage();
        set(QString(caption).remove(mark, 1));
        const QImage unmarked = control.grab().toImage();
        set(caption);
        QRect differ;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                if (marked.pixel(x, y) != unmarked.pixel(x, y))
                    differ |= QRect(x, y, 1, 1);
            }
        }
        const QString word = WithoutAccessMark(caption);
        if (differ.isEmpty())
            return word + u": no underline"_s;
        const qreal pixels = marked.devicePixelRatio(); // per unit of the font's metrics
        if (differ.height() > 2 * pixels || differ.width() >= control.fontMetrics().horizontalAdvance(word) * pixels)
            return u"%1: differs in %2 rows and %3 columns"_s.arg(word).arg(differ.height()).arg(differ.width());
        return QString();
    };

    QStringList faults;
    auto* bar = Form1->findChild<QMenuBar*>();
    QList<QMenu*> menus;
    for (QAction* title : bar->actions()) {
        faults << underlineOnly(*bar, title->text(), [title](const QString& text) { title->setText(text); });
        menus << title->menu();
    }
    std::unique_ptr<QMenu> contextMenu(field(1)->lineEdit()->createStandardContextMenu());
    menus << contextMenu.get();
    for (QMenu* menu : menus) {
        menu->resize(menu->sizeHint());
        for (QAction* item : menu->actions())
            faults << underlineOnly(*menu, item->text(), [item](const QString& text) { item->setText(text); });
    }
    QMessageBox question(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No); // Qt's own captions
    QList<QPushButton*> buttons = Form1->findChildren<QPushButton*>() + Form2->findChildren<QPushButton*>() +
                                  question.findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        faults << underlineOnly(*button, button->text(), [button](const QString& text) { button->setText(text); });
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

// Catches: controls placed by their form geometry staying where English puts them under Arabic and Hebrew,
// instead of mirrored about the page's vertical centre line; or a left-to-right language mirrored.
void TestLanguages::rightToLeftLanguagesMirrorEveryPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("mirrored");
    for (const QString& language : {u"ar"_s, u"he"_s, u"fa"_s, u"de"_s}) {
        for (const QString& page : Pages)
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(page))
                << language << page << (language != u"de"_s);
    }
}

void TestLanguages::rightToLeftLanguagesMirrorEveryPage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(bool, mirrored);

    measureEnglish();
    showWindowsIn(language);
    QWidget* shown = showPage(page);
    QCOMPARE(Form1->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(shown->layoutDirection(), Form1->layoutDirection());
    for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect english = englishGeometry_[page][child->objectName()];
        const QRect now = child->geometry();
        // A label sized to its text keeps the edge it starts from: the right one when mirrored.
        const int start = mirrored ? shown->width() - (now.x() + now.width()) : now.x();
        QVERIFY2(start == english.x() && now.y() == english.y(),
                 qPrintable(u"%1 starts at %2, %3 in English"_s.arg(child->objectName()).arg(start).arg(english.x())));
    }
}

// Catches: a line of the About dialog laid out left to right in Arabic or Hebrew, its words out of order, since a
// label lays plain text out by its first strong letter and the version line begins with the Latin product name;
// or a line of a left-to-right language turned round.
void TestLanguages::aboutLinesReadInTheDirectionOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    for (const QString& language : {u"ar"_s, u"he"_s, u"de"_s})
        QTest::newRow(qPrintable(language)) << language << (language != u"de"_s);
}

void TestLanguages::aboutLinesReadInTheDirectionOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);

    showWindowsIn(language);
    for (QLabel* label : showPage(u"About"_s)->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            QVERIFY2(label->text().isRightToLeft() == rightToLeft,
                     qPrintable(label->objectName() + u": "_s + label->text()));
    }
}

// Catches: a box showing an English question or warning, or Qt's buttons left in English, in a
// translated game; or a box too narrow for its text.
void TestLanguages::boxesSpeakTheLanguage_data()
{
    translatesEveryText_data();
}

void TestLanguages::boxesSpeakTheLanguage()
{
    QFETCH(QString, language);

    showWindowsIn(language);
    QStringList seen;
    QStringList faults;
    QTimer inspector;
    QObject::connect(&inspector, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen << box->text();
        for (QAbstractButton* button : box->buttons()) {
            seen << button->text();
            if (!buttonShowsAllItsText(*qobject_cast<QPushButton*>(button)))
                faults << button->text();
        }
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && !labelShowsAllItsText(*label))
                faults << label->text();
        }
        box->done(box->buttons().size() == 1 ? QMessageBox::Ok : QMessageBox::No);
    });
    inspector.start(10);

    control<QPushButton>("Button1")->click();
    field(1)->setEditText(u"  "_s);
    control<QPushButton>("Button2")->click();
    control<QAction>("Exit1")->trigger();
    QTRY_COMPARE(seen.size(), 5); // two texts and three buttons
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", "_s)));
    QVERIFY(!seen.contains(u"Enter a valid name? The name may contain invalid characters."_s));
    QVERIFY(!seen.contains(u"Are you sure you want to exit?"_s));
    QVERIFY(!seen.contains(u"&Yes"_s)); // "OK" and "No" are words in some of the languages too
    QVERIFY(Form1->isVisible());        // answered No
}

// Catches: an access letter of the German captions that Alt does not press, or the German verdict and
// its line words missing from the Result page.
void TestLanguages::playsInGermanWithTheKeys()
{
    showWindowsIn(u"de"_s);
    auto key = [](Qt::Key letter) { QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier); };
    key(Qt::Key_B);
    QTRY_COMPARE(shownPage(), u"Schritt 1"_s);
    QTest::keyClicks(field(1)->lineEdit(), u"Romeo"_s);
    key(Qt::Key_Z);
    QTRY_COMPARE(shownPage(), u"Willkommen"_s);
    key(Qt::Key_B);
    QTRY_COMPARE(shownPage(), u"Schritt 1"_s);
    key(Qt::Key_W);
    QTRY_COMPARE(shownPage(), u"Schritt 2"_s);
    QTest::keyClicks(field(2)->lineEdit(), u"Juliet"_s);
    key(Qt::Key_W);
    QTRY_COMPARE(shownPage(), u"Ergebnis"_s);
    QStringList lines;
    for (const char* line : {"Label5", "Label6", "Label7", "Label8", "Label9"})
        lines << control<QLabel>(line)->text();
    QCOMPARE(lines.join(u' '), u"Romeo und Juliet sind ein ideales Ehepaar"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(shownPage(), u"Willkommen"_s);
}

// Catches: a language whose "and" changes before some names (Spanish e before the sound i, Italian ed before e)
// keeping its first form there, or taking the second before other names; on the page and in the sentence a
// screen reader says.
void TestLanguages::andTakesTheFormTheLadysNameAsks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("guy");
    QTest::addColumn<QString>("lady");
    QTest::addColumn<QString>("names");

    QTest::newRow("es: Isabel") << u"es"_s << u"Ignacio"_s << u"Isabel"_s << u"Ignacio e Isabel"_s;
    QTest::newRow("es: Inés, in capitals") << u"es"_s << u"Pablo"_s << u"INÉS"_s << u"Pablo e INÉS"_s;
    QTest::newRow("es: Íngrid") << u"es"_s << u"Pablo"_s << u"Íngrid"_s << u"Pablo e Íngrid"_s;
    QTest::newRow("es: Irene") << u"es"_s << u"Pablo"_s << u"irene"_s << u"Pablo e irene"_s;
    QTest::newRow("es: Hilda, a silent h") << u"es"_s << u"Pablo"_s << u"Hilda"_s << u"Pablo e Hilda"_s;
    QTest::newRow("es: Hiedra, hie sounds y") << u"es"_s << u"Pablo"_s << u"Hiedra"_s << u"Pablo y Hiedra"_s;
    QTest::newRow("es: Hialina, hia sounds y") << u"es"_s << u"Pablo"_s << u"Hialina"_s << u"Pablo y Hialina"_s;
    QTest::newRow("es: Ana") << u"es"_s << u"Ignacio"_s << u"Ana"_s << u"Ignacio y Ana"_s;
    QTest::newRow("es: Luisa, an i inside") << u"es"_s << u"Pablo"_s << u"Luisa"_s << u"Pablo y Luisa"_s;
    QTest::newRow("es: a space before Isabel") << u"es"_s << u"Pablo"_s << u"  Isabel"_s << u"Pablo e Isabel"_s;
    QTest::newRow("it: Elena") << u"it"_s << u"Marco"_s << u"Elena"_s << u"Marco ed Elena"_s;
    QTest::newRow("it: Anna") << u"it"_s << u"Marco"_s << u"Anna"_s << u"Marco e Anna"_s;
    QTest::newRow("en: Isabel") << u"en"_s << u"Ignacio"_s << u"Isabel"_s << u"Ignacio and Isabel"_s;
    QTest::newRow("pt_BR: Isabel") << u"pt_BR"_s << u"Ignacio"_s << u"Isabel"_s << u"Ignacio e Isabel"_s;
    QTest::newRow("de: Elena") << u"de"_s << u"Marco"_s << u"Elena"_s << u"Marco und Elena"_s;
}

void TestLanguages::andTakesTheFormTheLadysNameAsks()
{
    QFETCH(QString, language);
    QFETCH(QString, guy);
    QFETCH(QString, lady);
    QFETCH(QString, names);

    showWindowsIn(language);
    playTo(u"Result"_s, guy, lady);
    QStringList lines;
    for (const char* line : {"Label5", "Label6", "Label7"})
        lines << control<QLabel>(line)->text();
    QCOMPARE(lines.join(u' '), names);
    // The sentence a screen reader says with Thank you!, which labels it.
    QStringList heard;
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(control("Button6"))->relations(QAccessible::Label))
        heard << label->text(QAccessible::Name);
    QVERIFY2(heard.join(u' ').startsWith(names), qPrintable(heard.join(u' ')));
    // The next pass takes the form its own lady's name asks.
    press("Button6");
    playTo(u"Result"_s, guy, u"Zoe"_s);
    QCOMPARE(control<QLabel>("Label6")->text(), QCoreApplication::translate("TForm1", "and"));
}

// Catches: a name in Chinese, Japanese, Korean, Devanagari, Thai, Persian or Vietnamese drawn as boxes on a
// page of any language, where Tahoma and the desktop's sans-serif font lack its letters and no fallback font
// has them; or Vietnamese letters that Tahoma lacks (ễ ư ơ) shown as boxes.
void TestLanguages::namesShowInEveryScript_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Simplified Chinese") << u"王秀英"_s;
    QTest::newRow("Traditional Chinese") << u"陳淑貞"_s;
    QTest::newRow("Japanese") << u"さくら・佐藤"_s;
    QTest::newRow("Korean") << u"김지민"_s;
    QTest::newRow("Hindi") << u"सीता"_s;
    QTest::newRow("Thai") << u"สมศรี"_s;
    QTest::newRow("Persian, with a zero-width non-joiner") << u"مهر‌ناز"_s;
    QTest::newRow("Vietnamese") << u"Nguyễn Thị Ngọc Ánh Hương Ơn"_s;
    QTest::newRow("Ukrainian") << u"Ґалина Їжакевич"_s;
}

void TestLanguages::namesShowInEveryScript()
{
    QFETCH(QString, name);

    showWindowsIn(u"en"_s);
    playTo(u"Result"_s, name, name);
    for (QWidget* shown : {static_cast<QWidget*>(control<QLabel>("Label5")), static_cast<QWidget*>(field(2))})
        QVERIFY2(drawnAsBoxes(name, shown->font()).isEmpty(), qPrintable(drawnAsBoxes(name, shown->font())));
    QVERIFY(labelShowsAllItsText(*control<QLabel>("Label5")));
}

// Catches: the Welcome text wrapping with one word alone on its last line, or Thai, written without spaces, not
// wrapping at all and cut (its words are parted by zero-width spaces, which Qt breaks at without a dictionary).
void TestLanguages::welcomeTextKeepsNoWordAlone_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages.mid(Languages.indexOf(u"zh_CN"_s)))
        QTest::newRow(qPrintable(language)) << language;
    QTest::newRow("en") << u"en"_s;
}

void TestLanguages::welcomeTextKeepsNoWordAlone()
{
    QFETCH(QString, language);

    showWindowsIn(language);
    const QLabel* welcome = control<QLabel>("Label2");
    QTextLayout layout(welcome->text(), welcome->font());
    QTextOption wrapped;
    wrapped.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapped);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(welcome->width());
        lines << welcome->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // A word ends at a space or a zero-width space; Chinese and Japanese, written without either, break between
    // any two characters, and a lone word there is a few characters.
    const QString& last = lines.back();
    const bool alone =
        welcome->text().contains(u' ') ? !last.contains(u' ') && !last.contains(QChar(0x200b)) : last.size() <= 4;
    QVERIFY2(lines.size() == 1 || !alone, qPrintable(lines.join(u" | "_s)));
    QVERIFY(labelShowsAllItsText(*welcome));
}

VARNEL_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
