#include "cli/explanation.h"

#include "engine/nametext.h"
#include "engine/verdict.h"
#include "engine/verdictreference.h"
#include "engine/visibletext.h"

#include <QChar>

#include <algorithm>

namespace varnel::cli {
namespace {

// Carries a combining mark that is shown on its own, so it does not sit on the separating space.
constexpr std::string_view DottedCircle = "\u25CC";
constexpr std::size_t LabelWidth = 26;

bool contains(std::u32string_view text, char32_t c)
{
    return text.find(c) != text.npos;
}

bool isCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

std::string visibleList(std::u32string_view characters)
{
    if (characters.empty())
        return "none";
    std::string list;
    for (const char32_t c : characters) {
        if (!list.empty())
            list += ' ';
        if (isCombiningMark(c))
            list += DottedCircle;
        list += VisibleText({&c, 1});
    }
    return list;
}

// What a working copy holds besides the cancel marks.
std::u32string leftOf(std::u32string_view copy)
{
    std::u32string left;
    std::copy_if(copy.begin(), copy.end(), std::back_inserter(left), [](char32_t c) { return c != CancelMark; });
    return left;
}

void appendLine(std::string_view label, std::string_view value, std::string& out)
{
    out += label;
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
