/*
 * Sends text to the process's two output streams: standard output by direct writes whose failure
 * throws, standard error without a check.
 */
#include "cli/standardoutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace varnel::cli {

void WriteStandardOutput(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw std::system_error(errno, std::generic_category(), "cannot write standard output");
        // One write may take only part of the bytes; the loop sends the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteStandardError(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace varnel::cli
