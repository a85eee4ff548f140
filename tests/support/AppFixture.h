#pragma once

// The program as the user starts it, for the tests that drive the whole of
// it: the application with its settings in memory, the frame, the view, every
// prompt answered by script; and the small file helpers those tests share.

#include "FakeSpeechOutput.h"
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "app/CLexivoreApp.h"
#include "app/CMainFrame.h"
#include "core/ProgressSink.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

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
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A text of well over the program's minimum length, made of ordinary
// sentences.
inline QString SampleText(int sentences = 4)
{
    QString text;
    for (int i = 0; i < sentences; ++i)
        text +=
            QStringLiteral("The quick brown fox jumps over the lazy dog number %1. Nobody knows why it jumps! ").arg(i);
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
    // No speech engine is started: the program speaks into this, which has
    // no voices unless a test gives it some.
    FakeSpeechOutput m_speech;
    MemoryProfileStore* m_store = nullptr;
    std::unique_ptr<CLexivoreApp> m_app;
};
