// The document and the File commands over it: saving and reopening, the
// suffix rule, the question before a modified document goes, the recent-file
// list, and failures that must leave the document as it was.
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "persist/AnalysisFile.h"
#include "platform/CSingleDocController.h"
#include "platform/PromptService.h"
#include "ui/CLexivoreDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Answer = PromptService::Answer;

// Holds "cat" and has no "zebra": the tests look for the first after a reload and add the second
// as the change that has to be saved or dropped. It also has more than the five distinct words the
// round trip asks for.
const char* kSample = "The cat sat on the mat. The dog barked at the cat! Was it a good dog? Yes.";

// A file that can't be opened gives the same empty string as an empty file, so a caller comparing
// two reads needs another check that the file is there.
std::string ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// The length is taken from the string, so zero bytes inside it are written too. The file is closed
// on return, and the document can then open it at once. A failed ASSERT leaves only this helper,
// not the test that called it.
void WriteBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Gives each test its own folder, prompts, document and controller. Prompts are scripted: a test
// queues answers and file names before the command that needs them, then reads what was asked from
// m_messages and m_dialogs. Tests call m_controller for the File commands with their questions and
// recent files, and m_doc directly where they want neither.
class DocumentTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a usable folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Only builds the name and creates nothing, so a name with a folder in it, such as
    // "missing/folder/b", serves as a target that can't be written.
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Analyses kSample as a paste would, which marks the document modified.
    void Analyse(const std::string& text = kSample)
    {
        // The order counts: the text has to be in the sample before it is split, and the sentences
        // have to be there before words are extracted from them.
        m_doc.List().Sample().m_text = text;
        m_doc.List().Sample().SplitIntoSentences();
        NullProgress progress;
        m_doc.List().ExtractWords(progress);
    }

    // A fresh analysis saved at name, with the document left clean and
    // showing it, and the file at the top of the recent-file list.
    QString SavedDocument(const QString& name)
    {
        // Starts from an empty document, so words analysed earlier in the same test don't end up
        // in this file. Called on the document itself, it asks nothing about unsaved changes.
        m_doc.OnNewDocument();
        Analyse();
        const QString path = Path(name);
        // The name should end in .cool already: the document appends the suffix to other names,
        // and the path returned here would then not be the file written. EXPECT is used because
        // ASSERT can't leave a function that returns a value.
        EXPECT_TRUE(m_doc.OnSaveDocument(path));
        m_controller.AddToRecentFiles(path);
        return path;
    }

    // Counts one more word, as a change in the grid would.
    void ChangeDocument()
    {
        // The word isn't in the sample texts, so finding it later, in memory or on disk, shows
        // that this change survived.
        m_doc.List().AddWord("zebra");
        ASSERT_TRUE(m_doc.IsModified());
    }

    // The folder goes with its files when the fixture is destroyed. As the first member it
    // outlives the document and the controller.
    QTemporaryDir m_dir;
    ScriptedPromptService m_prompts;
    CLexivoreDoc m_doc;
    // Declared after m_doc, because it is built on the document and must be destroyed before it.
    // The pair is the filter text shown in file dialogs and the suffix for saved names.
    CSingleDocController m_controller{m_doc, {"RC - Lexivore Files (*.cool)", "cool"}, nullptr};
};

TEST_F(DocumentTest, SaveAsAndReopenBringsTheWordsBack)
{
    Analyse();
    // Both counts are taken now, since FileNew empties the list before the reopened file is
    // compared with them.
    const int words = m_doc.List().GetCount();
    const int total = m_doc.List().GetTotal();
    ASSERT_GT(words, 5);
    ASSERT_TRUE(m_doc.IsModified());

    // Save on an untitled document asks for a name.
    m_prompts.QueueFileName(Path("notes"));
    ASSERT_TRUE(m_controller.FileSave());
    ASSERT_EQ(m_prompts.m_dialogs.size(), 1);
    // The scripted prompts record the kind of dialog, the filter and the suggested name in one
    // string; whatever follows the name is left open.
    EXPECT_TRUE(m_prompts.m_dialogs[0].startsWith("save: RC - Lexivore Files (*.cool) Untitled"));
    const QString saved = Path("notes.cool");
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(m_doc.GetPathName(), saved);
    EXPECT_EQ(m_doc.GetTitle(), "notes.cool");
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_controller.RecentFiles(), QStringList{saved});

    // The document is clean after the save, so this must not ask; the check for no messages at the
    // end covers it.
    ASSERT_TRUE(m_controller.FileNew());
    EXPECT_EQ(m_doc.List().GetCount(), 0);
    EXPECT_EQ(m_doc.GetTitle(), "Untitled");

    // Created after FileNew, so it sees the signals of the reopening alone.
    QSignalSpy opened(&m_doc, &CLexivoreDoc::documentOpened);
    m_prompts.QueueFileName(saved);
    ASSERT_TRUE(m_controller.FileOpen());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(m_prompts.m_dialogs.last(), "open: RC - Lexivore Files (*.cool);;All files (*)");
    EXPECT_EQ(m_doc.List().GetCount(), words);
    EXPECT_EQ(m_doc.List().GetTotal(), total);
    EXPECT_NE(m_doc.List().Words().Find("cat"), WordMap::kNone);
    EXPECT_EQ(m_doc.List().Sample().m_text, kSample);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), saved);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join('|').toStdString();
}

