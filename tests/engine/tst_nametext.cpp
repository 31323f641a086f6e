#include "engine/nametext.h"

#include <QTest>

using namespace varnel;
using namespace Qt::StringLiterals;

/// Outside text into the engine's characters: strict UTF-8 and NFC.
class TestNameText : public QObject
{
    Q_OBJECT

private slots:
    void decodesOnlyWellFormedUtf8_data();
    void decodesOnlyWellFormedUtf8();
    void composesDecomposedCharacters_data();
    void composesDecomposedCharacters();
    void encodesScalarValuesAndReplacesTheRest();
};

// Catches: a lenient decoder that lets overlong forms, surrogates or truncated sequences through
// (two byte strings that look different would then be the same name, or garbage would reach the screen);
// a leading U+FEFF taken for a byte-order mark and dropped.
void TestNameText::decodesOnlyWellFormedUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << true << "";
    QTest::newRow("ASCII") << QByteArray("ann-marie") << true << "ann-marie";
    QTest::newRow("two-byte") << QByteArray("jos\xc3\xa9") << true << u"josé"_s;
    QTest::newRow("three-byte") << QByteArray("\xe6\x9d\x8e") << true << u"李"_s;
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x98\x80") << true << u"\U0001F600"_s;
    QTest::newRow("largest scalar value") << QByteArray("\xf4\x8f\xbf\xbf") << true << u"\U0010FFFF"_s;
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << true << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("U+FEFF at the start is a character") << QByteArray("\xef\xbb\xbfJohn") << true << u"\uFEFFJohn"_s;
    QTest::newRow("stray continuation") << QByteArray("a\x80") << false << "";
    QTest::newRow("truncated two-byte") << QByteArray("\xc3") << false << "";
    QTest::newRow("truncated four-byte") << QByteArray("\xf0\x9f\x98") << false << "";
    QTest::newRow("lead byte then ASCII") << QByteArray("\xe6"
                                                        "ab")
                                          << false << "";
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false << "";
    QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\xaf") << false << "";
    QTest::newRow("overlong four-byte") << QByteArray("\xf0\x8f\xbf\xbf") << false << "";
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false << "";
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false << "";
    QTest::newRow("FE and FF never occur") << QByteArray("\xfe\xff") << false << "";
    QTest::newRow("Latin-1 byte") << QByteArray("jos\xe9") << false << "";
}

void TestNameText::decodesOnlyWellFormedUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wellFormed);
    QFETCH(QString, text);

    const auto decoded = NameTextFromUtf8(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(decoded.has_value(), wellFormed);
    if (decoded)
        QCOMPARE(*decoded, text.toStdU32String());
}

// Catches: a decomposed accent typed or pasted from another system making a different name; a fast path for text
// that needs no normalising that takes in U+0300, the first combining mark; a leading U+FEFF dropped on the way
// through Qt's normalisation, so that the name counted is not the name shown.
void TestNameText::composesDecomposedCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("e and combining acute") << u"jose\u0301"_s << u"jos\u00E9"_s;
    QTest::newRow("e and combining grave, the first character that composes") << u"e\u0300"_s << u"\u00E8"_s;
    QTest::newRow("already composed") << u"jos\u00E9"_s << u"jos\u00E9"_s;
    QTest::newRow("Hangul jamo") << u"\u1100\u1161"_s << u"\uAC00"_s;
    QTest::newRow("combining mark alone stays") << u"\u0301"_s << u"\u0301"_s;
    QTest::newRow("ASCII untouched") << u"ann-marie"_s << u"ann-marie"_s;
    QTest::newRow("U+FEFF at the start kept") << u"\uFEFFJose\u0301"_s << u"\uFEFFJos\u00E9"_s;
}

void TestNameText::composesDecomposedCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizedNameText(text.toStdU32String()), normalized.toStdU32String());
    QCOMPARE(NameTextFromUtf8(text.toStdString()), normalized.toStdU32String());
}

// Catches: invalid code points written out as malformed UTF-8 or UTF-16, a character outside the plane not made
// a surrogate pair, a leading U+FEFF dropped.
void TestNameText::encodesScalarValuesAndReplacesTheRest()
{
    QCOMPARE(Utf8FromNameText(U"a\u00E9\u674E\U0001F600"), std::string("a\xc3\xa9\xe6\x9d\x8e\xf0\x9f\x98\x80"));
    QCOMPARE(Utf16FromNameText(U"\uFEFFa\u00E9\u674E\U0001F600\U0010FFFF"),
             std::u16string(u"\uFEFFa\u00E9\u674E\U0001F600\U0010FFFF"));
    const char32_t invalid[] = {0xD800, 0x110000, 0xFFFFFFFF};
    QCOMPARE(Utf8FromNameText(std::u32string_view(invalid, 3)), std::string("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"));
    QCOMPARE(Utf16FromNameText(std::u32string_view(invalid, 3)), std::u16string(u"\uFFFD\uFFFD\uFFFD"));
}

QTEST_APPLESS_MAIN(TestNameText)
#include "tst_nametext.moc"
