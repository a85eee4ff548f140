// No failed write may cost the file that was there before: saves into folders
// that cannot take a file, onto read-only and full file systems, and saves cut
// off after any chunk. Each time the old .cool or .fly keeps its bytes, no
// temporary file is left beside it, the document stays modified and the user
// is told.
#include "ReliabilitySupport.h"

#include "archive/AtomicFile.h"
#include "core/WordRows.h"
#include "export/ExportOptions.h"
#include "export/QuizListExport.h"
#include "persist/AnalysisFile.h"
#include "ui/CExportOptionsDlg.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

namespace reliability {
namespace {

class FailingSaveTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        Paste(SampleText());
        ASSERT_GT(Doc().List().GetCount(), 0);
        ASSERT_TRUE(Doc().IsModified());
    }

    // A change the user would not want to lose.
    void TypeTranslation()
    {
        ASSERT_TRUE(Doc().List().SetTranslation("fox", "volpe"));
        Doc().SetModifiedFlag(true);
    }

    void QueueOptions()
    {
        m_prompts.QueueDialog([](QDialog& d) {
            auto& dialog = static_cast<CExportOptionsDlg&>(d);
            dialog.m_okButton->click();
            return dialog.result();
        });
    }

    // The Recallio button to path; the result is what the user was told.
    void ExportQuizList(const QString& path)
    {
        QueueOptions();
        m_prompts.QueueFileName(path);
        QPushButton* button = View().findChild<QPushButton*>("recallioButton");
        ASSERT_NE(button, nullptr);
        button->click();
    }

    // The failed save said so, naming the file, and left the document as it
    // was: modified, under its old name.
    void ExpectRefused(const QString& file, const QString& oldTitle)
    {
        ASSERT_EQ(m_prompts.m_messages.size(), 1) << m_prompts.m_messages.join(" | ").toStdString();
        EXPECT_TRUE(m_prompts.m_messages[0].contains(file)) << m_prompts.m_messages[0].toStdString();
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Doc().GetTitle(), oldTitle);
        EXPECT_TRUE(Frame().isWindowModified());
        m_prompts.m_messages.clear();
    }
};

// --- folders that cannot hold the file ----------------------------------------

struct BadTarget {
    const char* name;
    // Prepares the folder m_dir and returns the path to save to, relative to it.
    QString (*prepare)(const QString& dir);
};

QString UnderMissingFolder(const QString&)
{
    return QStringLiteral("missing/deeper/words.cool");
}
QString UnderRegularFile(const QString& dir)
{
    WriteBytes(dir + "/notes.txt", "not a folder");
    return QStringLiteral("notes.txt/words.cool");
}
QString OntoAFolder(const QString& dir)
{
    QDir(dir).mkpath("words.cool");
    return QStringLiteral("words.cool");
}

class BadTargetTest : public FailingSaveTest, public ::testing::WithParamInterface<BadTarget> {};

TEST_P(BadTargetTest, SaveAsIsRefusedWithAMessageAndTheDocumentStaysModified)
{
    const QString relative = GetParam().prepare(m_dir.path());
    const QStringList before = FolderEntries(m_dir.path());

    EXPECT_FALSE(SaveAs(Path(relative)));

    ExpectRefused(QFileInfo(relative).fileName(), QStringLiteral("Untitled"));
    EXPECT_TRUE(Doc().GetPathName().isEmpty());
    EXPECT_EQ(FolderEntries(m_dir.path()), before);
    EXPECT_TRUE(Frame().Controller().RecentFiles().isEmpty());
    // Nothing of the analysis went with the failed save.
    EXPECT_NE(Doc().List().Words().Find("fox"), WordMap::kNone);
}