// No file name is queued, so a Save that asked for one would be cancelled and fail here.
TEST_F(DocumentTest, SaveOnANamedDocumentWritesWithoutAsking)
{
    const QString path = SavedDocument("a.cool");
    ChangeDocument();
    ASSERT_TRUE(m_controller.FileSave());
    EXPECT_TRUE(m_prompts.m_dialogs.isEmpty());
    EXPECT_FALSE(m_doc.IsModified());
    // Reading the file into a separate list shows that the word reached the disk and isn't just
    // still in memory.
    WordDataList reread;
    ASSERT_TRUE(AnalysisFile::Load(path.toStdString(), reread).ok());
    EXPECT_NE(reread.Words().Find("zebra"), WordMap::kNone);
}

// A name as typed into Save As and the file name that must come out of it.
struct SuffixCase {
    const char* typed;
    const char* written;
};

class SaveAsSuffixTest : public DocumentTest, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(SaveAsSuffixTest, WritesTheFileNameOfTheSuffixRule)
{
    Analyse();
    m_prompts.QueueFileName(Path(GetParam().typed));
    ASSERT_TRUE(m_controller.FileSaveAs());
    const QString written = Path(GetParam().written);
    EXPECT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(m_doc.GetPathName(), written);
    // The whole folder is compared, so a second file left under the typed name would fail the test
    // as well.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{GetParam().written});
}

// The suffix is appended unless the name ends in exactly ".cool". Case matters, so "notes.COOL"
// becomes "notes.COOL.cool", and a ".cool" in the middle doesn't count, so "x.cool.txt" gets
// another one at its end.
INSTANTIATE_TEST_SUITE_P(Names, SaveAsSuffixTest,
                         ::testing::Values(SuffixCase{"notes", "notes.cool"}, SuffixCase{"notes.cool", "notes.cool"},
                                           SuffixCase{"notes.COOL", "notes.COOL.cool"},
                                           SuffixCase{"x.cool.txt", "x.cool.txt.cool"}));

