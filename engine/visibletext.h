#pragma once

// Text shown on a terminal: one line that the terminal shows and never acts on.

#include <string>
#include <string_view>

namespace varnel {

enum class SpaceShown
{
    AsSymbol, ///< ␠, so that a space can be told from the gap between characters in a list
    AsItself  ///< within a sentence, where a name's single inner spaces stand between shown characters
};

/// UTF-8 for the text with its invisible characters made visible: the space as chosen, every other blank,
/// control or format character (the no-break space, the cancel mark, a line feed, an escape, a bidirectional
/// override, a default-ignorable character such as a variation selector or a Hangul filler) as <U+XXXX>, and a
/// combining mark that has no character of the text to sit on after a dotted circle ◌.
std::string VisibleText(std::u32string_view text, SpaceShown space = SpaceShown::AsSymbol);

/// The same for bytes from outside (an argument, an environment variable) that are meant to be UTF-8, with
/// spaces as themselves; bytes that are not UTF-8 become U+FFFD.
std::string VisibleUtf8(std::string_view bytes);

} // namespace varnel
