// The libFuzzer entry of one fuzz executable: LEXIVORE_FUZZ_FUNCTION names the
// target, so every target is one function that the regression test can also call.
#include "tests/fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return LEXIVORE_FUZZ_FUNCTION(data, size);
}
