// Streams are read up to the limit and not a byte beyond it: a stream of
// exactly the limit is read whole, one byte more is refused, and the bytes
// come out in order across the blocks they were read in.
#include "archive/FileInput.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// Bytes that differ from block to block and within one, so that a block
// joined twice, left out or out of its place shows.
std::string Pattern(std::uint64_t size)
{
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Writes bytes into a pipe from a thread of its own, or forever when
// endless, and closes its end when done or when the reading end is closed.
class PipeWriter {
public:
    PipeWriter(std::string bytes, bool endless) : m_bytes(std::move(bytes))
    {
        // A writer whose reader gave up gets EPIPE, not a signal that ends
        // the test.
        m_oldPipeHandler = std::signal(SIGPIPE, SIG_IGN);
        int fds[2] = {-1, -1};
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        m_readEnd = fds[0];
        m_thread = std::thread([this, endless, writeEnd = fds[1]]() mutable {
            do {
                for (std::size_t done = 0; done < m_bytes.size();) {
                    const ssize_t n = ::write(writeEnd, m_bytes.data() + done, m_bytes.size() - done);
                    if (n <= 0) {
                        endless = false;
                        break;
                    }
                    done += static_cast<std::size_t>(n);
                }
            } while (endless);
            ::close(writeEnd);
        });
    }
    ~PipeWriter()
    {
        ::close(m_readEnd);
        m_thread.join();
        std::signal(SIGPIPE, m_oldPipeHandler);
    }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

    int ReadEnd() const { return m_readEnd; }

private:
    std::string m_bytes;
    int m_readEnd = -1;
    std::thread m_thread;
    void (*m_oldPipeHandler)(int) = SIG_DFL;
};

struct StreamCase {
    const char* name;
    std::uint64_t size;
    std::uint64_t limit;
    bool fits;
};

class StreamLimitTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamLimitTest, ReadsUpToTheLimitAndRefusesBeyondIt)
{
    const StreamCase& c = GetParam();
    const std::string sent = Pattern(c.size);
    std::string read = "left from before";
    FileResult result;
    {
        PipeWriter writer(sent, false);
        result = FileInput::ReadDescriptor(writer.ReadEnd(), "the pipe", read, c.limit);
    }
    if (c.fits) {
        ASSERT_TRUE(result.ok()) << result.SystemReason();
        EXPECT_TRUE(read == sent) << "read " << read.size() << " bytes of " << sent.size();
    } else {
        EXPECT_EQ(result.status, FileResult::Status::TooLarge);
        EXPECT_EQ(result.limit, c.limit);
        EXPECT_EQ(result.path, "the pipe");
        EXPECT_TRUE(read.empty());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Streams, StreamLimitTest, ::testing::Values(
    StreamCase{"Empty",                 0,                 kMiB,          true},
    StreamCase{"OneBlock",              kMiB,              4 * kMiB,      true},
    StreamCase{"SeveralBlocksAndSome",  3 * kMiB + 17,     4 * kMiB,      true},
    StreamCase{"ExactlyTheLimit",       2 * kMiB + 5,      2 * kMiB + 5,  true},
    StreamCase{"ALimitOnABlockBorder",  2 * kMiB,          2 * kMiB,      true},
    StreamCase{"OneByteOver",           2 * kMiB + 6,      2 * kMiB + 5,  false},
    StreamCase{"OneByteOverABorder",    2 * kMiB + 1,      2 * kMiB,      false},
    StreamCase{"OneBlockOver",          3 * kMiB + 5,      2 * kMiB + 5,  false},
    StreamCase{"ALimitOfNothing",       1,                 0,             false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(StreamInput, AStreamWithoutEndIsRefusedAtTheLimit)
{
    PipeWriter writer(Pattern(64 << 10), true);
    std::string read;
    const FileResult result = FileInput::ReadDescriptor(writer.ReadEnd(), "endless", read, 5 * kMiB + 3);
    EXPECT_EQ(result.status, FileResult::Status::TooLarge);
    EXPECT_EQ(result.limit, 5 * kMiB + 3);
    EXPECT_TRUE(read.empty());
}

TEST(StreamInput, ADeviceIsReadAsAStream)
{
    std::string read;
    FileResult result = FileInput::ReadFile("/dev/zero", read, FileInput::Accept::Streams, 3 * kMiB);
    EXPECT_EQ(result.status, FileResult::Status::TooLarge);
    result = FileInput::ReadFile("/dev/null", read, FileInput::Accept::Streams, 3 * kMiB);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(read, "");
    // A document is never waited on, nor read from a device.
    result = FileInput::ReadFile("/dev/zero", read, FileInput::Accept::RegularFiles, 3 * kMiB);
    EXPECT_EQ(result.status, FileResult::Status::NotAFile);
}

TEST(StreamInput, AFileLargerThanItsSizeSaysIsReadToItsEnd)
{
    // The system's files in /proc say they hold nothing and hold more: what
    // comes past the size is read as a stream, after the byte that was
    // expected to be the end, and within the same limit.
    std::string read;
    FileResult result = FileInput::ReadFile("/proc/self/status", read, FileInput::Accept::RegularFiles, kMiB);
    ASSERT_TRUE(result.ok()) << result.SystemReason();
    EXPECT_TRUE(read.starts_with("Name:")) << read;
    EXPECT_NE(read.find("\nVmPeak:"), std::string::npos) << read;
    result = FileInput::ReadFile("/proc/self/status", read, FileInput::Accept::RegularFiles, 40);
    EXPECT_EQ(result.status, FileResult::Status::TooLarge);
    EXPECT_TRUE(read.empty());
}

} // namespace
