#pragma once

#include <cstddef>

// Records the largest single allocation made while an object of this class
// lives, to prove that a hostile length in a file never makes the program ask
// for memory the file cannot justify. Linking this replaces operator new.
class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    std::size_t Largest() const;
};
