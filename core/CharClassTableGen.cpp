// Writes the flags of the Basic Multilingual Plane as the elements of a C++
// array, for the core's table: run by the build with the ICU the program
// links, so the table says what ICU would say at run time.
#include "core/CharClass.h"

#include <cstdio>

#include <unicode/uclean.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    for (char32_t cp = 0; cp < 0x10000; ++cp)
        std::fprintf(out, "%u,%s", static_cast<unsigned>(CharClass::Compute(cp)), cp % 16 == 15 ? "\n" : "");
    const bool written = std::fclose(out) == 0;
    u_cleanup();
    return written ? 0 : 1;
}
