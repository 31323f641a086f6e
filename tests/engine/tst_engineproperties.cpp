#include "engine/letters.h"
#include "engine/lettersreference.h"
#include "engine/names.h"
#include "engine/verdict.h"
#include "engine/verdictreference.h"
#include "generatednames.h"
#include "latin1.h"

#include <algorithm>
#include <array>

#include <QTest>

#include <random>

using namespace varnel;
using varnel::testing::bytesOf;
using varnel::testing::latin1Of;

namespace {

constexpr int Cases = 3000;

// A value beyond Unicode whose lowest bytes are those of the letter a.
constexpr char32_t BeyondUnicodeA = 0x01000061;

bool endsInBlank(const std::u32string& text)
{
    return !text.empty() && (text.front() <= U' ' || text.back() <= U' ');
}

// Names drawn from the characters at the edges of the verdict's table and of the ranges that names keep to: the
// cancel mark and its neighbours, U+0040, the ends of ASCII, Latin-1 and the two-byte UTF-8 range, the last character
// of the Basic Multilingual Plane, which the table holds, and the first beyond, which it does not, and values beyond
// Unicode, one of them with a letter in its lowest bytes; a few letters make some characters shared.
class BoundaryNames
{
public:
    explicit BoundaryNames(unsigned start) : random_(start) {}

    std::u32string next()
    {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 120)(random_);
        // Most names keep to a few of the characters, so that their range decides the way taken.
        const std::size_t palette = std::uniform_int_distribution<std::size_t>(1, Characters.size())(random_);
        const std::size_t first = std::uniform_int_distribution<std::size_t>(0, Characters.size() - palette)(random_);
        std::uniform_int_distribution<std::size_t> pick(first, first + palette - 1);
        std::u32string name(length, U'\0');
        for (char32_t& c : name)
            c = Characters[pick(random_)];
        return name;
    }

private:
    static constexpr std::array<char32_t, 21> Characters = {
        U'\0',     U'\x01',   U'\x02',       CancelMark,    U'?',          U'@',           U'a',
        U'b',      U'\x7F',   U'\u0080',     U'\u00FF',     U'\u0100',     U'\u07FF',      U'\u0800',
        U'\u4E00', U'\uFFFF', U'\U00010000', U'\U0001F600', U'\U0010FFFF', BeyondUnicodeA, char32_t{0xFFFFFFFF},
    };

    std::mt19937 random_;
};

} // namespace

/// Properties of the name rules and the verdict that hold for every input.
class TestEngineProperties : public QObject
{
    Q_OBJECT

private slots:
    void verdictMatchesItsDefinitionForAnyNames();
    void verdictMatchesItsDefinitionAtTheEdgesOfItsWays_data();
    void verdictMatchesItsDefinitionAtTheEdgesOfItsWays();
    void verdictMatchesItsDefinitionWithOneOutlyingCharacterAnywhere();
    void verdictMatchesItsDefinitionOnBoundaryCharacters();
    void byteNamesGetTheVerdictOfTheirCharacters();
    void byteRulesAreTheRulesOfTheCharacters();
    void trimmingAndLowerCasingAreStable();
    void lowerCasingIsUnicodesMappingOfEachCharacter();
    void lettersMatchTheirDefinitionForAnyNames();
    void acceptNameIsTheRulesInOrder();
};

// Catches: a fast path that disagrees with the definition on long names, astral characters or
// the cancel mark; asymmetry; a verdict outside 1 to 6.
void TestEngineProperties::verdictMatchesItsDefinitionForAnyNames()
{
    testing::NameGenerator names(20261215);
    for (int i = 0; i < Cases; ++i) {
        const std::u32string guy = names.next();
        const std::u32string lady = (i % 4 == 0) ? guy.substr(0, guy.size() / 2) + names.next() : names.next();
        const int verdict = ComputeVerdict(guy, lady);
        QVERIFY(verdict >= 1 && verdict <= 6);
        QCOMPARE(verdict, ComputeVerdictLiterally(guy, lady));
        QCOMPARE(ComputeVerdict(lady, guy), verdict);
    }
}

