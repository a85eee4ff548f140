#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

// A file's bytes, mapped read-only. A dictionary's index and body are opened
// this way so that opening costs no reading: the pages a lookup touches are
// the only ones the system brings in.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False with errno kept in Error() when the file cannot be opened or
    // mapped. An empty file maps to no bytes and succeeds.
    bool Open(const std::string& path);
    std::string_view Bytes() const { return {static_cast<const char*>(m_data), m_size}; }
    int Error() const { return m_error; }

private:
    void Close();
    void* m_data = nullptr;
    std::size_t m_size = 0;
    int m_error = 0;
};
