#pragma once

// For the engine's own sources only, which use QtCore's Unicode support behind an interface of code points.

#include "engine/nametext.h"

#include <QString>

namespace varnel {

/// The text as a QString built from its UTF-16 units: Qt 6.4's conversions from UTF-32 drop a leading U+FEFF.
inline QString QStringOf(std::u32string_view text)
{
    const std::u16string units = Utf16FromNameText(text);
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

} // namespace varnel
