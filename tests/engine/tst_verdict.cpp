/*
 * A table-driven check of how two names become a number from 1 to 6 and a phrase. Qt Test calls
 * the _data slot first, then runs the test slot once per row, and QFETCH picks up the row's values
 * by column name. The count in a row's title is the characters left after cancelling; the verdict
 * column follows from it as count % 6 + 1.
 */
#include "engine/verdict.h"
#include "engine/verdictreference.h"

#include <QTest>

using namespace varnel;
using namespace Qt::StringLiterals;

/// The verdict and its text on the worked examples, by the fast computation and by the literal steps.
class TestVerdict : public QObject
{
    Q_OBJECT

private slots:
    void givesTheWorkedExamplesVerdicts_data();
    void givesTheWorkedExamplesVerdicts();
};

// Catches: cancelling one occurrence against one, counting the cancel mark, an off-by-one in the mapping
// from count to verdict, or an order dependence between the two names, in either computation.
void TestVerdict::givesTheWorkedExamplesVerdicts_data()
{
    QTest::addColumn<QString>("guy");
    QTest::addColumn<QString>("lady");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("text");

    // Nothing is shared, so 4 + 4 = 8 characters remain, and 8 % 6 + 1 = 3.
    QTest::newRow("john, mary: 8") << "john"
                                   << "mary" << 3 << "Admirers";
    QTest::newRow("romeo, juliet: 9") << "romeo"
                                      << "juliet" << 4 << "Suitable Marriage Partners";
    QTest::newRow("anna, anna: 0") << "anna"
                                   << "anna" << 1 << "Friends";
    QTest::newRow("bob, xyz: 6") << "bob"
                                 << "xyz" << 1 << "Friends";
    QTest::newRow("tom, lucy: 7") << "tom"
                                  << "lucy" << 2 << "Lovers";
    QTest::newRow("peter, susan: 10") << "peter"
                                      << "susan" << 5 << "Enemies";
    QTest::newRow("ray, ruth: 5") << "ray"
                                  << "ruth" << 6 << "Sweethearts";
    // One a in the second name cancels all three in the first, leaving 0 rather than 2.
    QTest::newRow("aaa, a: 0") << "aaa"
                               << "a" << 1 << "Friends";
    QTest::newRow("ab, a: 1") << "ab"
                              << "a" << 2 << "Lovers";
    // A space counts like a letter: j and o cancel, and the space, a, n, n remain, so 4 % 6 + 1 =
    // 5.
    QTest::newRow("jo ann, jo: 4") << "jo ann"
                                   << "jo" << 5 << "Enemies";
    QTest::newRow("jo, jo ann: 4") << "jo"
                                   << "jo ann" << 5 << "Enemies";
    QTest::newRow("mary ann, john paul: 9") << "mary ann"
                                            << "john paul" << 4 << "Suitable Marriage Partners";
    QTest::newRow("o'neil, ann-marie: 8") << "o'neil"
                                          << "ann-marie" << 3 << "Admirers";
    QTest::newRow(u"josé, josée: 1"_s.toUtf8()) << u"josé"_s << u"josée"_s << 2 << "Lovers";
    QTest::newRow("199 x, 199 y: 398") << QString(199, 'x') << QString(199, 'y') << 3 << "Admirers";
    // U+0003 is left out of the count, so a, b and c give 3; counting it would give 4 and verdict
    // 5. The literal is split because \x03b would be read as one hex escape.
    QTest::newRow("a, mark, b and c: 3") << "a\x03"
                                            "b"
                                         << "c" << 4 << "Suitable Marriage Partners";
    QTest::newRow("empty, empty: 0") << ""
                                     << "" << 1 << "Friends";
    QTest::newRow("mark on both sides is never shared") << "\x03"
                                                           "a"
                                                        << "\x03"
                                                           "b"
                                                        << 3 << "Admirers";
    // toStdU32String turns each surrogate pair into one element, so the emoji cancels whole and a
    // and b remain: 2 % 6 + 1 = 3.
    QTest::newRow("astral characters cancel") << u"\U0001F600a"_s << u"\U0001F600b"_s << 3 << "Admirers";
    QTest::newRow("astral characters count") << u"\U0001F600"_s << u"\U0001F601"_s << 3 << "Admirers";
}

void TestVerdict::givesTheWorkedExamplesVerdicts()
{
    QFETCH(QString, guy);
    QFETCH(QString, lady);
    QFETCH(int, verdict);
    QFETCH(QString, text);

    QCOMPARE(ComputeVerdict(guy.toStdU32String(), lady.toStdU32String()), verdict);
    QCOMPARE(ComputeVerdict(lady.toStdU32String(), guy.toStdU32String()), verdict);
    QCOMPARE(ComputeVerdictLiterally(guy.toStdU32String(), lady.toStdU32String()), verdict);
    QCOMPARE(ComputeVerdictLiterally(lady.toStdU32String(), guy.toStdU32String()), verdict);
    // Verdicts start at 1 but the array at 0, hence the subtraction.
    QCOMPARE(QString::fromUtf8(VerdictTexts[verdict - 1]), text);
}

QTEST_APPLESS_MAIN(TestVerdict)
#include "tst_verdict.moc"
