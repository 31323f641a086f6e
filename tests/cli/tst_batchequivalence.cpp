#include "batchanswers.h"
#include "cli/batch.h"

#include <QTest>

#include <random>

using namespace varnel::cli;

namespace {

QByteArray answersOf(const QByteArray& input, BatchWay way)
{
    return QByteArray::fromStdString(
        varnel::testing::batchAnswers({input.constData(), std::size_t(input.size())}, way));
}

// A line of two names from pieces that ASCII text and UTF-8 text both hold: capitals, blanks of every kind,
// separators single and doubled, a line end's CR, and the bytes of accents, a combining mark, the no-break
// space, the division sign, a stray continuation byte. Lengths reach beyond what a name field holds.
QByteArray generatedLine(std::mt19937& random)
{
    static const QList<QByteArray> Pieces = {
        "a",    "B",    "z",        "Q",         " ",        "-",        "'",    "\t",   "\r", QByteArray(1, '\0'),
        "\x01", "\x7f", "\xc3\xa9", "e\xcc\x81", "\xc2\xa0", "\xc3\xb7", "\x80", "\xc3", "x",  "x",
        "x",    "x",
    };
    std::uniform_int_distribution<qsizetype> piece(0, Pieces.size() - 1);
    const auto name = [&] {
        const int length = std::uniform_int_distribution<int>(0, 3)(random) == 0
                               ? std::uniform_int_distribution<int>(190, 210)(random)
                               : std::uniform_int_distribution<int>(0, 12)(random);
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text += Pieces[piece(random)];
        return text;
    };
    return name() + '\t' + name();
}

} // namespace

/// The batch's quick way for ASCII lines against its general way.
class TestBatchEquivalence : public QObject
{
    Q_OBJECT

private slots:
    void quickWayAnswersAsTheGeneralWay_data();
    void quickWayAnswersAsTheGeneralWay();
    void quickWayAnswersAsTheGeneralWayOnGeneratedLines();
};

// Catches: the quick way trimming, lower-casing, testing or measuring a name otherwise than the general way,
// a refusal with another reason, or a line that is not plain ASCII answered without decoding it.
void TestBatchEquivalence::quickWayAnswersAsTheGeneralWay_data()
{
    QTest::addColumn<QByteArray>("input");

    const QByteArray x199(199, 'x');
    QTest::newRow("plain names") << QByteArray("John\tMary\nray\truth\n");
    QTest::newRow("capitals") << QByteArray("JOHN\tmArY\n");
    QTest::newRow("CR LF line ends") << QByteArray("John\tMary\r\nRay\tRuth\r\n");
    QTest::newRow("CR at the ends of the names") << QByteArray("John\r\t\rMary\r\n");
    QTest::newRow("blanks and control characters around the names") << QByteArray(" \x01John\x1f \t\x0b Mary  \n");
    QTest::newRow("NUL at the ends and inside") << QByteArray("\0John\0\tMa\0ry\n", 13);
    QTest::newRow("DEL inside") << QByteArray("Jo\x7fhn\tMary\n");
    QTest::newRow("empty names") << QByteArray("\tMary\nJohn\t\n \t \n");
    QTest::newRow("doubled separators") << QByteArray("Ann--Marie\tMary\nJohn\tO''Neil\na  b\tc\n");
    QTest::newRow("different separators side by side") << QByteArray("a - b\tc-'d\n");
    QTest::newRow("separators at the ends") << QByteArray("-ann\tbob'\n' \t '\n");
    QTest::newRow("tabs") << QByteArray("John Mary\nJohn\t\tMary\n\t\n");
    QTest::newRow("empty line") << QByteArray("\n\r\n");
    QTest::newRow("199 characters") << x199 + '\t' + QByteArray(199, 'y') + '\n';
    QTest::newRow("200 characters") << QByteArray(200, 'x') + "\tMary\nJohn\t" + QByteArray(200, 'y') + '\n';
    QTest::newRow("199 characters between blanks") << "  " + x199 + " \t\t" + x199 + '\n';
    QTest::newRow("over-long line") << "John\t" + QByteArray(9000, 'y') + "\nRay\tRuth\n";
    QTest::newRow("accents") << QByteArray("Jos\xc3\xa9\tJOS\xc3\x89"
                                           "e\n");
    QTest::newRow("combining mark that NFC composes") << QByteArray("Jose\xcc\x81\tjos\xc3\xa9\n");
    QTest::newRow("199 characters only after NFC") << QByteArray(198, 'x') + "e\xcc\x81\tMary\n";
    QTest::newRow("combining mark that NFC keeps") << x199 + "\xcc\x81\tMary\n";
    QTest::newRow("invalid UTF-8") << QByteArray("John\tMar\xe9\n\xc3\tMary\nJo\x80hn\tMary\n");
    QTest::newRow("division sign") << QByteArray("x\xc3\xb7y\tMary\n");
    QTest::newRow("no-break spaces") << QByteArray("jean\xc2\xa0\xc2\xa0luc\tMary\nann\xc2\xa0\tbob\n");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfJohn\tMary\n");
    QTest::newRow("Kelvin sign, a capital K outside ASCII") << QByteArray("\xe2\x84\xaa"
                                                                          "ate\tkate\n");
    QTest::newRow("ASCII guy, other lady") << QByteArray("John\t\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0\n");
    QTest::newRow("last line without line feed") << QByteArray("John\tMary\nRay\tRuth");
}

void TestBatchEquivalence::quickWayAnswersAsTheGeneralWay()
{
    QFETCH(QByteArray, input);
    const QByteArray general = answersOf(input, BatchWay::General);
    QCOMPARE(answersOf(input, BatchWay::Quick), general);
    QCOMPARE(general.count('\n'), QByteArray(input + '\n').count('\n') - (input.endsWith('\n') ? 1 : 0));
}

// Catches: the same on many lines made of the pieces where the two ways could part.
void TestBatchEquivalence::quickWayAnswersAsTheGeneralWayOnGeneratedLines()
{
    std::mt19937 random(1234);
    for (int i = 0; i < 20000; ++i) {
        const QByteArray line = generatedLine(random);
        const QByteArray general = answersOf(line, BatchWay::General);
        QVERIFY2(answersOf(line, BatchWay::Quick) == general, line.toPercentEncoding().constData());
    }
}

QTEST_APPLESS_MAIN(TestBatchEquivalence)
#include "tst_batchequivalence.moc"
