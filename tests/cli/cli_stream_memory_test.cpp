// A stream without end (a device, a pipe fed for ever) is refused at the
// limit the program reads, holding no more than that limit: the real
// lexivore-cli under an address-space limit, its peak memory measured by the
// system.
#include "../support/TempFolder.h"
#include "RawCliProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

namespace {

struct MeasuredRun {
    int exitCode = -1;
    int signal = 0;
    std::string err;
    std::uint64_t peakBytes = 0;
};

// Runs lexivore-cli as RunCliRaw does, and takes the child's peak resident
// memory from the system when it ends.
MeasuredRun RunMeasured(const std::vector<std::string>& arguments, const RawSetup& setup)
{
    int err[2];
    if (::pipe(err) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(err[1], 2);
        ::close(err[0]);
        ExecCli(arguments, setup);
    }
    ::close(err[1]);
    MeasuredRun run;
    run.err = DrainDescriptor(err[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    run.peakBytes = static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    return run;
}

struct EndlessCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* stdinPath;
    const char* shownAs;
};

class CliEndlessStreamTest : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(CliEndlessStreamTest, IsRefusedHoldingNoMoreThanTheLimit)
{
    // Under 512 MiB of address space the program reads at most a quarter of
    // it; a buffer grown by doubling would reach twice that before it gave up.
    constexpr std::uint64_t kAddressSpace = std::uint64_t{512} << 20;
    constexpr std::uint64_t kLimit = kAddressSpace / 4;
    TempFolder home;
    RawSetup setup;
    setup.home = home.Path();
    setup.addressLimit = static_cast<long long>(kAddressSpace);
    setup.stdinPath = GetParam().stdinPath;
    const MeasuredRun run = RunMeasured(GetParam().arguments, setup);
    EXPECT_EQ(run.signal, 0) << "killed";
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, std::string("lexivore-cli: ") + GetParam().shownAs +
                           ": the file is larger than 128.0 MiB, the most lexivore-cli reads on this machine\n");
    // The limit, one block of the reading, and the program itself.
    EXPECT_LT(run.peakBytes, kLimit + kLimit / 4) << "peak " << (run.peakBytes >> 20) << " MiB";
}

INSTANTIATE_TEST_SUITE_P(Streams, CliEndlessStreamTest,
                         ::testing::Values(EndlessCase{"Device", {"stats", "/dev/zero"}, "", "/dev/zero"},
                                           EndlessCase{"DeviceToAnalyse", {"analyze", "/dev/zero"}, "", "/dev/zero"},
                                           EndlessCase{"StandardInput", {"stats", "-"}, "/dev/zero", "standard input"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
