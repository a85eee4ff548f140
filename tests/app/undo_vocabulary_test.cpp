// Undo and redo reach the learner's vocabulary: the whole program driven by
// real keys, and the vocabulary read afterwards by the real command line,
// which knows nothing of the program's own view of it.
#include "AppFixture.h"
#include "core/WordDataList.h"
#include "settings/AppSettings.h"
#include "settings/ProductIdentity.h"
#include "ui/CWordGridCtrl.h"
#include "ui/VocabularyCommands.h"
#include "ui/WordEditHistory.h"
#include "vocab/VocabularyStore.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Eighteen different words when case is ignored, enough for the row check in SetUp. The words the
// tests work on (fox, dog, cat, bird, river) each occur twice, so one row stands for several
// places in the text.
const char* kText = "The fox saw the dog. The cat and the bird sat by the river. A fox is quick, a dog is not. "
                    "The bird sang to the cat, and the river ran on.";

// What `lexivore-cli known list` says of each word: status and translation.
struct Listed {
    std::string status;
    std::string translation;
    // Lets a test compare status and translation in one go, as in Listed{"new", "gatto"}. Tests
    // that care about only one of them compare that field.
    bool operator==(const Listed&) const = default;
};

class UndoVocabularyTest : public AppFixture {
protected:
    // Seeds the vocabulary file first, then starts the program on it, pastes the text and saves.
    // The order matters: the seeded words must be there when the paste looks them up, and the save
    // gives every test an unmodified document to measure against.
    void SetUp() override
    {
        AppFixture::SetUp();
        m_storePath = Path("vocabulary.sqlite");
        // What the learner knew before this text: the fox was being learned,
        // and "dog" was translated in another document.
        VocabularyStore store;
        ASSERT_TRUE(store.Open(m_storePath.toStdString()).ok());
        // A status other than new, so that undoing a later mark has something to return to:
        // "learning", not an unmarked word.
        ASSERT_TRUE(store.Mark("en", std::vector<std::string>{"fox"}, WordStatus::Learning).ok());
        ASSERT_TRUE(store.SetTranslation("en", "dog", "cane").ok());
        // The test's own handle is closed before the program is started on the same file.
        store.Close();
        StartWith(m_storePath);
        Paste(QString::fromLatin1(kText));
        ASSERT_GT(Grid().GetRowCount(), 10);
        ASSERT_EQ(TranslationOf("dog"), "cane") << "filled in from the vocabulary";
        ASSERT_TRUE(SaveAs(Path("river.cool")));
        ASSERT_FALSE(Doc().IsModified());
    }

