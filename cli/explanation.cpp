#include "cli/explanation.h"

#include "engine/letters.h"
#include "engine/nametext.h"
#include "engine/verdict.h"
#include "engine/verdictreference.h"

#include <QChar>

#include <algorithm>
#include <cstdio>

namespace varnel::cli {
namespace {

constexpr std::string_view VisibleSpace = "\u2420";
// Carries a combining mark that is shown on its own, so it does not sit on the separating space.
constexpr std::string_view DottedCircle = "\u25CC";
constexpr std::size_t LabelWidth = 26;

bool contains(std::u32string_view text, char32_t c)
{
    return text.find(c) != text.npos;
}

// Unicode's default-ignorable characters are drawn as nothing, and so are many of the categories below.
bool isInvisible(char32_t c)
{
    if (IsDefaultIgnorable(c))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool isCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Appends the character as it is shown; true when that is a glyph a following combining mark may sit on.
bool appendVisible(char32_t c, SpaceShown space, std::string& out)
{
    if (c == U' ') {
        out += space == SpaceShown::AsSymbol ? VisibleSpace : " ";
        return false;
    }
    if (isInvisible(c)) {
        char notation[16];
        std::snprintf(notation, sizeof notation, "<U+%04X>", static_cast<unsigned>(c));
        out += notation;
        return false;
    }
    out += Utf8FromNameText({&c, 1});
    return true;
}

std::string visibleList(const LetterList& letters)
{
    if (letters.empty())
        return "none";
    std::string list;
    for (const std::u32string& letter : letters) {
        if (!list.empty())
            list += ' ';
        list += VisibleText(letter);
    }
    return list;
}

// What a working copy holds besides the cancel marks.
LetterList leftOf(const LetterList& copy)
{
    LetterList left;
    std::copy_if(copy.begin(), copy.end(), std::back_inserter(left),
                 [](const std::u32string& letter) { return letter != std::u32string(1, CancelMark); });
    return left;
}

// True when the name's letters are just its characters, one each.
bool isOneLetterACharacter(std::u32string_view name, const LetterList& letters)
{
    return letters.size() == name.size() &&
           std::equal(letters.begin(), letters.end(), name.begin(),
                      [](const std::u32string& letter, char32_t c) { return letter.size() == 1 && letter[0] == c; });
}

void appendLine(std::string_view label, std::string_view value, std::string& out)
{
    out += label;
    out.append(LabelWidth - std::min(LabelWidth, label.size()), ' ');
    out += value;
    out += '\n';
}

} // namespace

std::string VisibleText(std::u32string_view text, SpaceShown space)
{
    std::string visible;
    bool hasBase = false;
    for (const char32_t c : text) {
        // A mark with no glyph of its own name before it would sit on what comes before the text, or on the
        // space or the notation of an invisible character.
        if (!hasBase && isCombiningMark(c) && !isInvisible(c))
            visible += DottedCircle;
        hasBase = appendVisible(c, space, visible);
    }
    return visible;
}

std::string ExplanationText(std::u32string_view guyName, std::u32string_view ladyName)
{
    const VerdictWorking working = WorkOutVerdictLiterally(guyName, ladyName);
    const std::string guyCount = std::to_string(working.guyLeft);
    const std::string ladyCount = std::to_string(working.ladyLeft);
    const std::size_t count = working.count();
    const int verdict = working.verdict();

    std::string text;
    appendLine("Guy's name, lower-cased:", VisibleText(guyName), text);
    appendLine("Lady's name, lower-cased:", VisibleText(ladyName), text);
    if (!isOneLetterACharacter(guyName, working.guyLetters))
        appendLine("Guy's letters compared:", visibleList(working.guyLetters), text);
    if (!isOneLetterACharacter(ladyName, working.ladyLetters))
        appendLine("Lady's letters compared:", visibleList(working.ladyLetters), text);
    if (contains(guyName, CancelMark) || contains(ladyName, CancelMark))
        appendLine("Never counted:", VisibleText({&CancelMark, 1}) + ", the cancel mark", text);
    appendLine("In both, so cancelled:", visibleList(working.shared), text);
    appendLine("Left of the guy's name:", visibleList(leftOf(working.guyCopy)) + "  (" + guyCount + ")", text);
    appendLine("Left of the lady's name:", visibleList(leftOf(working.ladyCopy)) + "  (" + ladyCount + ")", text);
    appendLine("Count:", guyCount + " + " + ladyCount + " = " + std::to_string(count), text);
    appendLine("Verdict:",
               std::to_string(count) + " mod 6 + 1 = " + std::to_string(verdict) + ", " +
                   std::string(VerdictTexts[verdict - 1]),
               text);
    return text;
}

} // namespace varnel::cli
