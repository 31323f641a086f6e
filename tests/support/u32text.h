#pragma once

// Code points of a test's text, written as a QString literal for readability.

#include <QString>

#include <string>

namespace varnel::testing {

inline std::u32string u32(const QString& text)
{
    return text.toStdU32String();
}

} // namespace varnel::testing
