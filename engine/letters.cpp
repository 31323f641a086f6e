// LettersOf, the way every call takes. Its plain definition, each rule a pass of its own, is LettersOfNameLiterally
// (lettersreference.cpp); tests and fuzzers compare the two. A name of code points below U+0300 (ASCII, Latin-1 and
// the Latin extensions) is its own letters, one code point each, and is taken as it stands; any other goes through
// Qt's normalisation and grapheme boundaries once, as the name is prepared, never in the verdict itself.

#include "engine/letters.h"

#include "engine/nametext.h"
#include "engine/qstringof.h"

#include <QChar>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <iterator>

namespace varnel {
namespace {

constexpr char32_t SoftHyphen = U'\u00AD';
constexpr char32_t ZeroWidthJoiner = U'\u200D';

bool inRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

// The format characters that a reader sees: the Arabic and other number signs that stand before the digits they
// span (Prepended_Concatenation_Mark), the interlinear annotation characters and the Egyptian hieroglyph format
// controls, which Unicode leaves out of Default_Ignorable_Code_Point.
bool isVisibleFormatCharacter(char32_t c)
{
    return inRange(c, U'\u0600', U'\u0605') || c == U'\u06DD' || c == U'\u070F' || inRange(c, U'\u0890', U'\u0891') ||
           c == U'\u08E2' || c == U'\U000110BD' || c == U'\U000110CD' || inRange(c, U'\uFFF9', U'\uFFFB') ||
           inRange(c, U'\U00013430', U'\U0001343F');
}

bool isVariationSelector(char32_t c)
{
    return inRange(c, U'\u180B', U'\u180D') || c == U'\u180F' || inRange(c, U'\uFE00', U'\uFE0F') ||
           inRange(c, U'\U000E0100', U'\U000E01EF');
}

// Unicode's Other_Default_Ignorable_Code_Point: the combining grapheme joiner, the Hangul fillers, the Khmer
// inherent vowels, and code points reserved to be ignored when a later version assigns them.
bool isOtherDefaultIgnorable(char32_t c)
{
    return c == U'\u034F' || inRange(c, U'\u115F', U'\u1160') || inRange(c, U'\u17B4', U'\u17B5') || c == U'\u2065' ||
           c == U'\u3164' || c == U'\uFFA0' || inRange(c, U'\uFFF0', U'\uFFF8') || c == U'\U000E0000' ||
           inRange(c, U'\U000E0002', U'\U000E001F') || inRange(c, U'\U000E0080', U'\U000E00FF') ||
           inRange(c, U'\U000E01F0', U'\U000E0FFF');
}

bool isGreek(char32_t c)
{
    return inRange(c, U'\u0370', U'\u03FF') || inRange(c, U'\u1F00', U'\u1FFF');
}

bool isNonSpacingMark(char32_t c)
{
    return QChar::category(c) == QChar::Mark_NonSpacing;
}

// Arabic readers write the short vowels, nunation, shadda, sukun and the Quranic annotation marks only where they
// want to (a name is mostly written without them), and stretch a word with tatweel for looks.
bool isArabicMarkOrTatweel(char32_t c)
{
    constexpr char32_t Tatweel = U'\u0640';
    return c == Tatweel ||
           (isNonSpacingMark(c) && (inRange(c, U'\u0610', U'\u06FF') || inRange(c, U'\u0870', U'\u08FF')));
}

// Hebrew readers write the vowel points, the dagesh and the cantillation marks in Scripture, poetry and teaching,
// and leave them out everywhere else, names included.
bool isHebrewPointOrCantillation(char32_t c)
{
    return isNonSpacingMark(c) && (inRange(c, U'\u0591', U'\u05C7') || c == U'\uFB1E');
}

// Greek written in capitals carries no accent and no breathing (ΝΙΚΟΣ is Νίκος), so a name's tonos, the
// polytonic accents and the breathings do not count. The diaeresis stays: capitals keep it (ΪΑΣΩΝ), and it changes
// how a vowel is read.
bool isGreekAccent(char32_t c)
{
    return inRange(c, U'\u0300', U'\u0301') || inRange(c, U'\u0313', U'\u0314') || inRange(c, U'\u0342', U'\u0343');
}

std::u32string foldedPresentationForms(std::u32string_view text)
{
    std::u32string folded;
    folded.reserve(text.size());
    for (const char32_t c : text) {
        if (letterrules::IsPresentationForm(c))
            folded += QChar::decomposition(c).toStdU32String();
        else
            folded += c;
    }
    return folded;
}

std::u32string normalized(std::u32string_view text, QString::NormalizationForm form)
{
    return QStringOf(text).normalized(form).toStdU32String();
}

// The letter a grapheme cluster stands for; empty when nothing of it counts.
std::u32string letterOf(std::u32string cluster)
{
    const char32_t start = cluster.front();
    const bool decomposed = letterrules::DropsComposedAccents(start);
    if (decomposed)
        cluster = normalized(cluster, QString::NormalizationForm_D);
    std::u32string letter;
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        const char32_t next = i + 1 < cluster.size() ? cluster[i + 1] : U'\0';
        if (!letterrules::IsLeftOut(cluster[i], start, next))
            letter += letterrules::PlainLetter(cluster[i]);
    }
    return decomposed ? normalized(letter, QString::NormalizationForm_C) : letter;
}

void addLetter(NameLetters& letters, std::u32string letter)
{
    if (letter.size() == 1 && letter.front() < FirstJoinedKey) {
        letters.keys += letter.front();
        return;
    }
    const auto found = std::find(letters.joined.begin(), letters.joined.end(), letter);
    letters.keys += FirstJoinedKey + static_cast<char32_t>(found - letters.joined.begin());
    if (found == letters.joined.end())
        letters.joined.push_back(std::move(letter));
}

// A text of Unicode scalar values, cluster by cluster.
void addLettersOfText(std::u32string_view text, NameLetters& letters)
{
    const QString nfc = QStringOf(foldedPresentationForms(text)).normalized(QString::NormalizationForm_C);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, nfc);
    qsizetype start = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end != -1; end = boundaries.toNextBoundary()) {
        std::u32string cluster = QStringView(nfc).sliced(start, end - start).toString().toStdU32String();
        start = end;
        // Qt joins CR LF into one cluster, as Unicode does; a name has always counted them as two.
        if (cluster == U"\r\n") {
            addLetter(letters, U"\r");
            addLetter(letters, U"\n");
        } else if (std::u32string letter = letterOf(std::move(cluster)); !letter.empty()) {
            addLetter(letters, std::move(letter));
        }
    }
}

} // namespace

