#include "engine/letters.h"
#include "engine/lettersreference.h"
#include "engine/names.h"
#include "engine/verdict.h"
#include "engine/verdictreference.h"

#include "u32text.h"

#include <QTest>

using namespace varnel;
using varnel::testing::u32;
using namespace Qt::StringLiterals;

/// A name's letters as the readers of its script count them, in the verdict and in the same-name test.
class TestLetters : public QObject
{
    Q_OBJECT

private slots:
    void verdictCountsLettersAsReadersDo_data();
    void verdictCountsLettersAsReadersDo();
    void sameNameAsItsReaderSeesIt_data();
    void sameNameAsItsReaderSeesIt();
    void namesHoldAsManyLettersAsReadersCount_data();
    void namesHoldAsManyLettersAsReadersCount();
    void fitsANameFieldAsItsReaderCountsCharacters_data();
    void fitsANameFieldAsItsReaderCountsCharacters();
    void defaultIgnorableIsUnicodesProperty_data();
    void defaultIgnorableIsUnicodesProperty();
};

// Catches: code points counted where a reader sees one letter (skin tones, flags, emoji joined by U+200D), an
// invisible mark counted, positional forms or marks written at will taken for other letters, and joined letters of
// the two names numbered apart so that a shared one is not cancelled, in the fast verdict or in the literal steps.
void TestLetters::verdictCountsLettersAsReadersDo_data()
{
    QTest::addColumn<QString>("guy");
    QTest::addColumn<QString>("lady");
    QTest::addColumn<int>("verdict");

    // Names as the game passes them, lower-cased.
    QTest::newRow("Arabic name with a right-to-left mark") << u"ليلى\u200F"_s << u"قيس"_s << 6;
    QTest::newRow("zero-width space") << u"an\u200Bna"_s << u"bob"_s << 2;
    QTest::newRow("skin tone is part of the picture") << u"👍🏽"_s << u"👍"_s << 3;
    QTest::newRow("a flag is one letter") << u"🇩🇪"_s << u"x"_s << 3;
    QTest::newRow("a couple is one letter") << u"👩‍❤️‍👨"_s << u"x"_s << 3;
    QTest::newRow("a shared picture cancels") << u"👍🏽👍🏿"_s << u"👍🏿"_s << 2;
    QTest::newRow("pictures numbered apart in each name") << u"👍🏿a🇩🇪"_s << u"🇩🇪b👍🏽"_s << 5;
    QTest::newRow("Greek sigma and final sigma") << u"νίκος"_s << u"σοφία"_s << 5;
    QTest::newRow("Hebrew final letters") << u"שמעון"_s << u"נעמי"_s << 4;
    QTest::newRow("Hebrew with vowel points") << u"שִׁמְעוֹן"_s << u"נָעֳמִי"_s << 4;
    QTest::newRow("Arabic without marks") << u"محمد"_s << u"فاطمة"_s << 1;
    QTest::newRow("Arabic with short vowels and shadda") << u"مُحَمَّد"_s << u"فَاطِمَة"_s << 1;
    QTest::newRow("Arabic with tatweel") << u"مـحـمـد"_s << u"فاطمة"_s << 1;
    QTest::newRow("alef with hamza and madda") << u"أحمد"_s << u"آمنة"_s << 5;
    QTest::newRow("plain alef") << u"احمد"_s << u"امنة"_s << 5;
    QTest::newRow("full-width letters") << u"ｒｏｍｅｏ"_s << u"juliet"_s << 4;
}

void TestLetters::verdictCountsLettersAsReadersDo()
{
    QFETCH(QString, guy);
    QFETCH(QString, lady);
    QFETCH(int, verdict);

    QCOMPARE(ComputeVerdict(u32(guy), u32(lady)), verdict);
    QCOMPARE(ComputeVerdict(u32(lady), u32(guy)), verdict);
    QCOMPARE(ComputeVerdictLiterally(u32(guy), u32(lady)), verdict);
}

