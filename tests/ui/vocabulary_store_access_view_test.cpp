// The program on a vocabulary file it cannot reach, one that is no file, one
// that is write-protected, and one another program is writing: what the
// learner is told and what still works.

#include "../support/StoreSharing.h"
#include "VocabularyViewFixture.h"

#include <QFile>
#include <QSignalSpy>

#include <chrono>
#include <filesystem>

#include <sys/stat.h>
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
            m_dropped = ::setegid(kBoundUser) == 0 && ::seteuid(kBoundUser) == 0;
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

class VocabularyStoreAccessViewTest : public VocabularyViewFixture {
protected:
    void SetUp() override
    {
        VocabularyViewFixture::SetUp();
        m_folder = OpenStoreFolder(m_dir.path().toStdString());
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
    EXPECT_EQ(FolderNames(m_folder), std::set<std::string>{"vocabulary.sqlite"});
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

    {
        const StoreHolder other(m_storePath.toStdString(), m_dir.filePath("holding").toStdString(), 2);
        ASSERT_TRUE(other.Holding());
        const auto start = std::chrono::steady_clock::now();
        ClickWord("fox");
        Press(Qt::Key_K);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    }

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
