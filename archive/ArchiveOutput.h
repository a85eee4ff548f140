#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Where a storing archive sends its bytes. Files implement it; tests implement
// failing variants to prove that a refused write reaches the caller.
class ArchiveOutput {
public:
    virtual ~ArchiveOutput() = default;
    // Returns false when the bytes could not be written; the archive stops then.
    virtual bool Write(const std::uint8_t* data, std::size_t size) = 0;
};

// Collects the bytes in memory.
class MemoryOutput : public ArchiveOutput {
public:
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        m_bytes.insert(m_bytes.end(), data, data + size);
        return true;
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};
