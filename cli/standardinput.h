#pragma once

// The command's standard input, as the platform gives it.

#include <cstddef>
#include <span>

namespace varnel::cli {

/// Fills the buffer with the next bytes of standard input and returns how many; 0 at the end of the input.
/// Throws std::system_error when the input cannot be read. On Windows a console's input arrives as the UTF-8 of
/// the characters typed, whatever the console's code page, and Ctrl+Z ends it as Windows' own tools take it.
std::size_t ReadStandardInput(std::span<char> buffer);

} // namespace varnel::cli