INSTANTIATE_TEST_SUITE_P(Targets, BadTargetTest,
                         ::testing::Values(BadTarget{"UnderAMissingFolder", UnderMissingFolder},
                                           BadTarget{"UnderARegularFile", UnderRegularFile},
                                           BadTarget{"OntoAFolder", OntoAFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a read-only file system --------------------------------------------------

TEST_F(FailingSaveTest, SaveOntoAReadOnlyFileSystemKeepsTheOldFile)
{
    TempMount mount("size=1m");
    if (!mount.Mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << mount.Why();
    const QString path = mount.FilePath("words.cool");
    ASSERT_TRUE(SaveAs(path));
    ASSERT_TRUE(m_prompts.m_messages.isEmpty());
    const QByteArray old = ReadBytes(path);
    ASSERT_FALSE(old.isEmpty());
    TypeTranslation();
    if (!mount.RemountReadOnly())
        GTEST_SKIP() << mount.Why();

    EXPECT_FALSE(Frame().Controller().FileSave());
    ExpectRefused("words.cool", "words.cool");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FolderEntries(mount.Path()), QStringList{"words.cool"});

    // Save As a new name there fails the same way and keeps the old name.
    EXPECT_FALSE(SaveAs(mount.FilePath("other.cool")));
    ExpectRefused("other.cool", "words.cool");
    EXPECT_EQ(FolderEntries(mount.Path()), QStringList{"words.cool"});
    EXPECT_EQ(Doc().GetPathName(), path);

    // The translation is still there to be saved elsewhere.
    EXPECT_TRUE(SaveAs(Path("rescued.cool")));
    WordDataList rescued;
    ASSERT_TRUE(AnalysisFile::Load(Path("rescued.cool").toStdString(), rescued).ok());
    ASSERT_NE(rescued.Words().Find("fox"), WordMap::kNone);
    EXPECT_EQ(rescued.Words().Get("fox")->translation, "volpe");
}

// --- a full file system -------------------------------------------------------

// Fills the file system at folder until it takes no more bytes; false when it
// never filled.
bool FillUp(const QString& folder)
{
    const std::string filler = (folder + "/filler").toStdString();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const std::string block(4096, 'x');
    bool full = false;
    for (int i = 0; i < 100000 && !full; ++i) {
        if (::write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size()))
            full = true;
    }
    // Single bytes too, until not one more fits.
    while (full && ::write(fd, "x", 1) == 1) {
    }
    ::close(fd);
    return full;
}

TEST_F(FailingSaveTest, SaveAndExportOntoAFullFileSystemKeepTheOldFiles)
{
    TempMount mount("size=200k");
    if (!mount.Mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << mount.Why();
    const QString cool = mount.FilePath("words.cool");
    const QString fly = mount.FilePath("words.fly");
    ASSERT_TRUE(SaveAs(cool));
    ExportQuizList(fly);
    ASSERT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    const QByteArray oldCool = ReadBytes(cool);
    const QByteArray oldFly = ReadBytes(fly);
    ASSERT_FALSE(oldCool.isEmpty());
    ASSERT_FALSE(oldFly.isEmpty());
    TypeTranslation();
    ASSERT_TRUE(FillUp(mount.Path()));
    const QStringList entries{"filler", "words.cool", "words.fly"};

    EXPECT_FALSE(Frame().Controller().FileSave());
    ExpectRefused("words.cool", "words.cool");
    EXPECT_EQ(ReadBytes(cool), oldCool);
    EXPECT_EQ(FolderEntries(mount.Path()), entries);

    ExportQuizList(fly);
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].contains("words.fly")) << m_prompts.m_messages[0].toStdString();
    EXPECT_EQ(ReadBytes(fly), oldFly);
    EXPECT_EQ(FolderEntries(mount.Path()), entries);
}

// --- a save cut off after any chunk -------------------------------------------

// An analysis large enough to take many chunks.
void FillLargeList(WordDataList& list)
{
    // Words are letters only: a number in base 26 spelt with letters makes
    // each one distinct.
    auto spelt = [](int n) {
        std::string word = "w";
        for (; n > 0; n /= 26)
            word += static_cast<char>('a' + n % 26);
        return word;
    };
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "The word " + spelt(i) + " stands in sentence " + spelt(i + 1000) + ". ";
    list.Sample().m_text = text;
    list.Sample().SplitIntoSentences();
    NullProgress progress;
    list.ExtractWords(progress);
    for (const WordEntry word : list.Words())
        list.SetTranslation(word.word, "t_" + std::string(word.word));
}

struct Writer {
    const char* name;
    const char* file;
    // Writes the large analysis to path through wrap.
    FileResult (*write)(const std::string& path, WordDataList& list, const OutputWrapper& wrap);
};

FileResult SaveCool(const std::string& path, WordDataList& list, const OutputWrapper& wrap)
{
    return AnalysisFile::Save(path, list, nullptr, wrap);
}

FileResult SaveFly(const std::string& path, WordDataList& list, const OutputWrapper& wrap)
{
    WordRows rows;
    rows.Refill(list.Words());
    ExportOptions options;
    options.maxEntries = 0; // all of them
    return WriteQuizList(path, rows, options, "1.1 stamp", std::time_t{1700000000}, wrap).file;
}

class InterruptedSaveTest : public ::testing::TestWithParam<Writer> {};

TEST_P(InterruptedSaveTest, OldFileSurvivesACutAfterEveryChunk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(GetParam().file).toStdString();
    const QByteArray old("the previous file, kept byte for byte\n");
    ASSERT_TRUE(WriteBytes(QString::fromStdString(path), old));

    WordDataList list;
    FillLargeList(list);
    // Where a complete write puts its chunk boundaries, measured on a file of
    // its own.
    std::vector<std::size_t> cuts;
    {
        const std::string probe = dir.filePath(QStringLiteral("probe_") + GetParam().file).toStdString();
        std::unique_ptr<CountingOutput> counter;
        const FileResult r = GetParam().write(probe, list, [&](ArchiveOutput& file) -> ArchiveOutput& {
            counter = std::make_unique<CountingOutput>(file);
            return *counter;
        });
        ASSERT_TRUE(r.ok()) << r.SystemReason();
        ASSERT_TRUE(QFile::remove(QString::fromStdString(probe)));
        const std::size_t total = counter->Bytes();
        ASSERT_GT(total, 8192u) << "the fixture should span several chunks";
        // Nothing written, a single byte, each chunk boundary and just either
        // side of it, spots inside the chunks, and all but the last byte.
        cuts = {0, 1, total - 1};
        for (std::size_t end : counter->ChunkEnds()) {
            cuts.push_back(end - 1);
            if (end < total)
                cuts.insert(cuts.end(), {end, end + 1});
        }
        for (int i = 1; i < 16; ++i)
            cuts.push_back(total * i / 16);
    }

    for (std::size_t cut : cuts) {
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        std::unique_ptr<FailingOutput> failing;
        const FileResult r = GetParam().write(path, list, [&](ArchiveOutput& file) -> ArchiveOutput& {
            failing = std::make_unique<FailingOutput>(file, cut);
            return *failing;
        });
        EXPECT_EQ(r.status, FileResult::Status::WriteFailed);
        EXPECT_TRUE(QString::fromStdString(r.path).endsWith(GetParam().file)) << r.path;
        EXPECT_EQ(ReadBytes(QString::fromStdString(path)), old);
        EXPECT_EQ(FolderEntries(dir.path()), QStringList{GetParam().file});
    }

    // The same writer without a cut replaces the file.
    const FileResult r = GetParam().write(path, list, {});
    ASSERT_TRUE(r.ok()) << r.SystemReason();
    EXPECT_NE(ReadBytes(QString::fromStdString(path)), old);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{GetParam().file});
}

INSTANTIATE_TEST_SUITE_P(Writers, InterruptedSaveTest,
                         ::testing::Values(Writer{"AnalysisFile", "words.cool", SaveCool},
                                           Writer{"QuizList", "words.fly", SaveFly}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace reliability