bool IsDefaultIgnorable(char32_t c)
{
    return (QChar::category(c) == QChar::Other_Format && !isVisibleFormatCharacter(c)) || isVariationSelector(c) ||
           isOtherDefaultIgnorable(c);
}

namespace letterrules {

// The forms that exist only so that a font or a terminal can draw a letter at another width, in another position of
// a word or joined with its neighbour: a reader sees the letter itself.
bool IsPresentationForm(char32_t c)
{
    switch (QChar::decompositionTag(c)) {
    case QChar::Wide:
    case QChar::Narrow:
    case QChar::Initial:
    case QChar::Medial:
    case QChar::Final:
    case QChar::Isolated:
    case QChar::Small:
    case QChar::Vertical:
        return true;
    case QChar::NoDecomposition:
        return false;
    default:
        // The Latin, Armenian and Hebrew ligatures and wide letters of Alphabetic Presentation Forms.
        return inRange(c, U'\uFB00', U'\uFB4F');
    }
}

bool IsLeftOut(char32_t c, char32_t clusterStart, char32_t next)
{
    // A zero-width joiner before a symbol joins emoji into one picture (👩‍❤️‍👨), and tag characters after
    // a symbol make the flag of a region (🏴󠁧󠁢󠁳󠁣󠁴󠁿): both are part of that letter.
    const bool joinsEmoji = c == ZeroWidthJoiner && QChar::category(next) == QChar::Symbol_Other;
    const bool namesAFlag =
        inRange(c, U'\U000E0020', U'\U000E007F') && QChar::category(clusterStart) == QChar::Symbol_Other;
    // The soft hyphen is a character of the West European code page and has always counted.
    if (IsDefaultIgnorable(c) && c != SoftHyphen && !joinsEmoji && !namesAFlag)
        return true;
    return isArabicMarkOrTatweel(c) || isHebrewPointOrCantillation(c) ||
           (DropsComposedAccents(clusterStart) && isGreekAccent(c));
}

// Greek writes sigma as ς at the end of a word and σ elsewhere; Hebrew writes five letters in a final form at the
// end of a word; Arabic writes alef with a hamza or madda above or below, or as alef wasla, where a name is as often
// written with a plain alef (أحمد and احمد are one name). Each is one letter to its readers.
char32_t PlainLetter(char32_t c)
{
    constexpr std::array<std::pair<char32_t, char32_t>, 12> Plain = {{
        {U'ς', U'σ'},
        {U'ך', U'כ'},
        {U'ם', U'מ'},
        {U'ן', U'נ'},
        {U'ף', U'פ'},
        {U'ץ', U'צ'},
        {U'\u0622', U'\u0627'}, // alef with madda above
        {U'\u0623', U'\u0627'}, // alef with hamza above
        {U'\u0625', U'\u0627'}, // alef with hamza below
        {U'\u0671', U'\u0627'}, // alef wasla
        {U'\u0672', U'\u0627'}, // alef with wavy hamza above
        {U'\u0673', U'\u0627'}, // alef with wavy hamza below
    }};
    const auto found = std::find_if(Plain.begin(), Plain.end(), [c](const auto& pair) { return pair.first == c; });
    return found == Plain.end() ? c : found->second;
}

bool DropsComposedAccents(char32_t clusterStart)
{
    return isGreek(clusterStart);
}

} // namespace letterrules

