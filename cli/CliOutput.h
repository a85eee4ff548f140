#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Buffered output to a stream: a listing of tens of thousands of words goes
// out in a few large writes instead of one per line. Without a stream the text
// is kept in memory, which is how the tests read what a command printed.
class CliOutput {
public:
    static constexpr std::size_t kDefaultBuffer = std::size_t{1} << 20;

    // bufferSize 0 writes every piece through at once (for messages, which
    // must not wait behind a progress bar or be lost on a crash).
    explicit CliOutput(std::FILE* file, std::size_t bufferSize = kDefaultBuffer);
    ~CliOutput();
    CliOutput(const CliOutput&) = delete;
    CliOutput& operator=(const CliOutput&) = delete;

    void Write(std::string_view text);
    // Writes out what is buffered; false once the stream has refused bytes.
    bool Flush();
    bool Failed() const { return m_failed; }
    // Everything written, when there is no stream.
    const std::string& Text() const { return m_buffer; }

private:
    void WriteThrough(std::string_view text);

    std::FILE* m_file;
    std::size_t m_bufferSize;
    std::string m_buffer;
    bool m_failed = false;
};
