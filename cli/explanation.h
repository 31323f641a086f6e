#pragma once

// The working behind a verdict, written out for someone learning how the verdict comes about.

#include <string>
#include <string_view>

namespace varnel::cli {

/// The lines that follow the verdict line: both lower-cased names, the shared characters, what is left
/// on each side, the count and the verdict number it gives, as the verdict's literal steps work them out.
std::string ExplanationText(std::u32string_view guyName, std::u32string_view ladyName);

} // namespace varnel::cli
