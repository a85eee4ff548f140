#pragma once

#include <cstdint>
#include <string>

// One distinct word of a document and how often it occurs there.
struct WordCount {
    std::string word;
    std::int64_t count = 0;
};
