#pragma once

#include "archive/ArchiveOutput.h"

// Writes archive bytes to an open file descriptor, retrying short writes.
class FileOutput : public ArchiveOutput {
public:
    // With writeback, the system is asked to start putting the written
    // bytes on the disk every few megabytes, so that the final sync of a
    // large file has little left to wait for.
    explicit FileOutput(int fd, bool writeback = false) : m_fd(fd), m_writeback(writeback) {}
    bool Write(const std::uint8_t* data, std::size_t size) override;
    // The system's error of the write that failed, 0 when none did.
    int LastError() const { return m_error; }

private:
    int m_fd;
    bool m_writeback;
    int m_error = 0;
    std::uint64_t m_written = 0;
    std::uint64_t m_flushed = 0; // written bytes handed to the disk so far
};
