/*
 * Reads standard input with the POSIX read call, passing on however many bytes it delivers.
 */
#include "cli/standardinput.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace varnel::cli {

std::size_t ReadStandardInput(std::span<char> buffer)
{
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A signal that interrupts the wait is no failure; the read is repeated.
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot read standard input");
    }
}

} // namespace varnel::cli
