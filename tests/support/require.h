#pragma once

// How a fuzzer states a property: a failure aborts, which libFuzzer reports as a crash and keeps the input.

#include <cstdlib>

namespace varnel::testing {

inline void require(bool property)
{
    if (!property)
        std::abort();
}

} // namespace varnel::testing