    // The path goes into the profile before Start, so m_store must already point at the profile
    // store of the current m_app. The arguments are handed to Start; the reopening test passes a
    // document path there. It returns void because the ASSERT macros need that.
    void StartWith(const QString& store, const QStringList& arguments = {})
    {
        m_store->WriteString(kVersionString, "vocabulary store", store.toStdString());
        ASSERT_TRUE(Start(arguments));
        Frame().resize(1200, 800);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    CWordGridCtrl& Grid() { return *View().Grid(); }
    // Looked up anew at each call, because keys move the focus between the grid, the find box and
    // a cell editor. The frame stands in when no widget has the focus.
    QWidget* Focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : &Frame(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focus(), key, modifiers);
    }
    // Sends one character at a time and asks for the focus before each, so that a character which
    // moves the focus does not leave the rest going to the old widget.
    void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClicks(Focus(), QString(c));
    }
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    // Ctrl+F, the whole word, Down: the grid has the focus on its row.
    void GoToWord(const QString& word)
    {
        Press(Qt::Key_F, Qt::ControlModifier);
        Type(word);
        Press(Qt::Key_Down);
        ASSERT_EQ(Focus(), &Grid());
        ASSERT_EQ(Grid().Rows().GetWord(Grid().CurrentRow()), word.toStdString());
    }
    // Counts as one undo step, however many characters are typed. The tests rely on this when they
    // count their undos.
    void Translate(const QString& word, const QString& translation)
    {
        GoToWord(word);
        // F2 opens the cell with its text selected: typing replaces it.
        Press(Qt::Key_F2);
        Type(translation);
        Press(Qt::Key_Return);
    }
    // Reads the document's own word list, where Stored reads the vocabulary file. The two can
    // rightly differ after an undo. "<gone>" tells a deleted word from one that has an empty
    // translation.
    std::string TranslationOf(const std::string& word)
    {
        const std::optional<WordEntry> entry = Doc().List().Words().Get(word);
        return entry ? std::string(entry->translation) : "<gone>";
    }
    bool Ticked(const std::string& word) { return Grid().GetCheck(Grid().Rows().FindWord(word)); }

    // The vocabulary as the command line lists it.
    std::map<std::string, Listed> Vocabulary() const
    {
        // A separate process reads the store file, usually while the program is still running, so
        // it sees what has been written there and not what the program holds in memory.
        QProcess cli;
        cli.start(QStringLiteral(LEXIVORE_CLI_PATH),
                  {QStringLiteral("known"), QStringLiteral("list"), QStringLiteral("--lang"), QStringLiteral("en"),
                   QStringLiteral("--store"), m_storePath});
        // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal
        // macros.
        EXPECT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        std::map<std::string, Listed> words;
        std::istringstream lines(cli.readAllStandardOutput().toStdString());
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string word;
            Listed listed;
            // Fields are split at tabs: "cat", tab, "new", tab, "gatto" becomes words["cat"] =
            // {"new", "gatto"}. The last field takes the rest of the line, and stays empty if
            // there is nothing left.
            std::getline(fields, word, '\t');
            std::getline(fields, listed.status, '\t');
            std::getline(fields, listed.translation);
            words[word] = listed;
        }
        return words;
    }
    Listed Stored(const std::string& word) const
    {
        const auto words = Vocabulary();
        const auto found = words.find(word);
        return found == words.end() ? Listed{"<none>", ""} : found->second;
    }

    // Used for the seeding, the program and the command line alike, so all three work on the same
    // file.
    QString m_storePath;
};

TEST_F(UndoVocabularyTest, UndoTakesTranslationsAndAMarkOutOfTheVocabulary)
{
    Translate("cat", "gatto");
    Translate("dog", "perro");
    Translate("bird", "uccello");
    GoToWord("fox");
    Press(Qt::Key_K, Qt::ControlModifier);
    // A translation alone puts the word in the vocabulary with status "new"; only a mark changes
    // the status.
    ASSERT_EQ(Stored("cat"), (Listed{"new", "gatto"}));
    ASSERT_EQ(Stored("dog"), (Listed{"new", "perro"}));
    ASSERT_EQ(Stored("fox").status, "known");

    // Ctrl+Z after Ctrl+K undoes the mark, then the translations.
    Undo();
    // The mark was the last of four steps, so one undo takes back only that. The word returns to
    // its seeded status and is not dropped.
    EXPECT_EQ(Stored("fox").status, "learning");
    EXPECT_EQ(TranslationOf("bird"), "uccello");
    // The remaining three undos run backwards through bird, dog and cat.
    Undo();
    Undo();
    Undo();
    EXPECT_EQ(TranslationOf("cat"), "");
    EXPECT_EQ(TranslationOf("dog"), "cane");
    EXPECT_FALSE(Doc().IsModified()) << "every change was undone";
    // Saving, closing and destroying the program come before the next listing, which therefore
    // also shows whether any of them wrote an undone change back.
    ASSERT_TRUE(Frame().Controller().FileSave());
    Frame().close();
    m_app.reset();

    const auto words = Vocabulary();
    EXPECT_EQ(words.at("fox"), (Listed{"learning", ""}));
    EXPECT_EQ(words.at("dog"), (Listed{"new", "cane"})) << "the translation it had before";
    // Either outcome will do: the word is absent, or it is listed without a translation.
    for (const char* word : {"cat", "bird"})
        EXPECT_TRUE(!words.contains(word) || words.at(word).translation.empty()) << word;

    // Reopened, the document is as saved, and nothing in it is modified.
    auto store = std::make_unique<MemoryProfileStore>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. The new profile
    // starts blank, so StartWith has to write the store path into it again.
    m_store = store.get();
    m_app = std::make_unique<CLexivoreApp>(std::move(store));
    StartWith(m_storePath, {Path("river.cool")});
    // The document named on the command line may not be loaded when Start returns, so this waits
    // up to five seconds for its words.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Doc().List().GetCount() > 0; }, 5000));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(TranslationOf("cat"), "");
    EXPECT_EQ(TranslationOf("dog"), "cane");
}

