// The libFuzzer entry of one fuzz executable: LEXIVORE_FUZZ_FUNCTION names the
// target, so every target is one function that the regression test can also call.
#include "tests/fuzz/CpuTime.h"
#include "tests/fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>

// libFuzzer keeps an input for the code it reaches, which says nothing of
// how long it takes there: a page that is slow to read looks like any other.
// One more feature per doubling of an input's processor time (from 1 ms on)
// makes a slower input new, so the fuzzer climbs towards slow ones, which the
// targets' check of processor time then reports.
__attribute__((section("__libfuzzer_extra_counters"), used)) static std::uint8_t g_slowness[16];

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const double start = CpuSecondsUsed();
    const int result = LEXIVORE_FUZZ_FUNCTION(data, size);
    std::size_t doublings = 0;
    for (double ms = (CpuSecondsUsed() - start) * 1000; ms >= 1 && doublings + 1 < sizeof g_slowness; ms /= 2)
        ++doublings;
    g_slowness[doublings] = 1;
    return result;
}
