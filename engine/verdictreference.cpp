/*
 * Works out the verdict by repeated scans of two letter vectors, so its time grows with the
 * product of the names' lengths.
 */
#include "engine/verdictreference.h"

#include "engine/lettersreference.h"
#include "engine/verdict.h"

#include <algorithm>

namespace varnel {
namespace {

const std::u32string CancelledLetter(1, CancelMark);

bool holds(const LetterList& copy, const std::u32string& letter)
{
    return std::find(copy.begin(), copy.end(), letter) != copy.end();
}

void strikeOut(LetterList& copy, const std::u32string& letter)
{
    std::replace(copy.begin(), copy.end(), letter, CancelledLetter);
}

// Also leaves out a CancelMark that stood in the name from the start.
std::size_t countLeft(const LetterList& copy)
{
    return copy.size() - static_cast<std::size_t>(std::count(copy.begin(), copy.end(), CancelledLetter));
}

} // namespace

// With 8 letters left, 8 % 6 + 1 gives 3; with none left, 1.
int VerdictWorking::verdict() const
{
    return static_cast<int>(count() % VerdictTexts.size()) + 1;
}

VerdictWorking WorkOutVerdictLiterally(std::u32string_view guyName, std::u32string_view ladyName)
{
    return WorkOutVerdictOnLetters(LettersOfNameLiterally(guyName), LettersOfNameLiterally(ladyName));
}

VerdictWorking WorkOutVerdictOnLetters(LetterList guyLetters, LetterList ladyLetters)
{
    VerdictWorking working;
    working.guyLetters = std::move(guyLetters);
    working.ladyLetters = std::move(ladyLetters);
    working.guyCopy = working.guyLetters;
    working.ladyCopy = working.ladyLetters;
    for (std::size_t position = 0; position < working.guyCopy.size(); ++position) {
        // Copied because the first strikeOut overwrites this very element; through a reference,
        // the second would search for CancelledLetter and leave the lady's letter standing.
        const std::u32string letter = working.guyCopy[position];
        // Repeats of a struck letter already read as cancelled, so shared gets it once: for
        // a,n,n,a against n,a,n, positions 2 and 3 are skipped.
        if (letter == CancelledLetter || !holds(working.ladyCopy, letter))
            continue;
        strikeOut(working.guyCopy, letter);
        strikeOut(working.ladyCopy, letter);
        working.shared.push_back(letter);
    }
    working.guyLeft = countLeft(working.guyCopy);
    working.ladyLeft = countLeft(working.ladyCopy);
    return working;
}

int ComputeVerdictLiterally(std::u32string_view guyName, std::u32string_view ladyName)
{
    return WorkOutVerdictLiterally(guyName, ladyName).verdict();
}

} // namespace varnel