// Catches: the verdict's table and its scan for characters beyond the plane disagreeing with the definition on
// names at the edges of scripts and lengths: an entry read that no pass wrote, the cancel mark counted or shared.
void TestEngineProperties::verdictMatchesItsDefinitionAtTheEdgesOfItsWays_data()
{
    QTest::addColumn<QString>("guy");
    QTest::addColumn<QString>("lady");

    const auto repeated = [](const QString& piece, int times) { return piece.repeated(times); };
    QTest::newRow("long names of U+0000 and U+0001 only, the cancel mark above them")
        << repeated(QString(QChar(1)), 40) << repeated(QString(QChar(0)), 30);
    QTest::newRow("long names of the first three characters and the cancel mark")
        << repeated(QStringLiteral("\x01\x03"), 20) + QChar(0) << repeated(QStringLiteral("\x02\x03"), 20);
    QTest::newRow("short Latin-1 names with one CJK character")
        << QStringLiteral("jos\u00E9\u674E") << QStringLiteral("jos\u00E9e");
    QTest::newRow("long Latin-1 names with one CJK character")
        << repeated(QStringLiteral("\u00E9a"), 40) + QStringLiteral("\u674E") << repeated(QStringLiteral("ab"), 30);
    QTest::newRow("short names with one astral character each")
        << QStringLiteral("ann\U0001F600") << QStringLiteral("bob\U0001F600");
    QTest::newRow("long names with one astral character")
        << repeated(QStringLiteral("xy"), 50) + QStringLiteral("\U0001F600") << repeated(QStringLiteral("yz"), 50);
    QTest::newRow("the last two-byte UTF-8 character and the first of three")
        << QStringLiteral("a\u07FF") << QStringLiteral("\u07FFb\u0800");
    QTest::newRow("characters U+0800 apart") << QStringLiteral("a\u0861") << QStringLiteral("\u0861");
    QTest::newRow("63 characters in all")
        << repeated(QStringLiteral("ab"), 16) << repeated(QStringLiteral("bc"), 15) + QChar('d');
    QTest::newRow("64 characters in all") << repeated(QStringLiteral("ab"), 16) << repeated(QStringLiteral("bc"), 16);
    QTest::newRow("199 characters against an empty name") << QString(199, QChar(0x3B1)) << QString();
    QTest::newRow("empty against empty") << QString() << QString();
    QTest::newRow("short names below U+0040") << QStringLiteral("0?1 ") << QStringLiteral("?2 -");
    QTest::newRow("short names reaching U+0040") << QStringLiteral("0?@") << QStringLiteral("@2?");
    QTest::newRow("short names reaching U+007F, the last of ASCII")
        << QStringLiteral("a\u007F") << QStringLiteral("\u007Fb\x03");
    QTest::newRow("short names reaching U+0080") << QStringLiteral("a\u0080") << QStringLiteral("\u0080b");
    QTest::newRow("short names reaching U+00FF, the last of Latin-1")
        << QStringLiteral("\u00FFa\u00FF") << QStringLiteral("a\u00FE\x03");
    QTest::newRow("short names reaching U+0100, past Latin-1")
        << QStringLiteral("\u0100a") << QStringLiteral("a\u0100\u0101");
    QTest::newRow("short names of U+00FF and U+0100 beside one letter")
        << QStringLiteral("\u00FFb") << QStringLiteral("\u0100b");
    QTest::newRow("long names reaching U+07FF")
        << repeated(QStringLiteral("\u07FFa"), 20) << repeated(QStringLiteral("b\u07FF\x03"), 10);
    QTest::newRow("long names of odd lengths ending in the cancel mark")
        << repeated(QStringLiteral("ab"), 16) + QChar(3) << repeated(QStringLiteral("bc"), 15) + QChar(3);
    QTest::newRow("long names of one character, all shared") << QString(199, QChar('a')) << QString(199, QChar('a'));
    QTest::newRow("a long name of one character against that character")
        << QString(199, QChar(0x3C9)) << QString(1, QChar(0x3C9));
    QTest::newRow("long names of the cancel mark only") << QString(64, QChar(3)) << QString(3, QChar(3));
    QTest::newRow("a one-character name of U+0800") << QStringLiteral("\u0800") << QStringLiteral("ab\u0800");
}

void TestEngineProperties::verdictMatchesItsDefinitionAtTheEdgesOfItsWays()
{
    QFETCH(QString, guy);
    QFETCH(QString, lady);
    const std::u32string guyName = guy.toStdU32String();
    const std::u32string ladyName = lady.toStdU32String();
    QCOMPARE(ComputeVerdict(guyName, ladyName), ComputeVerdictLiterally(guyName, ladyName));
    QCOMPARE(ComputeVerdict(ladyName, guyName), ComputeVerdictLiterally(ladyName, guyName));
}

// Catches: a character beyond the plane indexed into the table, or missed by the scan that looks it up, at some
// place of a name of some length; a value beyond Unicode taken for the letter in its lowest bytes.
void TestEngineProperties::verdictMatchesItsDefinitionWithOneOutlyingCharacterAnywhere()
{
    constexpr std::u32string_view Letters = U"abcdefghij";
    const std::u32string lady = std::u32string(Letters) + std::u32string(Letters) + U"\u00E9\u03B1\x03";
    for (const char32_t beyond : {U'\u0800', U'\U0001F600', BeyondUnicodeA}) {
        for (std::size_t length = 1; length <= 72; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::u32string guy(length, U'\0');
                for (std::size_t i = 0; i < length; ++i)
                    guy[i] = Letters[i * 7 % Letters.size()];
                guy[at] = beyond;
                QCOMPARE(ComputeVerdict(guy, lady), ComputeVerdictLiterally(guy, lady));
                QCOMPARE(ComputeVerdict(lady, guy), ComputeVerdictLiterally(lady, guy));
            }
        }
    }
}

