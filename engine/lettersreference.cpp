/*
 * Splits a name into letters, lower-cases it and tests bytes for well-formed UTF-8, applying the
 * rules one at a time. A name is first cut at values that are no scalar values; each run between
 * them is folded, composed, clustered and reduced, and the results are joined in order.
 * Lower-casing and the UTF-8 test stand apart from that path, and no call leaves state for the
 * next.
 */
#include "engine/lettersreference.h"

#include "engine/letters.h"
#include "engine/nametext.h"
#include "engine/qstringof.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>

namespace varnel {
namespace {

using Pieces = std::vector<std::u32string>;

std::u32string normalized(const std::u32string& text, QString::NormalizationForm form)
{
    return QStringOf(text).normalized(form).toStdU32String();
}

// The runs of scalar values between the values that are none, and those values, each a piece; `lone` marks which.
Pieces piecesOf(std::u32string_view name, std::vector<bool>& lone)
{
    // Runs and lone values alternate, beginning and ending with a run, so a run may be empty:
    // U+D800 then a gives an empty run, U+D800 and a.
    Pieces pieces(1);
    lone.assign(1, false);
    for (const char32_t c : name) {
        if (IsUnicodeScalarValue(c)) {
            pieces.back() += c;
            continue;
        }
        pieces.emplace_back(1, c);
        lone.push_back(true);
        pieces.emplace_back();
        lone.push_back(false);
    }
    return pieces;
}

std::u32string folded(const std::u32string& text)
{
    std::u32string out;
    for (const char32_t c : text)
        out += letterrules::IsPresentationForm(c) ? QChar::decomposition(c).toStdU32String() : std::u32string(1, c);
    return out;
}

Pieces clustersOf(const std::u32string& text)
{
    const QString units = QStringOf(text);
    Pieces clusters;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, units);
    // Boundaries are offsets in UTF-16 units, so the cut is made on the QString. No part is empty,
    // which lettersOfText needs for front().
    for (qsizetype start = 0, end = boundaries.toNextBoundary(); end != -1;
         start = end, end = boundaries.toNextBoundary()) {
        clusters.push_back(units.mid(start, end - start).toStdU32String());
    }
    return clusters;
}

Pieces withLineEndsSplit(const Pieces& clusters)
{
    Pieces out;
    for (const std::u32string& cluster : clusters) {
        if (cluster == U"\r\n") {
            out.push_back(U"\r");
            out.push_back(U"\n");
        } else {
            out.push_back(cluster);
        }
    }
    return out;
}

// `start` is the first code point of the cluster as NFC has it.
std::u32string withoutLeftOut(const std::u32string& cluster, char32_t start)
{
    std::u32string out;
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        // The neighbour comes from the untouched cluster, so an earlier removal does not change
        // this test; the last code point gets U+0000.
        if (!letterrules::IsLeftOut(cluster[i], start, i + 1 < cluster.size() ? cluster[i + 1] : U'\0'))
            out += cluster[i];
    }
    return out;
}

std::u32string plain(std::u32string cluster)
{
    std::transform(cluster.begin(), cluster.end(), cluster.begin(), letterrules::PlainLetter);
    return cluster;
}

Pieces lettersOfText(const std::u32string& text)
{
    Pieces clusters = withLineEndsSplit(clustersOf(normalized(folded(text), QString::NormalizationForm_C)));
    std::u32string starts;
    for (std::u32string& cluster : clusters) {
        // Taken while the cluster is in NFC, since decomposing turns U+03AC into U+03B1 U+0301 and
        // changes the first code point. The loop below tests this copy, so exactly the decomposed
        // clusters are composed again.
        starts += cluster.front();
        if (letterrules::DropsComposedAccents(cluster.front()))
            cluster = normalized(cluster, QString::NormalizationForm_D);
    }
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        clusters[i] = plain(withoutLeftOut(clusters[i], starts[i]));
        if (letterrules::DropsComposedAccents(starts[i]))
            clusters[i] = normalized(clusters[i], QString::NormalizationForm_C);
    }
    // A cluster of nothing but left-out code points is empty by now. Erasing it earlier would
    // break the match between starts[i] and clusters[i].
    clusters.erase(std::remove(clusters.begin(), clusters.end(), std::u32string()), clusters.end());
    return clusters;
}

bool inRange(unsigned char byte, unsigned first, unsigned last)
{
    return byte >= first && byte <= last;
}

// One row of the table: the lead bytes it covers and the range of each byte after them.
struct WellFormedRow
{
    unsigned leadFirst, leadLast;
    std::array<std::pair<unsigned, unsigned>, 3> next; // {0, 0} past the sequence's end
};

// A lead byte in no row, such as 0x80 or 0xC0, starts no sequence. Narrower second bytes exclude
// overlong forms (after 0xE0 and 0xF0), surrogates (after 0xED) and values above U+10FFFF (after
// 0xF4).
constexpr std::array<WellFormedRow, 9> WellFormedRows = {{
    {0x00, 0x7F, {{{0, 0}, {0, 0}, {0, 0}}}},
    {0xC2, 0xDF, {{{0x80, 0xBF}, {0, 0}, {0, 0}}}},
    {0xE0, 0xE0, {{{0xA0, 0xBF}, {0x80, 0xBF}, {0, 0}}}},
    {0xE1, 0xEC, {{{0x80, 0xBF}, {0x80, 0xBF}, {0, 0}}}},
    {0xED, 0xED, {{{0x80, 0x9F}, {0x80, 0xBF}, {0, 0}}}},
    {0xEE, 0xEF, {{{0x80, 0xBF}, {0x80, 0xBF}, {0, 0}}}},
    {0xF0, 0xF0, {{{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xF1, 0xF3, {{{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xF4, 0xF4, {{{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}}},
}};

} // namespace

std::vector<std::u32string> LettersOfNameLiterally(std::u32string_view name)
{
    std::vector<bool> lone;
    const Pieces pieces = piecesOf(name, lone);
    Pieces letters;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A lone value skips the letter rules and parts its neighbours: a combining mark after it
        // cannot join the letter before it.
        const Pieces part = lone[i] ? Pieces{pieces[i]} : lettersOfText(pieces[i]);
        letters.insert(letters.end(), part.begin(), part.end());
    }
    return letters;
}

std::u32string LowerCaseNameLiterally(std::u32string_view text)
{
    std::u32string lowered;
    for (const char32_t c : text) {
        const std::u32string alone =
            IsUnicodeScalarValue(c) ? QString::fromUcs4(&c, 1).toLower().toStdU32String() : std::u32string(1, c);
        // Keeps one character for each one read: U+0130 lowers to U+0069 U+0307, of which U+0069
        // stays.
        lowered += alone.empty() ? c : alone.front();
    }
    return lowered;
}

bool IsWellFormedUtf8Literally(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const auto row = std::find_if(WellFormedRows.begin(), WellFormedRows.end(), [lead](const WellFormedRow& r) {
            return inRange(lead, r.leadFirst, r.leadLast);
        });
        if (row == WellFormedRows.end())
            return false;
        ++at;
        for (const auto& [first, last] : row->next) {
            // No continuation range starts at 0, so 0 ends the row; an ASCII lead stops here at
            // once.
            if (first == 0)
                break;
            if (at == bytes.size() || !inRange(static_cast<unsigned char>(bytes[at]), first, last))
                return false;
            ++at;
        }
    }
    return true;
}

} // namespace varnel
