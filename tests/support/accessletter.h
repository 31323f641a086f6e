#pragma once

#include <QChar>
#include <QString>

namespace varnel::testing {

/// The access letter of a caption, lower-cased: the character after its "&"; a null character where it has none.
QChar AccessLetterOf(const QString& caption);

} // namespace varnel::testing
