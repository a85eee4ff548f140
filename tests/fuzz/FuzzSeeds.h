#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One starting input of a fuzz target's corpus.
struct FuzzSeed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The seeds of the target with that name (see kFuzzTargets), built in code so
// that they follow the writers and need no binary files in the tree. An
// unknown name gives none.
std::vector<FuzzSeed> MakeFuzzSeeds(std::string_view target);
