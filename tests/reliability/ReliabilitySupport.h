#pragma once

// Helpers of the reliability tests: small file systems mounted for one test
// and outputs that fail on cue; the program itself comes from AppFixture.

#include "AppFixture.h"
#include "archive/ArchiveOutput.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace reliability {

// A tmpfs mounted on a fresh folder for as long as the object lives. Mounting
// needs root and a sandbox that allows it; Mounted() says whether it worked and
// Why() why not, for the skip message.
class TempMount {
public:
    explicit TempMount(const std::string& options)
    {
        if (!m_dir.isValid()) {
            m_why = "no temporary folder";
            return;
        }
        m_path = m_dir.path().toStdString();
        if (::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_why = std::string("mount -t tmpfs -o ") + options + ": " + std::strerror(errno);
            return;
        }
        m_mounted = true;
        m_options = options;
    }
    ~TempMount()
    {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
    }
    TempMount(const TempMount&) = delete;
    TempMount& operator=(const TempMount&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Why() const { return m_why; }
    QString Path() const { return QString::fromStdString(m_path); }
    QString FilePath(const QString& name) const { return Path() + QLatin1Char('/') + name; }

    // Makes the mounted file system read-only; false (with Why()) when the
    // kernel refuses.
    bool RemountReadOnly()
    {
        if (::mount("tmpfs", m_path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, m_options.c_str()) != 0) {
            m_why = std::string("remount read-only: ") + std::strerror(errno);
            return false;
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    std::string m_path;
    std::string m_options;
    std::string m_why;
    bool m_mounted = false;
};

// Takes the first `budget` bytes, the last of them perhaps from the middle of
// a chunk, then refuses everything, as a disk that fills up or a medium pulled
// out in the middle of a save.
class FailingOutput : public ArchiveOutput {
public:
    FailingOutput(ArchiveOutput& file, std::size_t budget) : m_file(file), m_budget(budget) {}
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        const std::size_t taken = size < m_budget ? size : m_budget;
        if (taken > 0 && !m_file.Write(data, taken))
            return false;
        m_budget -= taken;
        return taken == size;
    }

private:
    ArchiveOutput& m_file;
    std::size_t m_budget;
};

// Counts the chunks and bytes a complete write makes.
class CountingOutput : public ArchiveOutput {
public:
    explicit CountingOutput(ArchiveOutput& file) : m_file(file) {}
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        m_chunkEnds.push_back(Bytes() + size);
        return m_file.Write(data, size);
    }
    std::size_t Bytes() const { return m_chunkEnds.empty() ? 0 : m_chunkEnds.back(); }
    // Where each chunk ends, counted from the start of the file.
    const std::vector<std::size_t>& ChunkEnds() const { return m_chunkEnds; }

private:
    ArchiveOutput& m_file;
    std::vector<std::size_t> m_chunkEnds;
};

using ::FolderEntries;
using ::ReadBytes;
using ::SampleText;
using ::WriteBytes;
using AppFixture = ::AppFixture;

} // namespace reliability
