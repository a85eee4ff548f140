// The program on a vocabulary file it cannot reach, one that is no file, one
// that is write-protected, and one another program is writing: what the
// learner is told and what still works.

#include "VocabularyViewFixture.h"

#include <QFile>
#include <QSignalSpy>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// While it lives, the test acts as nobody when it runs as root, whom no file
// mode stops; as itself otherwise.
class BoundUser {
public:
    BoundUser()
    {
        if (::geteuid() == 0)
            m_dropped = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~BoundUser()
    {
        if (m_dropped) {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
        }
    }
    BoundUser(const BoundUser&) = delete;
    BoundUser& operator=(const BoundUser&) = delete;

private:
    bool m_dropped = false;
};

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class VocabularyStoreAccessViewTest : public VocabularyViewFixture {
protected:
    void SetUp() override
    {
        VocabularyViewFixture::SetUp();
        // Open to nobody; the store's own folder gets each test's mode.
        fs::permissions(m_dir.path().toStdString(), fs::perms(0755));
        m_folder = fs::path(m_dir.path().toStdString()) / "store";
        fs::create_directory(m_folder);
        m_storePath = QString::fromStdString((m_folder / "vocabulary.sqlite").string());
        m_settings.m_vocabularyStore = m_storePath.toStdString();
    }
    void TearDown() override
    {
        m_view.reset();
        std::error_code ignored;
        fs::permissions(m_folder, fs::perms(0755), ignored);
    }
    QString LastMessage() const { return m_prompts.m_messages.empty() ? QString() : m_prompts.m_messages.back(); }

    fs::path m_folder;
};

// A folder the learner may not enter hides a vocabulary: the program says
// so with the system's reason, and works on without one.
TEST_F(VocabularyStoreAccessViewTest, AVocabularyThatCannotBeReachedIsReportedWithTheReason)
{
    Seed({"fox"}, WordStatus::Known);
    fs::permissions(m_folder, fs::perms(0000));
    {
        const BoundUser nobody;
        Show();
        Paste(kFoxText);
    }
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(LastMessage().contains(m_storePath)) << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains("Permission denied")) << LastMessage().toStdString();
    EXPECT_GT(Grid().GetRowCount(), 10) << "the text is analysed all the same";
    EXPECT_EQ(StatusCell("fox"), "") << "no statuses without a vocabulary";
    fs::permissions(m_folder, fs::perms(0755));
    EXPECT_EQ(Stored("fox").status, WordStatus::Known);
}

// A pipe chosen as the vocabulary is refused at once, not waited on.
TEST_F(VocabularyStoreAccessViewTest, APipeIsNoVocabulary)
{
    ASSERT_EQ(::mkfifo(m_storePath.toLocal8Bit().constData(), 0666), 0);
    Show();
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(LastMessage().contains(m_storePath + " (it is not a file)")) << LastMessage().toStdString();
}

// A write-protected vocabulary shows what it knows; marking a word says why
// it cannot be changed, and nothing is left beside the file.
TEST_F(VocabularyStoreAccessViewTest, AWriteProtectedVocabularyIsShownAndNeverChanged)
{
    Seed({"fox"}, WordStatus::Known);
    fs::permissions(m_storePath.toStdString(), fs::perms(0444));
    {
        const BoundUser nobody;
        Show();
        Paste(kFoxText);
        EXPECT_TRUE(m_prompts.m_messages.empty()) << LastMessage().toStdString();
        EXPECT_EQ(StatusCell("fox"), "known");
        ClickWord("dog");
        Press(Qt::Key_K);
        EXPECT_EQ(StatusCell("dog"), "new");
        m_view.reset();
    }
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(LastMessage().contains("cannot be changed: the file is write-protected"))
        << LastMessage().toStdString();
    EXPECT_EQ(Names(m_folder), std::set<std::string>{"vocabulary.sqlite"});
}

// Another program holding the vocabulary for a moment (a long import in the
// command line): the change waits, the status bar says so, and the change
// goes in when the other is done.
TEST_F(VocabularyStoreAccessViewTest, AChangeWaitsForAnotherProgramAndSaysSo)
{
    Seed({"sun"}, WordStatus::Known);
    Show();
    Paste(kFoxText);
    QSignalSpy status(m_view.get(), &CLexivoreView::statusMessage);

    const std::string marker = (fs::path(m_dir.path().toStdString()) / "holding").string();
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const std::string touch = ".shell touch '" + marker + "'";
        ::execlp("sqlite3", "sqlite3", m_storePath.toLocal8Bit().constData(), "BEGIN IMMEDIATE", touch.c_str(),
                 ".shell sleep 2", "COMMIT", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    for (int i = 0; i < 500 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(marker));

    const auto start = std::chrono::steady_clock::now();
    ClickWord("fox");
    Press(Qt::Key_K);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    ::waitpid(other, nullptr, 0);

    QStringList said;
    for (const QList<QVariant>& signal : status)
        said << signal.at(0).toString();
    EXPECT_TRUE(said.contains("Waiting for another program to finish with the vocabulary..."))
        << said.join(" | ").toStdString();
    EXPECT_EQ(said.back(), QString::fromUtf8("\"fox\" is now known"));
    EXPECT_TRUE(m_prompts.m_messages.empty()) << LastMessage().toStdString();
    EXPECT_EQ(StatusCell("fox"), "known");
    EXPECT_EQ(Stored("fox").status, WordStatus::Known);
}

} // namespace
