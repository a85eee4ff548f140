#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant is a finding like a crash: abort at once, so that the
// fuzzer keeps the input and the regression test stops on it, and name the
// invariant so that the report says what went wrong without a debugger.
inline void FuzzCheck(bool holds, const char* invariant)
{
    if (!holds) {
        std::fprintf(stderr, "Invariant broken: %s\n", invariant);
        std::abort();
    }
}
