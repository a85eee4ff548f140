#pragma once

#include "tests/support/ByteWriter.h"

#include <string>
#include <vector>

// The quiz list's fixtures are written byte for byte with the shared builder,
// instead of trusting the writer under test.
using QuizBytes = ByteWriter;

inline std::vector<std::uint8_t> ToBytes(const std::string& s)
{
    return {s.begin(), s.end()};
}
