#pragma once

// The working behind a verdict, written out for someone learning how the verdict comes about.

#include <cstddef>
#include <string>
#include <string_view>

namespace varnel::cli {

/// What cancelling the shared characters leaves of two lower-cased names.
struct MatchWorking
{
    std::u32string shared;   ///< each character value found in both names, once, in the guy's order
    std::u32string guyLeft;  ///< the guy's characters that the lady's name lacks, the cancel mark never among them
    std::u32string ladyLeft; ///< the lady's characters that the guy's name lacks, the cancel mark never among them

    std::size_t count() const { return guyLeft.size() + ladyLeft.size(); }
};

MatchWorking WorkOutMatch(std::u32string_view guyName, std::u32string_view ladyName);

enum class SpaceShown
{
    AsSymbol, ///< ␠, so that a space can be told from the gap between characters in a list
    AsItself  ///< within a sentence, where a name's single inner spaces stand between shown characters
};

/// UTF-8 for the text with its invisible characters made visible: the space as chosen, every other blank,
/// control or format character (the no-break space, the cancel mark, a line feed, an escape, a bidirectional
/// override) as <U+XXXX>. The result is one line that a terminal shows and never acts on.
std::string VisibleText(std::u32string_view text, SpaceShown space = SpaceShown::AsSymbol);

/// The lines that follow the verdict line: both lower-cased names, the shared characters, what is left
/// on each side, the count and the verdict number it gives.
std::string ExplanationText(std::u32string_view guyName, std::u32string_view ladyName);

} // namespace varnel::cli
