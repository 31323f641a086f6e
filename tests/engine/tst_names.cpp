/*
 * Checks the rules that turn typed text into a name, each with fixed inputs and expected results.
 * Most tests are pairs: Qt Test calls the slot ending in _data to fill a table, then runs the slot
 * of the same name once per row, fetching the columns by name. Texts are written as QString and
 * pass through u32 before they reach the rules; the test with a caller's buffer works on bytes
 * instead. AcceptName is checked as a whole, then trimming, validity, lower-casing and equality on
 * their own, so a failure there shows which rule broke. No state is shared between the tests.
 */
#include "engine/names.h"

#include "u32text.h"

#include <QTest>

#include <array>
#include <optional>
#include <span>
#include <string_view>

using namespace varnel;
using varnel::testing::u32;
using namespace Qt::StringLiterals;

/// The name rules on typed texts: trimming, lower-casing, the validity test, equality and their order.
class TestNames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table by the slot's name plus _data, so both halves of a pair must be
    // renamed together. A column name must match its QFETCH in spelling and type.
    void acceptNameFollowsTheRulesInOrder_data();
    void acceptNameFollowsTheRulesInOrder();
    void trimRemovesOnlyBlanksAtTheEnds_data();
    void trimRemovesOnlyBlanksAtTheEnds();
    void rejectsOnlyDoubledSeparatorsAndTheDivisionSign_data();
    void rejectsOnlyDoubledSeparatorsAndTheDivisionSign();
    // This test has no table and runs once, going through the byte values in its own loop.
    void lowerCasesTheWestEuropeanLettersLikeItsCodePage();
    void lowerCasesNamesAsTheirLanguagesWriteThem_data();
    void lowerCasesNamesAsTheirLanguagesWriteThem();
    void lowerCasesIntoRoomOnlyWhatFits_data();
    void lowerCasesIntoRoomOnlyWhatFits();
    void sameNameFoldsCaseAndNothingElse_data();
    void sameNameFoldsCaseAndNothingElse();
};

// Catches: a step of the preparation skipped or done out of order (trim before test, lower-case before test).
void TestNames::acceptNameFollowsTheRulesInOrder_data()
{
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("fieldAfterwards");
    QTest::addColumn<QString>("nameTested"); // null: no name made
    QTest::addColumn<bool>("accepted");

    // A default-made QString is null, while "" is empty but not null. The test relies on that
    // difference to tell a missing name from an empty one.
    const QString none;
    QTest::newRow("hyphenated") << "ann-marie"
                                << "ann-marie"
                                << "ann-marie" << true;
    QTest::newRow("hyphen twice") << "ann--marie"
                                  << "ann--marie"
                                  << "ann--marie" << false;
    QTest::newRow("apostrophe") << "o'neil"
                                << "o'neil"
                                << "o'neil" << true;
    QTest::newRow("apostrophe twice") << "o''neil"
                                      << "o''neil"
                                      << "o''neil" << false;
    // Trimming leaves the two inner spaces alone, so they reach the validity test and fail there
    // as a doubled separator.
    QTest::newRow("inner spaces survive trimming") << "a  b"
                                                   << "a  b"
                                                   << "a  b" << false;
    // The separators run space, hyphen, space. No two equal ones touch, so the name passes.
    QTest::newRow("different separators side by side") << "a - b"
                                                       << "a - b"
                                                       << "a - b" << true;
    // The trimmed text keeps its capitals; only the name made from it is lower-cased. Both results
    // are needed because they differ here.
    QTest::newRow("trimmed, capitals kept in the field") << "  Mary Ann\t"
                                                         << "Mary Ann"
                                                         << "mary ann" << true;
    // Trimming leaves nothing, so no name is made and the text is refused without a name to test.
    QTest::newRow("only spaces") << "   "
                                 << "" << none << false;
    QTest::newRow("tab and line feed") << "\t\n"
                                       << "" << none << false;
    QTest::newRow("empty") << ""
                           << "" << none << false;
    QTest::newRow("no-break space") << u"jean\u00A0luc"_s << u"jean\u00A0luc"_s << u"jean\u00A0luc"_s << true;
    QTest::newRow("no-break space twice")
        << u"jean\u00A0\u00A0luc"_s << u"jean\u00A0\u00A0luc"_s << u"jean\u00A0\u00A0luc"_s << false;
    // U+00A0 lies above U+0020 and so is not trimmed, and a single separator is valid. The result
    // is a name of one character.
    QTest::newRow("no-break space alone is not blank") << u"\u00A0"_s << u"\u00A0"_s << u"\u00A0"_s << true;
    QTest::newRow("one separator at the end") << "ann-"
                                              << "ann-"
                                              << "ann-" << true;
    // Hyphens are not blanks, so trimming does not rescue a name that starts with two of them.
    QTest::newRow("doubled separator at the start") << "--ann"
                                                    << "--ann"
                                                    << "--ann" << false;
    QTest::newRow("division sign") << u"x\u00F7y"_s << u"x\u00F7y"_s << u"x\u00F7y"_s << false;
    QTest::newRow("digits") << "12"
                            << "12"
                            << "12" << true;
    QTest::newRow("other punctuation") << "a.b"
                                       << "a.b"
                                       << "a.b" << true;
    QTest::newRow("underscores") << "a__b"
                                 << "a__b"
                                 << "a__b" << true;
    // The letter after \x01 must not be a hexadecimal digit, or the escape would take it in; z
    // ends it. The control character stands inside the text, where trimming does not reach.
    QTest::newRow("control character inside") << "a\x01z"
                                              << "a\x01z"
                                              << "a\x01z" << true;
    QTest::newRow("Cyrillic, capitals") << u" Анна "_s << u"Анна"_s << u"анна"_s << true;
    // Neither character has a lower-case mapping, so all three texts are equal.
    QTest::newRow("astral letters pass") << u"\U0001D400\U0001F600"_s << u"\U0001D400\U0001F600"_s
                                         << u"\U0001D400\U0001F600"_s << true;
}

