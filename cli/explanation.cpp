/*
 * Lays out the working of a verdict as lines of a label and a value in two columns.
 * ExplanationText takes every figure from a single VerdictWorking, so the lists, the sum and the
 * verdict belong to the same run, and the helpers above it only filter and format what that holds.
 */
#include "cli/explanation.h"

#include "engine/letters.h"
#include "engine/nametext.h"
#include "engine/verdict.h"
#include "engine/verdictreference.h"
#include "engine/visibletext.h"

#include <algorithm>

namespace varnel::cli {
namespace {

// The longest label, "Lady's name, lower-cased:", has 25 characters, so one space still parts it
// from its value.
constexpr std::size_t LabelWidth = 26;

bool contains(std::u32string_view text, char32_t c)
{
    return text.find(c) != text.npos;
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
    // The sizes are compared first because std::equal is given no end for name and would read past
    // it if there were more letters than characters.
    return letters.size() == name.size() &&
           std::equal(letters.begin(), letters.end(), name.begin(),
                      [](const std::u32string& letter, char32_t c) { return letter.size() == 1 && letter[0] == c; });
}

void appendLine(std::string_view label, std::string_view value, std::string& out)
{
    out += label;
    // The min keeps the unsigned subtraction from wrapping round for a label wider than the
    // column. "Count:", with 6 characters, gets 20 spaces.
    out.append(LabelWidth - std::min(LabelWidth, label.size()), ' ');
    out += value;
    out += '\n';
}

} // namespace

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
    // The letters are listed only where they differ from the name's characters; otherwise the line
    // would repeat the name above.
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
    // A remainder of 0 to 5 makes a verdict of 1 to 6, whose text sits one index lower: a count of
    // 7 gives 7 mod 6 + 1 = 2 and VerdictTexts[1].
    appendLine("Verdict:",
               std::to_string(count) + " mod 6 + 1 = " + std::to_string(verdict) + ", " +
                   std::string(VerdictTexts[verdict - 1]),
               text);
    return text;
}

} // namespace varnel::cli
