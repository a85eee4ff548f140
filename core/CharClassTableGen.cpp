// Writes the flags and the simple lower cases of the Basic Multilingual Plane
// as the elements of two C++ arrays, for the core's tables: run by the build
// with the ICU the program links, so the tables say what ICU would say at run
// time.
#include "core/CharClass.h"

#include <cstdio>

#include <unicode/uclean.h>

namespace {

template <typename Value>
bool WriteTable(const char* path, Value (*value)(char32_t))
{
    std::FILE* out = std::fopen(path, "w");
    if (!out) {
        std::perror(path);
        return false;
    }
    for (char32_t cp = 0; cp < 0x10000; ++cp)
        std::fprintf(out, "%u,%s", static_cast<unsigned>(value(cp)), cp % 16 == 15 ? "\n" : "");
    if (std::fclose(out) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FLAGS_OUTPUT LOWER_OUTPUT\n", argv[0]);
        return 2;
    }
    const bool written = WriteTable(argv[1], CharClass::Compute) && WriteTable(argv[2], CharClass::SimpleLower);
    u_cleanup();
    return written ? 0 : 1;
}
