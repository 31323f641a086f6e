#include "cli/batch.h"
#include "engine/visibletext.h"
#include "shownhazards.h"

#include <QTest>

#include <algorithm>

using namespace varnel;
using namespace varnel::cli;

namespace {

const QString TooLong = QStringLiteral("<too long>");

QStringList splitInChunks(const QByteArray& input, qsizetype chunkSize, std::size_t maxLineBytes)
{
    QStringList lines;
    const auto collect = [&lines](LineSplitter::Line line) {
        lines += line.tooLong ? TooLong : QString::fromLatin1(line.text.data(), qsizetype(line.text.size()));
    };
    LineSplitter splitter(maxLineBytes);
    for (qsizetype at = 0; at < input.size(); at += chunkSize) {
        const QByteArray chunk = input.mid(at, chunkSize);
        splitter.feed({chunk.constData(), std::size_t(chunk.size())}, collect);
    }
    splitter.finish(collect);
    return lines;
}

} // namespace

/// The pieces of varnel-match that are clearer tested alone than through the running command.
class TestCliLogic : public QObject
{
    Q_OBJECT

private slots:
    void splitsLinesWhateverTheChunks_data();
    void splitsLinesWhateverTheChunks();
    void shownTextHoldsNothingATerminalActsOn();
};

// Catches: a line lost, split or joined where a chunk ends (between CR and LF, right after LF),
// a last line without line feed dropped, an over-long line answered twice or letting its tail through, the CR of
// a CR LF end counted against the limit.
void TestCliLogic::splitsLinesWhateverTheChunks_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("LF") << QByteArray("ab\ncd\n") << QStringList{"ab", "cd"};
    QTest::newRow("CRLF") << QByteArray("ab\r\ncd\r\n") << QStringList{"ab", "cd"};
    QTest::newRow("no final line feed") << QByteArray("ab\ncd") << QStringList{"ab", "cd"};
    QTest::newRow("final CR without LF") << QByteArray("ab\r") << QStringList{"ab"};
    QTest::newRow("empty lines") << QByteArray("\n\r\n\n") << QStringList{"", "", ""};
    QTest::newRow("CR inside a line kept") << QByteArray("a\rb\n") << QStringList{"a\rb"};
    QTest::newRow("as long as allowed") << QByteArray("12345678\n1234567\r\n") << QStringList{"12345678", "1234567"};
    QTest::newRow("one byte too long") << QByteArray("123456789\nab\n") << QStringList{TooLong, "ab"};
    QTest::newRow("too long, then short") << QByteArray("abcdefghijklmnopqrstuvwxyz\nxy") << QStringList{TooLong, "xy"};
    QTest::newRow("too long, twice in a row")
        << QByteArray("abcdefghijk\nabcdefghijk\n") << QStringList{TooLong, TooLong};
    QTest::newRow("too long at the end") << QByteArray("ab\nabcdefghijklmnop") << QStringList{"ab", TooLong};
    QTest::newRow("as long as allowed, then CR LF") << QByteArray("12345678\r\nab\n") << QStringList{"12345678", "ab"};
    QTest::newRow("one byte too long, then CR LF") << QByteArray("123456789\r\nab\n") << QStringList{TooLong, "ab"};
    QTest::newRow("as long as allowed, then a last CR")
        << QByteArray("ab\n12345678\r") << QStringList{"ab", "12345678"};
    QTest::newRow("as long as allowed and a CR of its own, then CR LF")
        << QByteArray("12345678\r\r\nab\n") << QStringList{TooLong, "ab"};
}

void TestCliLogic::splitsLinesWhateverTheChunks()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, lines);

    for (qsizetype chunkSize = 1; chunkSize <= input.size(); ++chunkSize)
        QVERIFY2(splitInChunks(input, chunkSize, 8) == lines, qPrintable(QString::number(chunkSize) + "-byte chunks"));
}

// Catches: a character that moves the cursor, ends the line, starts a terminal sequence, reorders the line
// or hides itself getting through into a shown name, whichever character it is.
void TestCliLogic::shownTextHoldsNothingATerminalActsOn()
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::u32string text{U'a', c, U'b'};
        const QString shown = QString::fromStdString(VisibleText(text, SpaceShown::AsItself));
        const std::u32string shownCharacters = shown.toStdU32String();
        QVERIFY2(std::none_of(shownCharacters.begin(), shownCharacters.end(), varnel::testing::isShownHazard),
                 qPrintable(QString::asprintf("U+%04X shown as %s", unsigned(c), qPrintable(shown))));
    }
}

QTEST_APPLESS_MAIN(TestCliLogic)
#include "tst_clilogic.moc"
