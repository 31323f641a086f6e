#pragma once

// Access letters: the letter after "&" in a caption, underlined, that presses its control.

class QKeyEvent;
class QString;

namespace varnel {

/// True when the key, pressed alone or with Shift, types the caption's access letter.
bool TypesAccessLetter(const QString& caption, const QKeyEvent& key);

/// The caption's text without the "&" that marks its access letter ("&&" stands for one "&").
QString WithoutAccessMark(const QString& caption);

} // namespace varnel