void TestNames::acceptNameFollowsTheRulesInOrder()
{
    QFETCH(QString, fieldText);
    QFETCH(QString, fieldAfterwards);
    QFETCH(QString, nameTested);
    QFETCH(bool, accepted);

    const AcceptedName result = AcceptName(u32(fieldText));
    QCOMPARE(result.trimmed, u32(fieldAfterwards));
    // A null expected name means AcceptName must give none; any other value, even an empty one,
    // means it must give one.
    QCOMPARE(result.name.has_value(), !nameTested.isNull());
    // Reading an empty optional is undefined, so the text is compared only when a name exists.
    if (result.name)
        QCOMPARE(*result.name, u32(nameTested));
    QCOMPARE(result.accepted, accepted);
}

// Catches: trimming inside the text, trimming the no-break space or other characters above U+0020 (U+FEFF,
// which a decoder may take for a byte-order mark, among them), or treating U+0000 as anything but blank.
void TestNames::trimRemovesOnlyBlanksAtTheEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    // U+0000 is added as a QChar because a zero inside the literal would end it early. Blanks 00,
    // 01, 1F and 20 go from the front and 20, 20 and 10 from the back, while the space between a
    // and b stays.
    QTest::newRow("every blank from U+0000 to U+0020") << QString(QChar(0)) + "\x01\x1f a b \x20\x10"
                                                       << "a b";
    QTest::newRow("no-break space stays") << u"\u00A0a\u00A0"_s << u"\u00A0a\u00A0"_s;
    QTest::newRow("U+0021 is not blank") << "!a!"
                                         << "!a!";
    QTest::newRow("ideographic space is not blank") << u"\u3000a"_s << u"\u3000a"_s;
    // The outer spaces go, then trimming stops at U+FEFF on both sides.
    QTest::newRow("zero-width no-break space is not blank") << u" \uFEFFa\uFEFF "_s << u"\uFEFFa\uFEFF"_s;
    QTest::newRow("single character") << " x "
                                      << "x";
    QTest::newRow("all blank") << "\x01\x02 "
                               << "";
}

void TestNames::trimRemovesOnlyBlanksAtTheEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimName(u32(text)), u32(trimmed));
}

// Catches: a separator missing from the list, a run counter that refuses single separators, or
// forbidding characters that must pass.
void TestNames::rejectsOnlyDoubledSeparatorsAndTheDivisionSign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    // The validity test alone does not refuse an empty name. AcceptName deals with that case
    // earlier by making no name.
    QTest::newRow("empty passes") << "" << true;
    // The spaces at both ends stay, as IsValidName is called here without trimming first.
    QTest::newRow("single separators everywhere") << u" a'b-c\u00A0d "_s << true;
    // Twelve separators stand in a row and none equals the one before it. A counter that did not
    // start again when the separator changes would refuse this name.
    QTest::newRow("every pair of different separators") << u" ' - \u00A0 ' \u00A0-'"_s << true;
    QTest::newRow("two spaces") << "a  b" << false;
    // The run ends with the text, so it must be noticed without a following character.
    QTest::newRow("two apostrophes at the end") << "ab''" << false;
    QTest::newRow("two hyphens alone") << "--" << false;
    QTest::newRow("three hyphens") << "a---b" << false;
    QTest::newRow("two no-break spaces") << u"\u00A0\u00A0"_s << false;
    QTest::newRow("division sign alone") << u"\u00F7"_s << false;
    // U+00D7 is exactly 0x20 below the forbidden U+00F7, the same distance as between many Latin-1
    // capitals and their small letters, so the two are easily confused.
    QTest::newRow("multiplication sign passes") << u"a\u00D7b"_s << true;
    QTest::newRow("doubled letters pass") << "anna" << true;
    QTest::newRow("doubled en dash passes") << u"a\u2013\u2013b"_s << true;
    // A tab is a blank to trimming but not a separator to this test, so two of them inside a name
    // pass.
    QTest::newRow("doubled tab passes") << "a\t\tb" << true;
}

