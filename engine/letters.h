#pragma once

// A name's letters: its characters as a reader of its script counts them, the units that the verdict cancels and
// counts and that the same-name test compares. A name holds code points; a letter is one user-perceived character
// (an extended grapheme cluster), less what the script's readers write or leave out at will.

#include "engine/names.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// The key of a letter of several code points, or of a value beyond Unicode: FirstJoinedKey plus the letter's place
/// in NameLetters::joined. Every other letter is its own code point.
inline constexpr char32_t FirstJoinedKey = 0x110000;

/// A name prepared once for comparing: one key for each letter, in the name's order.
struct NameLetters
{
    std::u32string keys;
    std::vector<std::u32string> joined; ///< the letters with a joined key, each once, in the order first held

    bool operator==(const NameLetters&) const = default;
};

/// The letters of a lower-cased name:
/// - width and presentation forms are their ordinary letters (ｒ is r, ﻻ is ل and ا);
/// - one extended grapheme cluster is one letter (👍🏽, 🇩🇪, é written as e and a combining accent), except
/// that
/// a
///   carriage return and a line feed are two, as they always were;
/// - default-ignorable code points (direction marks, zero-width spaces and joiners, U+FEFF, variation selectors)
///   are no part of a letter, save the soft hyphen, which counts, and a zero-width joiner inside an emoji sequence;
/// - the marks that Arabic, Hebrew and Greek readers write or leave out at will do not count, and the positional
///   forms of one letter are that letter (see letters.cpp for each rule's reason).
NameLetters LettersOf(std::u32string_view name);

/// Each letter as the code points that make it, in order.
std::vector<std::u32string> LetterTexts(const NameLetters& letters);

/// The most code points one character of a name holds: more than any script writes on one letter (Unicode's
/// stream-safe text holds at most 30 combining marks in a row) or any emoji sequence joins, and few enough that
/// normalising a name, which sorts each run of marks, takes time linear in its length.
inline constexpr std::size_t CharacterMaxCodePoints = 32;

/// The most UTF-8 bytes that a text fitting a name field can have.
inline constexpr std::size_t NameMaxUtf8Bytes = NameMaxLength * CharacterMaxCodePoints * 4;

enum class NameTextFit
{
    Fits,
    TooLong,         ///< more than NameMaxLength characters
    CharacterTooLong ///< a character of more than CharacterMaxCodePoints code points
};

/// Whether a text fits a name field, counted as its reader counts characters: one user-perceived character each,
/// an invisible one too, CR and LF two. The same before and after NFC, so it is asked first, in linear time.
NameTextFit FitOfNameText(std::u32string_view text);

/// Unicode's Default_Ignorable_Code_Point: characters that a renderer shows as nothing unless it can use them
/// (format characters, variation selectors, Hangul fillers and the code points Unicode reserves as such).
bool IsDefaultIgnorable(char32_t c);

/// The rules of LettersOf for one code point, for its literal version (lettersreference.h).
namespace letterrules {
/// A width or presentation form: folded to its compatibility decomposition before anything else.
bool IsPresentationForm(char32_t c);
/// No part of a letter: what readers write or leave out at will, given the first code point of its cluster.
bool IsLeftOut(char32_t c, char32_t clusterStart, char32_t next);
/// The letter that a positional form stands for, or the code point itself.
char32_t PlainLetter(char32_t c);
/// True for a cluster whose accents are compared decomposed (Greek).
bool DropsComposedAccents(char32_t clusterStart);
} // namespace letterrules

} // namespace varnel
