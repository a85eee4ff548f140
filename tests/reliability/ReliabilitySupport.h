#pragma once

// Helpers of the reliability tests: small file systems mounted for one test,
// outputs that fail on cue, and the program started as the user starts it.

#include "app/CLexivoreApp.h"
#include "app/CMainFrame.h"
#include "archive/ArchiveOutput.h"
#include "core/ProgressSink.h"
#include "platform/PromptService.h"
#include "settings/MemoryProfileStore.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"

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

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry of a folder, hidden ones included: a temporary file left behind
// by a failed save shows up here.
inline QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A text of well over the program's minimum length, made of ordinary
// sentences.
inline QString SampleText(int sentences = 4)
{
    QString text;
    for (int i = 0; i < sentences; ++i)
        text += QStringLiteral("The quick brown fox jumps over the lazy dog number %1. Nobody knows why it jumps! ")
                    .arg(i);
    return text;
}

// The program as the user starts it: the application with its settings in
// memory, the frame, the view, every prompt answered by script.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        auto store = std::make_unique<MemoryProfileStore>();
        m_store = store.get();
        m_app = std::make_unique<CLexivoreApp>(std::move(store));
    }

    bool Start(const QStringList& arguments = {})
    {
        const bool started = m_app->InitInstance(arguments);
        if (started && m_app->GetActiveView())
            View().m_progressFactory = [] { return std::make_unique<NullProgress>(); };
        return started;
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    CMainFrame& Frame() { return *m_app->GetMainFrame(); }
    CLexivoreView& View() { return *m_app->GetActiveView(); }
    CLexivoreDoc& Doc() { return *m_app->GetActiveDocument(); }

    // Pastes text through the view's paste flow (the sample viewer is
    // dismissed by the scripted prompts).
    void Paste(const QString& text) { View().PasteText(text); }

    // File > Save As to path.
    bool SaveAs(const QString& path)
    {
        m_prompts.QueueFileName(path);
        return Frame().Controller().FileSaveAs();
    }

    QTemporaryDir m_dir;
    ScriptedPromptService m_prompts;
    MemoryProfileStore* m_store = nullptr;
    std::unique_ptr<CLexivoreApp> m_app;
};

} // namespace reliability
