#pragma once

class QString;

namespace varnel::platform {

/// The text that Qt shows for a caption: without the "&" that marks its access letter ("&&" shown as one "&").
using ShownCaption = QString (*)(const QString& caption);

/// Makes the application's style draw a caption whose letters join (Arabic) as one shaped word, its access
/// letter underlined in the joined form. Qt 6.4 underlines an access letter as a text range of its own and shapes
/// each range apart, so the letters beside it lose their joins. Other captions are drawn as Qt draws them.
void KeepAccessLettersJoined(ShownCaption shownCaption);

} // namespace varnel::platform