TEST_F(UndoVocabularyTest, RedoPutsThemBackInTheVocabulary)
{
    Translate("cat", "gatto");
    Translate("dog", "perro");
    Translate("bird", "uccello");
    GoToWord("fox");
    Press(Qt::Key_K, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i)
        Undo();
    // Makes sure all four steps are really undone; otherwise the checks after the redo could pass
    // on values that never left.
    ASSERT_FALSE(Doc().IsModified());
    for (int i = 0; i < 4; ++i)
        Redo();
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(TranslationOf("dog"), "perro");
    const auto words = Vocabulary();
    EXPECT_EQ(words.at("cat"), (Listed{"new", "gatto"}));
    EXPECT_EQ(words.at("dog"), (Listed{"new", "perro"}));
    EXPECT_EQ(words.at("bird"), (Listed{"new", "uccello"}));
    EXPECT_EQ(words.at("fox").status, "known");
}

// Every other change a learner makes to a word is one step back and forth.
class UndoVocabularySteps;
// The functions take the fixture as an argument because the cases are built when the suite is
// instantiated, before a fixture object exists. The change must push exactly one undo step;
// preparation may push several or none.
struct StepCase {
    const char* name;
    // What comes before the change, as steps of its own.
    std::function<void(UndoVocabularySteps&)> prepare;
    std::function<void(UndoVocabularySteps&)> change;
    // Holds after the change (done) or after its undo (!done).
    std::function<void(UndoVocabularySteps&, bool done)> check;
    // False for ticks and marks, which can be undone but leave the document's modified flag alone.
    bool changesDocument;
};

// The using declarations and accessors make protected members public, since the lambdas in the
// cases are not members of the fixture.
class UndoVocabularySteps : public UndoVocabularyTest, public testing::WithParamInterface<StepCase> {
public:
    using UndoVocabularyTest::GoToWord;
    using UndoVocabularyTest::Press;
    using UndoVocabularyTest::Stored;
    using UndoVocabularyTest::Ticked;
    using UndoVocabularyTest::Translate;
    using UndoVocabularyTest::TranslationOf;
    ScriptedPromptService& Prompts() { return m_prompts; }
    CLexivoreView& TheView() { return View(); }
    CLexivoreDoc& TheDoc() { return Doc(); }
};