TEST_F(DocumentTest, CancelledSaveAsLeavesTheDocumentModified)
{
    Analyse();
    EXPECT_FALSE(m_controller.FileSaveAs()); // no file name queued: the dialog is cancelled
    EXPECT_TRUE(m_doc.IsModified());
    // The name stays empty, so a later Save would ask again.
    EXPECT_TRUE(m_doc.GetPathName().isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DocumentTest, FailedSaveReportsAndKeepsNameAndModifiedFlag)
{
    const QString original = SavedDocument("a.cool");
    ChangeDocument();
    // The folder doesn't exist, so the write fails with ENOENT. The suffix is added before the
    // attempt, which is why the message names b.cool although b was typed.
    const QString target = Path("missing/folder/b");
    m_prompts.QueueFileName(target);
    EXPECT_FALSE(m_controller.FileSaveAs());
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    // The program's own sentence, then the system's reason.
    EXPECT_EQ(m_prompts.m_messages[0],
              "Sorry, file " + target + ".cool could not be opened \n" + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_TRUE(m_doc.IsModified());
    // The document keeps the file it was last saved to, and the failed name must not enter the
    // recent-file list either.
    EXPECT_EQ(m_doc.GetPathName(), original);
    EXPECT_EQ(m_controller.RecentFiles(), QStringList{original});
}

TEST_F(DocumentTest, NewDocumentEmptiesEverythingAndTellsTheView)
{
    SavedDocument("a.cool");
    // The spy has to come after SavedDocument, which calls OnNewDocument itself and would add to
    // the count.
    QSignalSpy fresh(&m_doc, &CLexivoreDoc::documentNew);
    ASSERT_TRUE(m_doc.OnNewDocument());
    EXPECT_EQ(fresh.count(), 1);
    EXPECT_EQ(m_doc.List().GetCount(), 0);
    EXPECT_EQ(m_doc.List().GetTotal(), 0);
    EXPECT_TRUE(m_doc.List().Sample().m_text.empty());
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_doc.GetPathName().isEmpty());
}

TEST_F(DocumentTest, ExtractionMarksTheDocumentModifiedOnce)
{
    // The fixture's document starts clean, so the first counted word flips the flag from false to
    // true and the later ones find it set already.
    QSignalSpy modified(&m_doc, &CDocument::modifiedChanged);
    Analyse();
    // Every counted word reports the change; the flag changes only once.
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(modified[0][0].toBool());
}

// A file that must not open and how the message about it has to begin. Only the beginning is
// compared, because the rest may hold the system's own wording.
struct OpenFailureCase {
    const char* name;
    std::string bytes; // written unless missing
    bool missing;
    const char* messageStart; // %1 stands for the file's path
};

class OpenFailureTest : public DocumentTest, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(OpenFailureTest, ReportsAndLeavesAnEmptyNewDocument)
{
    // Opening starts from a document that shows a good file with words in it, so the empty list
    // checked below is the work of the failed open.
    const QString good = SavedDocument("good.cool");
    const QString bad = Path("bad.cool");
    if (!GetParam().missing)
        WriteBytes(bad, GetParam().bytes);
    // Set up after SavedDocument, whose own OnNewDocument would be counted otherwise.
    QSignalSpy fresh(&m_doc, &CLexivoreDoc::documentNew);

    EXPECT_FALSE(m_controller.OpenDocumentFile(bad));
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    // A plain replace leaves messages without a %1 as they are, while QString::arg would print a
    // warning for them.
    const QString expected = QString::fromUtf8(GetParam().messageStart).replace(QStringLiteral("%1"), bad);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith(expected)) << m_prompts.m_messages[0].toStdString();
    EXPECT_EQ(m_doc.List().GetCount(), 0);
    EXPECT_FALSE(m_doc.IsModified());
    // The view is reset rather than left showing the old file's words under
    // its name.
    EXPECT_EQ(fresh.count(), 1);
    EXPECT_EQ(m_doc.GetTitle(), "Untitled");
    // The file that failed is not added, and the earlier entry stays.
    EXPECT_EQ(m_controller.RecentFiles(), QStringList{good});
}

// The length is given to the constructor because the bytes contain zeros, and without it the
// string would end at the first one.
std::string TruncatedAnalysis()
{
    // Two entries announced, the first one cut off inside its WordData.
    return std::string("\x02\x00\x03The\xFF\xFF\x01\x00\x08\x00WordData\x03Th", 20);
}

std::string QuizListHead()
{
    // How every .fly begins: the item count, then the tag that introduces the
    // quiz item class. The file manager offers these to the program too.
    return std::string("\x01\x00\xFF\xFF\x08\x00\x04\x00Word\x05Linux", 16);
}