void TestNames::rejectsOnlyDoubledSeparatorsAndTheDivisionSign()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(IsValidName(u32(name)), valid);
}

// Catches: a case table that differs from the West European code page on its own repertoire, so that
// a Latin name would get another verdict than typed on that system.
void TestNames::lowerCasesTheWestEuropeanLettersLikeItsCodePage()
{
    // The code page's characters 0x80 to 0x9F as Unicode; unassigned positions stay as they are.
    const char16_t high[32] = {u'\u20AC', u'\x81',   u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
                               u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\x8D',   u'\u017D', u'\x8F',
                               u'\x90',   u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
                               u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\x9D',   u'\u017E', u'\u0178'};
    // Bytes outside 0x80 to 0x9F have the same number in Unicode; the others are looked up. Byte
    // 0x8A, for example, reads entry 10 and gives U+0160.
    auto character = [&](int byte) {
        return byte >= 0x80 && byte < 0xA0 ? char32_t(high[byte - 0x80]) : char32_t(byte);
    };
    // The expected result is worked out on bytes, independently of the Unicode mapping under test.
    auto lowerByte = [](int byte) {
        // 0xD7 is left out because it is the multiplication sign: adding 0x20 would give 0xF7, the
        // division sign, which names may not hold.
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
            return byte + 0x20;
        // These four capitals do not have their small letters 0x20 further on: three are 0x10
        // away, and the last moves from 0x9F to 0xFF.
        switch (byte) {
        case 0x8A:
            return 0x9A; // Š
        case 0x8C:
            return 0x9C; // Œ
        case 0x8E:
            return 0x9E; // Ž
        case 0x9F:
            return 0xFF; // Ÿ
        default:
            return byte;
        }
    };
    for (int byte = 1; byte < 256; ++byte) {
        const std::u32string lowered = LowerCaseName(std::u32string(1, character(byte)));
        // For byte 0x8A the input is U+0160; lowerByte gives 0x9A, which character turns into
        // U+0161, the result LowerCaseName must match.
        QCOMPARE(lowered, std::u32string(1, character(lowerByte(byte))));
    }
}

// Catches: a case table that follows a locale or leaves a letter unmapped (İ kept, so İSMAİL and ismail differ),
// a capital sigma at a word's end that does not become ς (so ΟΔΥΣΣΕΥΣ and Οδυσσευς differ) or becomes it inside
// a word, and full case mappings (İ to i and a combining dot, ẞ to ss) that would change the length.
void TestNames::lowerCasesNamesAsTheirLanguagesWriteThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lowered");

    QTest::newRow("Turkish, dotted capital I") << u"İSMAİL"_s << u"ismail"_s;
    QTest::newRow("Turkish, dotless i kept, I to i whatever the locale") << u"IŞIK ılgaz"_s << u"işik ılgaz"_s;
    QTest::newRow("Turkish letters") << u"ÇAĞLAR ÖZTÜRK"_s << u"çağlar öztürk"_s;
    QTest::newRow("German, capital sharp s") << u"JÜRGEN STRAẞE"_s << u"jürgen straße"_s;
    // Only the last sigma becomes ς; the pair inside the word becomes σσ.
    QTest::newRow("Greek, final sigma at the end") << u"ΟΔΥΣΣΕΥΣ"_s << u"οδυσσευς"_s;
    QTest::newRow("Greek, final sigma already small") << u"Οδυσσευς"_s << u"οδυσσευς"_s;
    QTest::newRow("Greek, at each word's end, before a space or hyphen")
        << u"ΣΩΚΡΑΤΗΣ ΣΑΣ-ΛΑΣ"_s << u"σωκρατης σας-λας"_s;
    // The combining accent is passed over when looking for a following letter, so the sigma still
    // counts as last.
    QTest::newRow("Greek, an accent after the sigma still ends the word") << u"ΑΣ\u0301"_s << u"ας\u0301"_s;
    // The apostrophe is passed over too, but a letter follows it, so the first sigma is σ and only
    // the second is ς.
    QTest::newRow("Greek, an apostrophe inside the word does not end it") << u"ΑΣ'ΑΣ"_s << u"ασ'ας"_s;
    // The first sigma starts the text and the second follows a space and a hyphen. Neither ends a
    // word that has begun, so both become σ.
    QTest::newRow("Greek, a sigma with no letter before it is no word's end") << u"Σ -Σ"_s << u"σ -σ"_s;
    QTest::newRow("Greek, tonos") << u"ΆΝΝΑ"_s << u"άννα"_s;
    QTest::newRow("Polish") << u"ŁUKASZ ŻÓŁĆ ŚWIĘTOSŁAW"_s << u"łukasz żółć świętosław"_s;
    QTest::newRow("Russian") << u"ДМИТРИЙ ЁЖИКОВ"_s << u"дмитрий ёжиков"_s;
    QTest::newRow("CJK unchanged") << u"李小龍"_s << u"李小龍"_s;
    // A QString holds this letter as two code units, so the mapping must work on whole code
    // points.
    QTest::newRow("Deseret outside the plane") << u"\U00010400"_s << u"\U00010428"_s;
    QTest::newRow("title-case digraph") << u"\u01C5"_s << u"\u01C6"_s;
}

