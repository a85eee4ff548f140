// Runs every fuzz target over its seeds and over every input kept under
// tests/fuzz/regressions/<target>/, so that what the fuzzers once found stays
// fixed in the ordinary test run, with any compiler. The folders are read when
// the test runs, so an input saved there needs no rebuild. A target aborts on
// a broken invariant; the input it was given is named on stderr first.
#include "tests/fuzz/FuzzSeeds.h"
#include "tests/fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// Test names and failures show a target by its name, not as raw bytes.
void PrintTo(const FuzzTarget& target, std::ostream* out)
{
    *out << target.name;
}

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> RegressionFiles(const std::string& target)
{
    const std::filesystem::path dir = std::filesystem::path(LEXIVORE_SOURCE_DIR) / "tests/fuzz/regressions" / target;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void RunInput(const FuzzTarget& target, const std::string& input, const std::vector<std::uint8_t>& bytes)
{
    std::fprintf(stderr, "fuzz input %s/%s (%zu bytes)\n", target.name, input.c_str(), bytes.size());
    std::fflush(stderr);
    SCOPED_TRACE(input);
    EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
}

class FuzzRegressionTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzRegressionTest, KeepsItsInvariantsOnEveryKeptInput)
{
    const FuzzTarget& target = GetParam();
    // The input every fuzzer starts with.
    RunInput(target, "(no bytes)", {});
    for (const FuzzSeed& seed : MakeFuzzSeeds(target.name))
        RunInput(target, "seed " + seed.name, seed.bytes);
    for (const auto& file : RegressionFiles(target.name))
        RunInput(target, file.filename().string(), ReadFile(file));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest, testing::ValuesIn(kFuzzTargets),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

} // namespace
