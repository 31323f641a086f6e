#pragma once

// Access letters: the letter after "&" in a caption, underlined, that presses its control.

class QKeyEvent;
class QString;

namespace varnel {

/// True when the key, pressed alone or with Shift, types the caption's access letter.
bool TypesAccessLetter(const QString& caption, const QKeyEvent& key);

/// The caption's text without the "&" that marks its access letter ("&&" stands for one "&").
QString WithoutAccessMark(const QString& caption);

/// Makes the application's style draw a caption whose letters join (Arabic) as one shaped word, its access
/// letter underlined in the joined form. Qt underlines an access letter as a text range of its own and shapes
/// each range apart, so the letters beside it lose their joins. Other captions are drawn as Qt draws them.
void KeepAccessLettersJoined();

} // namespace varnel
