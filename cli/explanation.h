#pragma once

// The working behind a verdict, written out for someone learning how the verdict comes about.

#include <string>
#include <string_view>

namespace varnel::cli {

enum class SpaceShown
{
    AsSymbol, ///< ␠, so that a space can be told from the gap between characters in a list
    AsItself  ///< within a sentence, where a name's single inner spaces stand between shown characters
};

/// UTF-8 for the text with its invisible characters made visible: the space as chosen, every other blank,
/// control or format character (the no-break space, the cancel mark, a line feed, an escape, a bidirectional
/// override, a default-ignorable character such as a variation selector or a Hangul filler) as <U+XXXX>, and a
/// combining mark that has no character of the text to sit on after a dotted circle ◌. The result is one line that a
/// terminal shows and never acts on.
std::string VisibleText(std::u32string_view text, SpaceShown space = SpaceShown::AsSymbol);

/// The lines that follow the verdict line: both lower-cased names, the shared characters, what is left
/// on each side, the count and the verdict number it gives, as the verdict's literal steps work them out.
std::string ExplanationText(std::u32string_view guyName, std::u32string_view ladyName);

} // namespace varnel::cli
