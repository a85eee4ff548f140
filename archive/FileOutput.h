#pragma once

#include "archive/ArchiveOutput.h"

// Writes archive bytes to an open file descriptor, retrying short writes.
class FileOutput : public ArchiveOutput {
public:
    explicit FileOutput(int fd) : m_fd(fd) {}
    bool Write(const std::uint8_t* data, std::size_t size) override;
    // The system's error of the write that failed, 0 when none did.
    int LastError() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
};