void TestNames::lowerCasesNamesAsTheirLanguagesWriteThem()
{
    QFETCH(QString, text);
    QFETCH(QString, lowered);
    QCOMPARE(LowerCaseName(u32(text)), u32(lowered));
}

// Catches: a text longer than the caller's room written past its end, or lower-cased in part and given as if whole.
void TestNames::lowerCasesIntoRoomOnlyWhatFits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("roomSize");
    QTest::addColumn<QByteArray>("lowered"); // null: does not fit

    QTest::newRow("room to spare") << QByteArray("ANN") << 4 << QByteArray("ann");
    QTest::newRow("exactly the room") << QByteArray("ANNA") << 4 << QByteArray("anna");
    QTest::newRow("one byte too many") << QByteArray("ANNA") << 3 << QByteArray();
    // QByteArray("") is empty but not null, so this row expects a result of length zero, unlike
    // the next row, which expects none.
    QTest::newRow("empty text, no room") << QByteArray("") << 0 << QByteArray("");
    QTest::newRow("a byte, no room") << QByteArray("A") << 0 << QByteArray();
}

void TestNames::lowerCasesIntoRoomOnlyWhatFits()
{
    QFETCH(QByteArray, text);
    QFETCH(int, roomSize);
    QFETCH(QByteArray, lowered);

    // The room is the front of a larger buffer, whose rest must stay as it was.
    std::array<char, 8> buffer;
    // No text in the table holds this character, so any byte written past the room shows up as a
    // change.
    buffer.fill('#');
    // A row's room size must not exceed the buffer's 8 bytes, since taking a longer front of a
    // span is undefined.
    const auto room = std::span<char>(buffer).first(std::size_t(roomSize));
    const std::optional<std::string_view> name = LowerCaseName(std::string_view(text.constData(), text.size()), room);
    QCOMPARE(name.has_value(), !lowered.isNull());
    if (name)
        QCOMPARE(QByteArray(name->data(), qsizetype(name->size())), lowered);
    // The rest is checked whether or not the text fitted. With a room of 3, bytes 3 to 7 must
    // still hold the filler.
    const std::string_view untouched = std::string_view(buffer.data(), buffer.size()).substr(room.size());
    QCOMPARE(std::string(untouched), std::string(untouched.size(), '#'));
}

// Catches: trimming, collation or accent folding sneaking into the comparison.
void TestNames::sameNameFoldsCaseAndNothingElse_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("Ann and ANN") << "Ann"
                                 << "ANN" << true;
    QTest::newRow("ann and ann") << "ann"
                                 << "ann" << true;
    QTest::newRow("ann and anne") << "ann"
                                  << "anne" << false;
    // The comparison runs in one order only, so the shorter name is put on each side by a row of
    // its own.
    QTest::newRow("anne and ann") << "anne"
                                  << "ann" << false;
    QTest::newRow("mary ann and maryann") << "mary ann"
                                          << "maryann" << false;
    QTest::newRow("josé and jose") << u"josé"_s << "jose" << false;
    // SameName does not trim; callers that want blanks at the ends ignored must trim first.
    QTest::newRow("spaces count") << " ann"
                                  << "ann" << false;
    QTest::newRow("Cyrillic case") << u"ЖАННА"_s << u"жанна"_s << true;
    QTest::newRow("Turkish dotted capital I") << u"İSMAİL"_s << u"ismail"_s << true;
    // The capitals end in Σ and the other spelling in ς, yet both must count as the same final
    // letter.
    QTest::newRow("Greek final sigma") << u"ΟΔΥΣΣΕΥΣ"_s << u"Οδυσσευς"_s << true;
    QTest::newRow("empty and empty") << ""
                                     << "" << true;
}

void TestNames::sameNameFoldsCaseAndNothingElse()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(SameName(u32(first), u32(second)), same);
}

// This main creates no application object, so the rules tested here must work without one.
QTEST_APPLESS_MAIN(TestNames)
#include "tst_names.moc"
