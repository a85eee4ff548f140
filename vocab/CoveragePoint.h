#pragma once

#include <cstddef>

// One point of a coverage curve.
struct CoveragePoint {
    std::size_t words = 0; // distinct words learned
    double percent = 0.0;  // share of the running words they cover, 0..100
};