// Catches: the same, on many names made of the characters at those edges.
void TestEngineProperties::verdictMatchesItsDefinitionOnBoundaryCharacters()
{
    BoundaryNames names(4711);
    for (int i = 0; i < Cases; ++i) {
        const std::u32string guy = names.next();
        const std::u32string lady = names.next();
        QCOMPARE(ComputeVerdict(guy, lady), ComputeVerdictLiterally(guy, lady));
    }
}

// Catches: the verdict on names of single bytes differing from the verdict on the same characters.
void TestEngineProperties::byteNamesGetTheVerdictOfTheirCharacters()
{
    testing::NameGenerator names(31);
    for (int i = 0; i < Cases; ++i) {
        const std::u32string guy = latin1Of(names.next());
        const std::u32string lady = latin1Of(names.next());
        QCOMPARE(ComputeVerdict(bytesOf(guy), bytesOf(lady)), ComputeVerdict(guy, lady));
    }
}

// Catches: trimming, lower-casing or testing a text of single bytes otherwise than its characters, on every
// byte value (0xA0 and 0xF7 among them) and the Latin-1 capitals.
void TestEngineProperties::byteRulesAreTheRulesOfTheCharacters()
{
    std::mt19937 random(99);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> someSeparators(0, 3);
    constexpr std::array<char32_t, 4> Separators = {U' ', U'\'', U'-', U'\u00A0'};
    for (int i = 0; i < Cases; ++i) {
        std::u32string text(std::uniform_int_distribution<std::size_t>(0, 12)(random), U'\0');
        for (char32_t& c : text)
            c = i % 2 ? char32_t(anyByte(random)) : Separators[someSeparators(random)];
        const std::string bytes = bytesOf(text);
        QCOMPARE(std::string(TrimName(bytes)), bytesOf(TrimName(text)));
        QCOMPARE(LowerCaseName(bytes), bytesOf(LowerCaseName(text)));
        QCOMPARE(IsValidName(bytes), IsValidName(text));
    }
    for (int byte = 0; byte < 256; ++byte)
        QCOMPARE(LowerCaseName(std::string(1, char(byte))), bytesOf(LowerCaseName(std::u32string(1, char32_t(byte)))));
}

// Catches: a case mapping that changes the length or is not idempotent; trimming that leaves a blank end.
void TestEngineProperties::trimmingAndLowerCasingAreStable()
{
    testing::NameGenerator names(7);
    for (int i = 0; i < Cases; ++i) {
        const std::u32string text = names.next();
        const std::u32string trimmed = TrimName(text);
        QVERIFY(!endsInBlank(trimmed));
        QVERIFY(trimmed.size() <= text.size());
        QCOMPARE(TrimName(trimmed), trimmed);

        const std::u32string lowered = LowerCaseName(text);
        QCOMPARE(lowered.size(), text.size());
        QCOMPARE(LowerCaseName(lowered), lowered);
        QVERIFY(SameName(text, lowered));
    }
}

// Catches: a character whose lower-case letter is lost or wrong (İ kept as it is, a letter left upper-case), by
// Unicode's own lower-casing of each character alone.
void TestEngineProperties::lowerCasingIsUnicodesMappingOfEachCharacter()
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c == U'Σ') // becomes σ or ς by its place; SameName takes the two as one letter
            continue;
        const std::u32string alone(1, c);
        if (LowerCaseName(alone) != LowerCaseNameLiterally(alone))
            QFAIL(qPrintable(QString::asprintf("U+%04X", unsigned(c))));
    }
}

// Catches: the quick way for names below U+0300, the numbering of joined letters or the handling of values that are
// no Unicode scalar value differing from the letters' literal definition.
void TestEngineProperties::lettersMatchTheirDefinitionForAnyNames()
{
    testing::NameGenerator names(31);
    BoundaryNames boundaryNames(37);
    for (int i = 0; i < Cases; ++i) {
        for (const std::u32string& name : {names.next(), boundaryNames.next()})
            QCOMPARE(LetterTexts(LettersOf(name)), LettersOfNameLiterally(name));
    }
}

// Catches: AcceptName taking a shortcut that differs from trimming, lower-casing and testing in turn.
void TestEngineProperties::acceptNameIsTheRulesInOrder()
{
    testing::NameGenerator names(99);
    for (int i = 0; i < Cases; ++i) {
        const std::u32string text = names.next();
        const AcceptedName result = AcceptName(text);
        QCOMPARE(result.trimmed, TrimName(text));
        QCOMPARE(result.name.has_value(), !result.trimmed.empty());
        if (result.name)
            QCOMPARE(*result.name, LowerCaseName(result.trimmed));
        QCOMPARE(result.accepted, result.name && IsValidName(*result.name));
    }
}

QTEST_APPLESS_MAIN(TestEngineProperties)
#include "tst_engineproperties.moc"
