#include "engine/names.h"
#include "engine/verdict.h"

#include <QFile>
#include <QTest>

#include <array>
#include <string>

using namespace varnel;

namespace {

// Every position of the code page as the Unicode character it stands for. The five positions it leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the C1 controls of the same value, as Windows converts them.
constexpr std::array<char32_t, 32> Windows1252High = {
    U'\u20AC', U'\x81',   U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\x8D',   U'\u017D', U'\x8F',
    U'\x90',   U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\x9D',   U'\u017E', U'\u0178'};

char32_t characterAt(int position)
{
    return position >= 0x80 && position < 0xA0 ? Windows1252High[position - 0x80] : char32_t(position);
}

// The verdict of two texts as the game reaches it: each lower-cased, then compared.
int verdictOf(const std::u32string& guy, const std::u32string& lady)
{
    return ComputeVerdict(LowerCaseName(guy), LowerCaseName(lady));
}

// What one character does alone, written as the table has it.
QByteArray characterLine(int position)
{
    const std::u32string text(1, characterAt(position));
    QByteArray line = "c " + QByteArray::number(position, 16).rightJustified(2, '0');
    for (const char32_t c : LowerCaseName(text))
        line += ' ' + QByteArray::number(static_cast<uint>(c), 16).rightJustified(4, '0');
    line += TrimName(text).empty() ? " blank" : " kept";
    line += IsValidName(LowerCaseName(text)) ? " valid" : " refused";
    line += " verdict" + QByteArray::number(verdictOf(text, {}));
    return line;
}

// What a pair does, as one digit of base 36: the verdict of the two as names (whether they cancel, whether each
// counts), whether they are the same name, and whether the two side by side make a valid name and how many
// characters that name counts.
char pairDigit(int first, int second)
{
    const std::u32string one(1, characterAt(first));
    const std::u32string other(1, characterAt(second));
    const std::u32string both = one + other;
    const int digit = (verdictOf(one, other) - 1) + 3 * (verdictOf(both, {}) - 1) +
                      9 * int(IsValidName(LowerCaseName(both))) + 18 * int(SameName(one, other));
    return "0123456789abcdefghijklmnopqrstuvwxyz"[digit];
}

QByteArray pairLine(int first)
{
    QByteArray line = "p " + QByteArray::number(first, 16).rightJustified(2, '0') + ' ';
    for (int second = 0; second < 256; ++second)
        line += pairDigit(first, second);
    return line;
}

QByteArray describePair(int first, int second, char expected)
{
    return QByteArray::number(static_cast<uint>(characterAt(first)), 16) + " with " +
           QByteArray::number(static_cast<uint>(characterAt(second)), 16) + ": recorded " + expected + ", now " +
           pairDigit(first, second);
}

} // namespace

/// Every character of the West European code page, alone and in pairs, behaves as recorded in
/// data/windows1252.txt: lower-casing, trimming, the validity test, the same-name test and the verdict.
class TestWindows1252 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCharacterBehavesAsRecorded();
    void everyPairBehavesAsRecorded();

private:
    QList<QByteArray> recorded_;
};

void TestWindows1252::initTestCase()
{
    QFile table(QFINDTESTDATA("data/windows1252.txt"));
    QVERIFY2(table.open(QIODevice::ReadOnly), qPrintable(table.fileName()));
    for (const QByteArray& line : table.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            recorded_.append(line);
    }
    QCOMPARE(recorded_.size(), 2 * 256);
}

// Catches: a new rule for other scripts (grapheme clusters, ignorable characters, folded forms) that changes how
// a character of the code page is lower-cased, trimmed, tested or counted alone (the soft hyphen, a C1 control).
void TestWindows1252::everyCharacterBehavesAsRecorded()
{
    for (int position = 0; position < 256; ++position)
        QCOMPARE(characterLine(position), recorded_[position]);
}

// Catches: two characters of the code page that now cancel or count where they did not (CR and LF joined into
// one character, a folding that makes two of them one letter), or a pair whose validity changed.
void TestWindows1252::everyPairBehavesAsRecorded()
{
    for (int first = 0; first < 256; ++first) {
        const QByteArray& expected = recorded_[256 + first];
        const QByteArray now = pairLine(first);
        if (now == expected)
            continue;
        for (int second = 0; second < 256; ++second) {
            const char recorded = expected.at(5 + second);
            QVERIFY2(pairDigit(first, second) == recorded, describePair(first, second, recorded).constData());
        }
        QCOMPARE(now, expected);
    }
}

QTEST_APPLESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
