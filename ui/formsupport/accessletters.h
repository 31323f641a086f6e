#pragma once

// Access letters: the letter after "&" in a caption, underlined, that presses its control.

class QKeyEvent;
class QString;
class QWidget;

namespace varnel {

/// True when the key, pressed alone or with Shift, types the caption's access letter.
bool TypesAccessLetter(const QString& caption, const QKeyEvent& key);

/// The caption's text without the "&" that marks its access letter ("&&" stands for one "&").
QString WithoutAccessMark(const QString& caption);

/// Makes the access letters of the form's buttons press them at once, as Enter and Space do, so that keys typed
/// right after one act on what the press brings (the next page, the window under a dialog). Qt answers an access
/// letter with QAbstractButton::animateClick, which shows the button down and clicks it 100 ms later, while the
/// keys typed meanwhile still reach the page being left.
void PressButtonsAtOnceOnAccessLetters(QWidget& form);

/// Makes the application's style draw a caption whose letters join (Arabic) as one shaped word, its access
/// letter underlined in the joined form (see ui/platform/joinedaccessletters.h).
void KeepAccessLettersJoined();

} // namespace varnel