TEST_P(UndoVocabularySteps, IsOneStepBackAndForth)
{
    // An empty std::function tests as false, so a case may give nullptr here.
    if (GetParam().prepare)
        GetParam().prepare(*this);
    const bool modifiedBefore = Doc().IsModified();
    // Counted after the preparation, so that its steps are left out: two ticks beforehand do not
    // disturb the "+ 1" below.
    const int steps = View().History().Stack().count();
    GetParam().change(*this);
    EXPECT_EQ(View().History().Stack().count(), steps + 1);
    GetParam().check(*this, true);
    EXPECT_EQ(Doc().IsModified(), modifiedBefore || GetParam().changesDocument);
    Undo();
    GetParam().check(*this, false);
    EXPECT_EQ(Doc().IsModified(), modifiedBefore);
    Redo();
    GetParam().check(*this, true);
    EXPECT_EQ(Doc().IsModified(), modifiedBefore || GetParam().changesDocument);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoVocabularySteps,
    testing::Values(StepCase{"ClearingATranslation", nullptr,
                             [](UndoVocabularySteps& t) {
                                 t.GoToWord("dog");
                                 t.Press(Qt::Key_F2);
                                 // With the cell open and its text selected, Delete clears the
                                 // text. In the Deletion case the same key is pressed on the row
                                 // itself and removes the word.
                                 t.Press(Qt::Key_Delete);
                                 t.Press(Qt::Key_Return);
                             },
                             [](UndoVocabularySteps& t, bool done) {
                                 EXPECT_EQ(t.TranslationOf("dog"), done ? "" : "cane");
                                 // A translation taken out of one document stays for the others.
                                 EXPECT_EQ(t.Stored("dog").translation, "cane");
                             },
                             true},
                    StepCase{"Deletion", nullptr,
                             [](UndoVocabularySteps& t) {
                                 t.GoToWord("river");
                                 // Queued before the key press, because the question is asked
                                 // while the key is being handled.
                                 t.Prompts().QueueAnswer(PromptService::Answer::Yes);
                                 t.Press(Qt::Key_Delete);
                             },
                             [](UndoVocabularySteps& t, bool done) {
                                 EXPECT_EQ(t.TranslationOf("river"), done ? "<gone>" : "");
                                 EXPECT_EQ(t.TheView().Grid()->Rows().FindWord("river") > 0, !done);
                             },
                             true},
                    StepCase{"Tick", nullptr,
                             [](UndoVocabularySteps& t) {
                                 t.GoToWord("cat");
                                 t.Press(Qt::Key_Space);
                             },
                             [](UndoVocabularySteps& t, bool done) { EXPECT_EQ(t.Ticked("cat"), done); }, false},
                    StepCase{"MarkOnTickedRows",
                             [](UndoVocabularySteps& t) {
                                 // Fox and cat start from different statuses, so a single undo has
                                 // to give each row its own one back.
                                 t.GoToWord("fox");
                                 t.Press(Qt::Key_Space);
                                 t.GoToWord("cat");
                                 t.Press(Qt::Key_Space);
                             },
                             [](UndoVocabularySteps& t) { t.Press(Qt::Key_I, Qt::ControlModifier); },
                             [](UndoVocabularySteps& t, bool done) {
                                 EXPECT_EQ(t.Stored("fox").status, done ? "ignored" : "learning");
                                 EXPECT_EQ(t.Stored("cat").status, done ? "ignored" : "new");
                             },
                             false},
                    StepCase{"MarkWithKnownWordsHidden",
                             [](UndoVocabularySteps& t) { t.Press(Qt::Key_H, Qt::ControlModifier); },
                             [](UndoVocabularySteps& t) {
                                 t.GoToWord("cat");
                                 t.Press(Qt::Key_K, Qt::ControlModifier);
                             },
                             [](UndoVocabularySteps& t, bool done) {
                                 EXPECT_EQ(t.Stored("cat").status, done ? "known" : "new");
                                 // The row leaves the list and comes back with the undo.
                                 EXPECT_EQ(t.TheView().Grid()->Rows().FindWord("cat") > 0, !done);
                             },
                             false},
                    StepCase{"FillsFromTheVocabulary",
                             [](UndoVocabularySteps& t) {
                                 // Another document taught the vocabulary a translation.
                                 ASSERT_TRUE(
                                     t.TheView().Vocabulary().Store().SetTranslation("en", "river", "fiume").ok());
                             },
                             // What a change of the From language does.
                             [](UndoVocabularySteps& t) { t.TheView().Vocabulary().ApplyToDocument(); },
                             [](UndoVocabularySteps& t, bool done) {
                                 // The preparation wrote to the store directly, so the document
                                 // stays without "fiume" until the vocabulary is applied. The undo
                                 // empties the document's translation only; the stored one is
                                 // expected in both states.
                                 EXPECT_EQ(t.TranslationOf("river"), done ? "fiume" : "");
                                 EXPECT_EQ(t.Stored("river").translation, "fiume");
                             },
                             true}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

} // namespace
