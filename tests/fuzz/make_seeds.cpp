// make_fuzz_seeds DIR: writes the seed corpus of every fuzz target to
// DIR/<target>/<seed>, where scripts/fuzz starts the fuzzers from.
#include "tests/fuzz/FuzzSeeds.h"
#include "tests/fuzz/FuzzTargets.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// Exits with 2 on a wrong call and with 1 at the first failure it notices, leaving the seeds
// already written in place.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const FuzzTarget& target : kFuzzTargets) {
        const std::filesystem::path dir = root / target.name;
        std::error_code error;
        // A folder that already exists is no error, so the program can run again over an older
        // corpus.
        std::filesystem::create_directories(dir, error);
        if (error) {
            std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), error.message().c_str());
            return 1;
        }
        for (const FuzzSeed& seed : MakeFuzzSeeds(target.name)) {
            // A seed of the same name is replaced; other files in the folder, such as inputs a
            // fuzzer added, stay.
            std::ofstream out(dir / seed.name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                      static_cast<std::streamsize>(seed.bytes.size()));
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", (dir / seed.name).c_str());
                return 1;
            }
        }
    }
    return 0;
}