// Catches: the history keeping a second entry for a name that reads the same (an invisible mark, accents that
// capitals drop, width forms, marks written at will), or taking two names for one that differ to their reader (a
// skin tone, a hamza on waw, a dialytika, the West European soft hyphen).
void TestLetters::sameNameAsItsReaderSeesIt_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("right-to-left mark") << u"ليلى\u200F"_s << u"ليلى"_s << true;
    QTest::newRow("zero-width space") << u"Anna\u200B"_s << u"Anna"_s << true;
    QTest::newRow("byte-order mark inside") << u"An\uFEFFna"_s << u"Anna"_s << true;
    QTest::newRow("Persian zero-width non-joiner") << u"نیک‌نام"_s << u"نیکنام"_s << true;
    QTest::newRow("Greek capitals carry no tonos") << u"ΝΙΚΟΣ"_s << u"Νίκος"_s << true;
    QTest::newRow("Greek polytonic breathing") << u"Ἑλένη"_s << u"ΕΛΕΝΗ"_s << true;
    QTest::newRow("Greek dialytika stays") << u"Ιασων"_s << u"Ϊασων"_s << false;
    QTest::newRow("half-width katakana") << u"ｶﾞｸ"_s << u"ガク"_s << true;
    QTest::newRow("full-width Latin") << u"ＲＯＭＥＯ"_s << u"Romeo"_s << true;
    QTest::newRow("Arabic presentation forms") << u"ﻟﻴﻠﻰ"_s << u"ليلى"_s << true;
    QTest::newRow("Hebrew points") << u"מִרְיָם"_s << u"מרים"_s << true;
    QTest::newRow("alef with hamza") << u"أحمد"_s << u"احمد"_s << true;
    QTest::newRow("hamza on waw stays") << u"رؤوف"_s << u"رووف"_s << false;
    QTest::newRow("emoji with and without the presentation selector")
        << u"👩‍❤️‍👨"_s << u"👩‍❤‍👨"_s << true;
    QTest::newRow("skin tone differs") << u"👍🏽"_s << u"👍"_s << false;
    QTest::newRow("flags of tag sequences differ")
        << u"🏴󠁧󠁢󠁳󠁣󠁴󠁿"_s << u"🏴󠁧󠁢󠁥󠁮󠁧󠁿"_s << false;
    QTest::newRow("soft hyphen counts") << u"An\u00ADna"_s << u"Anna"_s << false;
    QTest::newRow("accented Latin stays apart") << u"José"_s << u"Jose"_s << false;
}

void TestLetters::sameNameAsItsReaderSeesIt()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    QCOMPARE(SameName(u32(first), u32(second)), same);
    QCOMPARE(SameName(u32(second), u32(first)), same);
}

// Catches: a cluster broken up or two run together (CR LF joined, a ligature kept as one letter, a letter with a
// mark that has no precomposed form split in two, or with U+0300 taken as text that is its own letters), an
// ignorable counted, and LettersOf and its literal definition disagreeing on the letters themselves.
void TestLetters::namesHoldAsManyLettersAsReadersCount_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("letters");

    QTest::newRow("Latin") << "anna" << 4;
    QTest::newRow("CR and LF are two") << "a\r\nb" << 4;
    QTest::newRow("letter and an accent with no composed form") << u"q\u0301x"_s << 2;
    QTest::newRow("lam-alef ligature is two letters") << u"\uFEFB"_s << 2;
    QTest::newRow("only invisible characters") << u"\u200B\u200F\u2066"_s << 0;
    QTest::newRow("letter and U+0300, the first combining mark") << u"e\u0300"_s << 1;
    QTest::newRow("a lone mark is a letter") << u"\u0301"_s << 1;
    QTest::newRow("Hangul syllable from jamo") << u"\u1100\u1161\u11A8"_s << 1;
    QTest::newRow("family of four") << u"👨‍👩‍👧‍👦"_s << 1;
    QTest::newRow("tag sequence flag") << u"🏴󠁧󠁢󠁳󠁣󠁴󠁿"_s << 1;
    QTest::newRow("Devanagari, a conjunct is one akshara") << u"नमस्ते"_s << 3;
}