// Two files with unusable contents share the general format message, the missing file fails before
// there is anything to read, and the quiz list is recognised and named in a message of its own.
INSTANTIATE_TEST_SUITE_P(Files, OpenFailureTest,
                         ::testing::Values(OpenFailureCase{"truncated", TruncatedAnalysis(), false,
                                                           "Unexpected file format"},
                                           OpenFailureCase{"foreign", std::string("\x01\x00\x05hello\x07\x00", 9),
                                                           false, "Unexpected file format"},
                                           OpenFailureCase{"missing", {}, true, "Cannot open file "},
                                           OpenFailureCase{"quizList", QuizListHead(), false, "%1 is a quiz list"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of no bytes at all counts as an empty document, not as a format error, and the document
// takes its name.
TEST_F(DocumentTest, EmptyFileOpensAsEmptyDocument)
{
    const QString path = Path("empty.cool");
    WriteBytes(path, {});
    ASSERT_TRUE(m_controller.OpenDocumentFile(path));
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
    EXPECT_EQ(m_doc.List().GetCount(), 0);
    EXPECT_EQ(m_doc.GetPathName(), path);
}

// A document without words still writes nine bytes, so a saved blank document differs from the
// empty file of the test above. The typed name "blank" gets its suffix from the document here,
// with no controller involved.
TEST_F(DocumentTest, SavingANeverAnalysedDocumentWritesTheEmptyArchive)
{
    ASSERT_TRUE(m_doc.OnNewDocument());
    const QString path = Path("blank");
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    EXPECT_EQ(ReadBytes(path + ".cool").size(), 9u);
}

// --- asking to save before the document goes ------------------------------

enum class Replace { New, Open, Recent };

// One way of replacing the document, paired with one answer to the question about saving. Three of
// each give the nine cases listed below.
struct AskCase {
    Replace operation;
    Answer answer;
};

class AskToSaveTest : public DocumentTest, public ::testing::WithParamInterface<AskCase> {
protected:
    // Replaces the document in the way the case asks for and returns whether the command went
    // through. Open needs its file name queued before the call, while Recent looks up the position
    // of the file, which is 1 here because a.cool was added after it. New ignores the argument.
    bool RunOperation(const QString& other)
    {
        switch (GetParam().operation) {
        case Replace::New: return m_controller.FileNew();
        case Replace::Open: m_prompts.QueueFileName(other); return m_controller.FileOpen();
        case Replace::Recent: return m_controller.OpenRecentFile(m_controller.RecentFiles().indexOf(other));
        }
        return false;
    }
};

TEST_P(AskToSaveTest, AnswerDecidesWhatHappensToTheChanges)
{
    // This text lacks "zebra" too, so once other.cool is open the word can't be found unless the
    // old document is still there.
    Analyse("Another sample. It has other words in it, and none of them is the animal one.");
    const QString other = Path("other.cool");
    ASSERT_TRUE(m_doc.OnSaveDocument(other));
    m_controller.AddToRecentFiles(other);
    const QString path = SavedDocument("a.cool");
    m_controller.AddToRecentFiles(path);
    ChangeDocument();
    // The change is in memory only, so these are the bytes of a.cool without "zebra", to compare
    // with after No and Cancel.
    const std::string before = ReadBytes(path);

    // Queued first, since the question comes up while the operation runs.
    m_prompts.QueueAnswer(GetParam().answer);
    const bool done = RunOperation(other);

    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0], "Save changes to a.cool?");
    WordDataList onDisk;
    // The load must succeed for each answer. This also keeps the byte comparisons below from
    // passing on two failed reads, which would both be empty.
    ASSERT_TRUE(AnalysisFile::Load(path.toStdString(), onDisk).ok());
    switch (GetParam().answer) {
    case Answer::Yes:
        EXPECT_TRUE(done);
        EXPECT_NE(onDisk.Words().Find("zebra"), WordMap::kNone);
        break;
    case Answer::No:
        EXPECT_TRUE(done);
        EXPECT_EQ(ReadBytes(path), before);
        break;
    // This is Cancel: the command reports false and nothing has changed on disk or in memory.
    default:
        EXPECT_FALSE(done);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(m_doc.GetPathName(), path);
        EXPECT_NE(m_doc.List().Words().Find("zebra"), WordMap::kNone);
        // Cancelling an open from the list keeps the entry.
        EXPECT_EQ(m_controller.RecentFiles().size(), 2);
        // Leaves early because the checks after the switch are about a document that has been
        // replaced.
        return;
    }
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.List().Words().Find("zebra"), WordMap::kNone);
    if (GetParam().operation == Replace::New)
        EXPECT_TRUE(m_doc.GetPathName().isEmpty());
    else
        EXPECT_EQ(m_doc.GetPathName(), other);
}

INSTANTIATE_TEST_SUITE_P(Operations, AskToSaveTest,
                         ::testing::Values(AskCase{Replace::New, Answer::Yes}, AskCase{Replace::New, Answer::No},
                                           AskCase{Replace::New, Answer::Cancel}, AskCase{Replace::Open, Answer::Yes},
                                           AskCase{Replace::Open, Answer::No}, AskCase{Replace::Open, Answer::Cancel},
                                           AskCase{Replace::Recent, Answer::Yes}, AskCase{Replace::Recent, Answer::No},
                                           AskCase{Replace::Recent, Answer::Cancel}));

// No answer is queued, and the empty message list shows that the question was never put.
TEST_F(DocumentTest, UnmodifiedDocumentIsReplacedWithoutAQuestion)
{
    SavedDocument("a.cool");
    EXPECT_TRUE(m_controller.FileNew());
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
}

TEST_F(DocumentTest, YesOnAnUntitledDocumentAsksForANameAndCancellingKeepsIt)
{
    Analyse();
    // Only the answer is queued and no file name, so the Save As that Yes leads to on an untitled
    // document is cancelled. That cancel has to stop FileNew as well, or the words would be lost.
    m_prompts.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(m_controller.FileNew()); // Save As cancelled: the document stays
    EXPECT_EQ(m_prompts.m_messages, QStringList{"Save changes to Untitled?"});
    EXPECT_EQ(m_prompts.m_dialogs.size(), 1);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_GT(m_doc.List().GetCount(), 0);
}

