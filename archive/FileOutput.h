#pragma once

#include "archive/ArchiveOutput.h"

// Writes archive bytes to an open file descriptor, retrying short writes.
class FileOutput : public ArchiveOutput {
public:
    explicit FileOutput(int fd) : m_fd(fd) {}
    bool Write(const std::uint8_t* data, std::size_t size) override;

private:
    int m_fd;
};