NameLetters LettersOf(std::u32string_view name)
{
    NameLetters letters;
    if (IsBelowComposingCharacters(name)) {
        letters.keys = name;
        return letters;
    }
    // A value that is no Unicode scalar value is a letter of its own, between the texts around it.
    while (!name.empty()) {
        const auto value = std::find_if_not(name.begin(), name.end(), IsUnicodeScalarValue);
        addLettersOfText(std::u32string_view(name.begin(), value), letters);
        if (value == name.end())
            break;
        addLetter(letters, std::u32string(1, *value));
        name.remove_prefix(static_cast<std::size_t>(value - name.begin()) + 1);
    }
    return letters;
}

NameTextFit FitOfNameText(std::u32string_view text)
{
    if (IsBelowComposingCharacters(text))
        return text.size() > NameMaxLength ? NameTextFit::TooLong : NameTextFit::Fits;
    const QString units = QStringOf(text);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, units);
    std::size_t characters = 0;
    qsizetype start = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end != -1; start = end, end = boundaries.toNextBoundary()) {
        const QStringView cluster = QStringView(units).sliced(start, end - start);
        const auto codePoints = static_cast<std::size_t>(
            std::count_if(cluster.begin(), cluster.end(), [](QChar unit) { return !unit.isLowSurrogate(); }));
        if (codePoints > CharacterMaxCodePoints)
            return NameTextFit::CharacterTooLong;
        characters += cluster == u"\r\n" ? 2 : 1;
    }
    return characters > NameMaxLength ? NameTextFit::TooLong : NameTextFit::Fits;
}

std::vector<std::u32string> LetterTexts(const NameLetters& letters)
{
    std::vector<std::u32string> texts;
    texts.reserve(letters.keys.size());
    for (const char32_t key : letters.keys)
        texts.push_back(key < FirstJoinedKey ? std::u32string(1, key) : letters.joined[key - FirstJoinedKey]);
    return texts;
}

} // namespace varnel
