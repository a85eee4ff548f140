#pragma once

#include "archive/FileResult.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Reads a file, a pipe or standard input a block at a time, for work that
// needs only a piece of its input in memory at once: a word list of a
// gigabyte costs a block, not a gigabyte. What it accepts is what
// FileInput::ReadFile accepts with Accept::Streams: regular files, pipes and
// character devices, never a folder.
class BlockInput {
public:
    BlockInput() = default;
    ~BlockInput();
    BlockInput(const BlockInput&) = delete;
    BlockInput& operator=(const BlockInput&) = delete;

    FileResult Open(const std::string& path);
    // An open descriptor (standard input), named name in results; it is
    // left open.
    FileResult Adopt(int fd, const std::string& name);

    // Reads the next block of at most capacity bytes into block (replacing
    // what it held); block comes back empty at the end of the input.
    FileResult Next(std::string& block, std::size_t capacity);

    // The size of a regular file when it was opened; 0 for a stream, whose
    // size nobody knows until it ends.
    std::uint64_t Size() const { return m_size; }

private:
    FileResult Check();

    int m_fd = -1;
    bool m_owned = false;
    std::string m_name;
    std::uint64_t m_size = 0;
};
