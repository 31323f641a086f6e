#pragma once

#include <QString>

namespace varnel {

class PictureBox;

/// Gives the control the picture stored in the resource (":/pictures/fire.jpg"), reading its header only.
/// Throws std::runtime_error "Error reading <control>.Picture.Data: <reason>" when the stream is refused, and
/// std::logic_error when the resource does not exist.
void loadFormPicture(PictureBox& control, const QString& resourcePath);

} // namespace varnel