// A Yes isn't enough for the document to go: SaveModified returns false when the save fails, so
// the command that called it must leave the document alone.
TEST_F(DocumentTest, YesWhoseSaveFailsKeepsTheDocument)
{
    Analyse();
    m_prompts.QueueAnswer(Answer::Yes);
    m_prompts.QueueFileName(Path("missing/x.cool"));
    EXPECT_FALSE(m_controller.SaveModified());
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_prompts.m_messages.size(), 2); // the question, then the failure
}

// --- the recent-file list ---------------------------------------------------

TEST_F(DocumentTest, RecentFilesKeepFourMostRecentFirst)
{
    // Adding 1 to 5 leaves 5, 4, 3, 2, with 1 pushed out by the limit of four. Adding 3 again
    // moves it to the front instead of listing it twice, which gives 3, 5, 4, 2.
    QSignalSpy changed(&m_controller, &CSingleDocController::recentFilesChanged);
    for (const char* name : {"1.cool", "2.cool", "3.cool", "4.cool", "5.cool", "3.cool"})
        m_controller.AddToRecentFiles(Path(name));
    EXPECT_EQ(m_controller.RecentFiles(),
              (QStringList{Path("3.cool"), Path("5.cool"), Path("4.cool"), Path("2.cool")}));
    // One signal for each of the six calls, the repeated name included.
    EXPECT_EQ(changed.count(), 6);
}

TEST_F(DocumentTest, RecentFilesGoThroughTheProfileStore)
{
    for (const char* name : {"b.cool", "a.cool"})
        m_controller.AddToRecentFiles(Path(name));
    MemoryProfileStore store;
    m_controller.SaveRecentFiles(store);
    // File1 is the top of the list, so a.cool, added last, comes first.
    EXPECT_EQ(store.GetRaw("Recent File List", "File1"), Path("a.cool").toStdString());
    EXPECT_EQ(store.GetRaw("Recent File List", "File2"), Path("b.cool").toStdString());
    EXPECT_TRUE(store.Has("Recent File List", "File3")); // written empty: no stale name survives
    EXPECT_EQ(store.GetRaw("Recent File List", "File3"), "");

    // A second controller with a document of its own starts without recent files, so what it lists
    // can only come from the store.
    CLexivoreDoc other;
    CSingleDocController reader(other, {"RC - Lexivore Files (*.cool)", "cool"}, nullptr);
    reader.LoadRecentFiles(store);
    EXPECT_EQ(reader.RecentFiles(), m_controller.RecentFiles());
}

// File2 is absent and File4 repeats File1. Loading goes on past the gap and keeps the first of the
// two equal names, so two entries remain in their order. The test creates neither file, so entries
// aren't dropped for being missing on disk.
TEST_F(DocumentTest, LoadingSkipsGapsAndRepeats)
{
    MemoryProfileStore store;
    store.SetRaw("Recent File List", "File1", "/x/a.cool");
    store.SetRaw("Recent File List", "File3", "/x/b.cool");
    store.SetRaw("Recent File List", "File4", "/x/a.cool");
    m_controller.LoadRecentFiles(store);
    EXPECT_EQ(m_controller.RecentFiles(), (QStringList{"/x/a.cool", "/x/b.cool"}));
}

TEST_F(DocumentTest, OpeningMovesTheFileToTheTopAndAFailingEntryIsDropped)
{
    const QString a = SavedDocument("a.cool");
    const QString gone = Path("gone.cool");
    // The file exists but can't be read as an analysis, so the entry is dropped because opening
    // failed. Adding a.cool again puts it back on top and leaves this one at index 1.
    WriteBytes(gone, TruncatedAnalysis());
    m_controller.AddToRecentFiles(gone);
    m_controller.AddToRecentFiles(a);

    EXPECT_FALSE(m_controller.OpenRecentFile(1));
    EXPECT_EQ(m_controller.RecentFiles(), QStringList{a});
    EXPECT_FALSE(m_controller.OpenRecentFile(5)); // no such entry: nothing happens

    // SavedDocument puts b.cool on top, so the list is b, a. Opening b keeps that order, and
    // opening index 1, which is a, turns it into a, b.
    const QString b = SavedDocument("b.cool");
    ASSERT_TRUE(m_controller.OpenDocumentFile(b));
    EXPECT_EQ(m_controller.RecentFiles(), (QStringList{b, a}));
    EXPECT_TRUE(m_controller.OpenRecentFile(1));
    EXPECT_EQ(m_controller.RecentFiles(), (QStringList{a, b}));
    EXPECT_EQ(m_doc.GetPathName(), a);
}

} // namespace
