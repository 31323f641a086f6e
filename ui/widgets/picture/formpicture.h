#pragma once

#include <QString>

namespace varnel {

class PictureBox;

/// Gives the control the picture stored in the resource (":/pictures/fire.jpg") and, where the resource has a
/// twice-as-large rendering beside it (":/pictures/fire@2x.jpg"), that one too, reading their headers only.
/// Throws std::runtime_error "Error reading <control>.Picture.Data: <reason>" when either stream is refused, and
/// std::logic_error when the resource does not exist.
void loadFormPicture(PictureBox& control, const QString& resourcePath);

} // namespace varnel
