#include "cli/batch.h"
#include "cli/batchinput.h"
#include "engine/visibletext.h"
#include "shownhazards.h"

#include <QTest>

#include <algorithm>

using namespace varnel;
using namespace varnel::cli;
using namespace Qt::StringLiterals;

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

QByteArray decodeInChunks(const QByteArray& input, qsizetype chunkSize)
{
    BatchInputDecoder decoder;
    QByteArray text;
    const auto append = [&text](std::string_view part) { text.append(part.data(), qsizetype(part.size())); };
    for (qsizetype at = 0; at < input.size(); at += chunkSize) {
        const QByteArray chunk = input.mid(at, chunkSize);
        append(decoder.decode({chunk.constData(), std::size_t(chunk.size())}));
    }
    append(decoder.finish());
    return text;
}

QByteArray utf16(const QString& text, QSysInfo::Endian order)
{
    QByteArray bytes;
    for (const QChar unit : text) {
        const char high = char(unit.unicode() >> 8);
        const char low = char(unit.unicode() & 0xFF);
        bytes += order == QSysInfo::LittleEndian ? low : high;
        bytes += order == QSysInfo::LittleEndian ? high : low;
    }
    return bytes;
}

} // namespace

/// The pieces of varnel-match that are clearer tested alone than through the running command.
class TestCliLogic : public QObject
{
    Q_OBJECT

private slots:
    void splitsLinesWhateverTheChunks_data();
    void splitsLinesWhateverTheChunks();
    void decodesTheInputByItsMark_data();
    void decodesTheInputByItsMark();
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

// Catches: a byte-order mark kept as part of the first name, a mark dropped that is not at the start, the start of
// a mark lost when the input ends before it is whole, UTF-16 read as bytes (NULs between letters), a byte order
// swapped, a character outside the BMP split, a lone surrogate or odd byte turned into a valid character, any of
// these only where a chunk ends.
void TestCliLogic::decodesTheInputByItsMark_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("text");

    const QString sample = u"Jürgen\tMary\r\n\U0001F600\t\u00E9"_s;
    const QByteArray sampleUtf8 = sample.toUtf8();
    QTest::newRow("no mark") << QByteArray("John\tMary\n") << QByteArray("John\tMary\n");
    QTest::newRow("UTF-8 mark") << "\xEF\xBB\xBF" + sampleUtf8 << sampleUtf8;
    QTest::newRow("UTF-8 mark alone") << QByteArray("\xEF\xBB\xBF") << QByteArray();
    QTest::newRow("a mark after the first") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                          "ab")
                                            << QByteArray("\xEF\xBB\xBF"
                                                          "ab");
    QTest::newRow("the bytes of a UTF-16 mark after a UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xFE\xFF"
                                                                                 "ab")
                                                                   << QByteArray("\xFE\xFF"
                                                                                 "ab");
    QTest::newRow("a mark on a later line") << QByteArray("a\n\xEF\xBB\xBF"
                                                          "b")
                                            << QByteArray("a\n\xEF\xBB\xBF"
                                                          "b");
    QTest::newRow("the start of a mark, then the end") << QByteArray("\xEF\xBB") << QByteArray("\xEF\xBB");
    QTest::newRow("the start of a mark, then other bytes") << QByteArray("\xEF\xBBx\n") << QByteArray("\xEF\xBBx\n");
    QTest::newRow("UTF-16, little-endian") << "\xFF\xFE" + utf16(sample, QSysInfo::LittleEndian) << sampleUtf8;
    QTest::newRow("UTF-16, big-endian") << "\xFE\xFF" + utf16(sample, QSysInfo::BigEndian) << sampleUtf8;
    QTest::newRow("UTF-16 without a mark, read as bytes") << QByteArray("a\0\t\0b\0", 6) << QByteArray("a\0\t\0b\0", 6);
    QTest::newRow("UTF-16, a lone high surrogate") << QByteArray("\xFF\xFE\x3D\xD8"
                                                                 "a\0\n\0",
                                                                 8)
                                                   << QByteArray("\xFF"
                                                                 "a\n");
    QTest::newRow("UTF-16, a lone low surrogate") << QByteArray("\xFF\xFE"
                                                                "a\0\x00\xDE\n\0",
                                                                8)
                                                  << QByteArray("a\xFF\n");
    QTest::newRow("UTF-16, a high surrogate at the end") << QByteArray("\xFF\xFE"
                                                                       "a\0\x3D\xD8",
                                                                       6)
                                                         << QByteArray("a\xFF");
    QTest::newRow("UTF-16, an odd last byte") << QByteArray("\xFF\xFE"
                                                            "a\0b",
                                                            5)
                                              << QByteArray("a\xFF");
}

void TestCliLogic::decodesTheInputByItsMark()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, text);

    for (qsizetype chunkSize = 1; chunkSize <= std::max<qsizetype>(input.size(), 1); ++chunkSize)
        QVERIFY2(decodeInChunks(input, chunkSize) == text, qPrintable(QString::number(chunkSize) + "-byte chunks"));
}

// Catches: a character that moves the cursor, ends the line, starts a terminal sequence, reorders the line
// or hides itself (a Hangul filler, a variation selector) getting through into a shown name, whichever it is.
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
