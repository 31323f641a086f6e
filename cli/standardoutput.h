#pragma once

// The command's text to standard output and standard error, as the platform's terminal expects it.

#include <string_view>

namespace varnel::cli {

/// Writes all the UTF-8 bytes to standard output; throws std::system_error when they cannot be written.
/// On Windows a console gets them as its own characters, whatever its code page, and a reader that has
/// closed the pipe ends the program quietly with ExitRefused, as the signal SIGPIPE ends it elsewhere.
void WriteStandardOutput(std::string_view bytes);

/// Writes the UTF-8 text to standard error as WriteStandardOutput does, as far as it can.
void WriteStandardError(std::string_view text);

} // namespace varnel::cli