void TestLetters::namesHoldAsManyLettersAsReadersCount()
{
    QFETCH(QString, name);
    QFETCH(int, letters);

    const std::u32string text = u32(name);
    const NameLetters prepared = LettersOf(text);
    QCOMPARE(int(prepared.keys.size()), letters);
    QCOMPARE(LetterTexts(prepared), LettersOfNameLiterally(text));
}

// Catches: a length limit that counts code points (a flag as two, or a letter with U+0300 taken as text of one
// code point a character), that lets an invisible character or a CR LF pass uncounted, that is off by one, or that
// lets a character pile up marks without end.
void TestLetters::fitsANameFieldAsItsReaderCountsCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fit");

    const int fits = int(NameTextFit::Fits);
    const int tooLong = int(NameTextFit::TooLong);
    const int characterTooLong = int(NameTextFit::CharacterTooLong);
    QTest::newRow("199 letters") << QString(199, u'x') << fits;
    QTest::newRow("200 letters") << QString(200, u'x') << tooLong;
    QTest::newRow("199 decomposed letters") << u"e\u0301"_s.repeated(199) << fits;
    QTest::newRow("198 letters and one with U+0300, the first combining mark")
        << QString(198, u'x') + u"e\u0300"_s << fits;
    QTest::newRow("199 flags") << u"🇩🇪"_s.repeated(199) << fits;
    QTest::newRow("200 flags") << u"🇩🇪"_s.repeated(200) << tooLong;
    QTest::newRow("199 letters and a zero-width space") << QString(199, u'x') + u"\u200B"_s << tooLong;
    QTest::newRow("99 CR LF and a letter") << u"\r\n"_s.repeated(99) + u"a"_s << fits;
    QTest::newRow("100 CR LF") << u"\r\n"_s.repeated(100) << tooLong;
    QTest::newRow("a letter and 31 marks") << u"a"_s + u"\u0301"_s.repeated(31) << fits;
    QTest::newRow("a letter and 32 marks") << u"a"_s + u"\u0301"_s.repeated(32) << characterTooLong;
    QTest::newRow("33 emoji joined") << u"👩"_s + u"\u200D👩"_s.repeated(16) << characterTooLong;
}

void TestLetters::fitsANameFieldAsItsReaderCountsCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, fit);
    QCOMPARE(int(FitOfNameText(u32(text))), fit);
}

// Catches: an invisible character missed (the Hangul fillers, Khmer inherent vowels, Mongolian and emoji variation
// selectors, tags), or a visible format character taken for one (the Arabic number sign).
void TestLetters::defaultIgnorableIsUnicodesProperty_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<bool>("ignorable");

    for (const uint c :
         {0x00ADu, 0x034Fu, 0x061Cu, 0x115Fu,  0x1160u,  0x17B4u,  0x17B5u,  0x180Bu,  0x180Eu,  0x180Fu,
          0x200Bu, 0x200Du, 0x200Fu, 0x202Eu,  0x2060u,  0x2065u,  0x206Fu,  0x3164u,  0xFE00u,  0xFE0Fu,
          0xFEFFu, 0xFFA0u, 0xFFF0u, 0x1BCA0u, 0x1D173u, 0xE0001u, 0xE0020u, 0xE0100u, 0xE01EFu, 0xE0FFFu})
        QTest::addRow("U+%04X", c) << c << true;
    for (const uint c : {0x0020u, 0x00A0u, 0x0301u, 0x0600u, 0x06DDu, 0x110BDu, 0xFFF9u, 0x13430u, 0x1F3FDu, 0xE1000u})
        QTest::addRow("U+%04X", c) << c << false;
}

void TestLetters::defaultIgnorableIsUnicodesProperty()
{
    QFETCH(uint, codePoint);
    QFETCH(bool, ignorable);
    QCOMPARE(IsDefaultIgnorable(codePoint), ignorable);
}

QTEST_APPLESS_MAIN(TestLetters)
#include "tst_letters.moc"
