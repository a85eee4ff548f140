#pragma once

#include <string>

// The text the benchmarks work on: the file named by LEXIVORE_BENCH_CORPUS when
// it is set (bench/compare passes the King James Bible), otherwise a generated
// English-like text of about targetBytes, so the benchmarks also run alone.
// Returned as the program's own code page.
std::string LoadBenchCorpus(std::size_t targetBytes);
