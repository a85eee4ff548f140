// The learner's vocabulary in the analysis view, driven as the learner would:
// the status column and its filter, the status commands from the keyboard,
// the context menu and on ticked rows, translations carried from one
// document to the next, the coverage in the statistics band, and a
// vocabulary file that is damaged, newer or shared with another program.
// Every test has a vocabulary file of its own in a temporary folder, read
// back through a store of its own as the command line would.
#include "VocabularyViewFixture.h"
#include "core/GridColumn.h"
#include "core/ProgressSink.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "persist/AnalysisFile.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "tests/ui/WordDetailsAnswer.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CWordGridCtrl.h"
#include "ui/VocabularyCommands.h"
#include "ui/WordGridModel.h"
#include "vocab/VocabularyStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The view's settings hold the source language as a number, while calls to the store name it by
// code ("en", "es"). A test that needs another language sets the number before the text is pasted,
// so that the words are looked up under it.
constexpr int kEnglish = 0;
constexpr int kSpanish = 2;

// Gives the whole file as one string, or an empty string when it cannot be opened. Callers take
// empty as "not installed" and skip the test instead of failing it.
std::string FortuneText(const char* name)
{
    QFile file(QStringLiteral("/usr/share/games/fortunes/es/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// Compares files by content: equal digests before and after a step mean no byte changed. A file
// that cannot be opened gives an empty array, not the digest of empty content, so a file that
// vanishes in between is noticed too.
QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class VocabularyViewTest : public VocabularyViewFixture {
protected:
    VocabularyCommands& Vocabulary() const { return m_view->Vocabulary(); }
    // The name must be that of a line edit in the view: findChild gives null for an unknown one,
    // and the text is read from the result directly.
    QString Field(const char* name) const { return m_view->findChild<QLineEdit*>(name)->text(); }
};

// --- the status column ---------------------------------------------------------

TEST_F(VocabularyViewTest, AfterAnAnalysisTheWordsTheStoreKnowsArriveMarked)
{
    // Seeded before the text is pasted, so the marks can only come from the store and not from a
    // command given in the grid.
    Seed({"fox", "quick"}, WordStatus::Known);
    Seed({"dog"}, WordStatus::Learning);
    Seed({"The"}, WordStatus::Ignored); // stored in another case: one word
    Show();
    Paste(kFoxText);

    EXPECT_EQ(StatusCell("fox"), "known");
    EXPECT_EQ(StatusCell("quick"), "known");
    EXPECT_EQ(StatusCell("dog"), "learning");
    EXPECT_EQ(StatusCell("the"), "ignored");
    // "lazy" was never seeded: a word the store does not hold reads "new". An empty cell means
    // something else, that there is no usable vocabulary at all.
    EXPECT_EQ(StatusCell("lazy"), "new");
    // The store's own spelling does not replace the document's.
    EXPECT_EQ(Grid().Model()->headerData(COL_STATUS, Qt::Horizontal).toString(), "status");
    // Statuses are no part of the document: it saves as it would without.
    EXPECT_EQ(m_document.List().Words().Get("fox")->translation, "");
}

TEST_F(VocabularyViewTest, TheStatusColumnSortsTheWordsStillToLearnFirst)
{
    Seed({"fox", "the"}, WordStatus::Known);
    Seed({"dog"}, WordStatus::Learning);
    Seed({"nobody"}, WordStatus::Ignored);
    Show();
    Paste(kFoxText);

    const QRect header = Grid().horizontalHeader()->geometry();
    // A point 5 pixels inside the left edge of the status section, so the click lands on this
    // header whatever the widths of the columns before it.
    const int x = Grid().horizontalHeader()->sectionViewportPosition(COL_STATUS) + 5;
    QTest::mouseClick(Grid().horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(x, header.height() / 2));
    EXPECT_EQ(Grid().Rows().GetSortColumn(), COL_STATUS);
    std::vector<QString> order;
    // The grid counts its words from row 1, the model from row 0, hence row - 1.
    for (int row = 1; row < Grid().GetRowCount(); ++row)
        order.push_back(Grid().Model()->data(Grid().Model()->index(row - 1, COL_STATUS)).toString());
    ASSERT_FALSE(order.empty());
    // Sorted as plain ascending text, "ignored" would come first and "new" last, so the two ends
    // tell the order by rank from an alphabetical one.
    EXPECT_EQ(order.front(), "new");
    EXPECT_EQ(order.back(), "ignored");
    // Compares labels by their place in the rank list. A label missing from the list ranks -1 and
    // could only pass at the very front, which the check on the first entry has already ruled out.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [](const QString& a, const QString& b) {
        const QStringList rank = {"new", "learning", "known", "ignored"};
        return rank.indexOf(a) < rank.indexOf(b);
    }));

    // A status given while sorted by status moves the row at once, into the
    // ignored words at the end.
    ClickWord("lazy");
    Press(Qt::Key_I);
    const int lazy = Row("lazy");
    // Word rows run from 1 to GetRowCount() - 1. With 12 words the count is 13, Nobody stands in
    // row 12 and lazy in row 11, and 13 - 11 = 2.
    EXPECT_EQ(Grid().GetRowCount() - lazy, 2) << "lazy, then Nobody";
    EXPECT_EQ(StatusCell("Nobody"), "ignored");
}

// --- the commands --------------------------------------------------------------

struct KeyCase {
    // Becomes the end of the generated test's name, so it must be unique among the cases and hold
    // only letters, digits and underscores.
    const char* name;
    Qt::Key key;
    WordStatus status;
    // The text expected in the status cell, written out here so that a changed label fails the
    // test.
    const char* label;
};

// Adds the parameter to the view fixture, so each case starts with a vocabulary and a view of its
// own.
class StatusKeyTest : public VocabularyViewTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(StatusKeyTest, TheShortcutMarksTheHighlightedRowInTheStore)
{
    const KeyCase& c = GetParam();
    // The word starts with a status other than the one the key gives. For Ctrl+R, which sets New,
    // it starts as Known; otherwise that case would pass even if the key did nothing.
    Seed({"fox"}, c.status == WordStatus::New ? WordStatus::Known : WordStatus::New);
    Show();
    Paste(kFoxText);
    // Cleared after the paste, so that the check at the end speaks of the status command alone.
    m_document.SetModifiedFlag(false);
    ClickWord("fox");
    Press(c.key);

    EXPECT_EQ(StatusCell("fox"), c.label);
    EXPECT_EQ(Stored("fox").status, c.status);
    // Holds for Ctrl+R as well: setting a word back to new keeps its entry in the store instead of
    // removing it.
    EXPECT_TRUE(Stored("fox").found);
    // The neighbours are untouched, and the document is not modified.
    EXPECT_EQ(StatusCell("dog"), "new");
    // The cell reads "new" although the store has no entry: showing a word does not record it.
    EXPECT_FALSE(Stored("dog").found);
    EXPECT_FALSE(m_document.IsModified());
}

// The last argument names each case, as in
// Keys/StatusKeyTest.TheShortcutMarksTheHighlightedRowInTheStore/CtrlL, so a single key can be run
// with a filter.
INSTANTIATE_TEST_SUITE_P(Keys, StatusKeyTest,
                         ::testing::Values(KeyCase{"CtrlK", Qt::Key_K, WordStatus::Known, "known"},
                                           KeyCase{"CtrlL", Qt::Key_L, WordStatus::Learning, "learning"},
                                           KeyCase{"CtrlI", Qt::Key_I, WordStatus::Ignored, "ignored"},
                                           KeyCase{"CtrlR", Qt::Key_R, WordStatus::New, "new"}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(VocabularyViewTest, AHighlightedTickedRowTakesEveryTickedRowAlong)
{
    Show();
    Paste(kFoxText);
    for (const char* word : {"quick", "brown", "sun"})
        ClickTick(word);
    ASSERT_TRUE(Grid().GetCheck(Row("brown")));

    // An unticked row alone: only it.
    ClickWord("lazy");
    // Three other rows are ticked at this moment. The highlighted row's own tick decides the reach
    // of the command, not whether ticks exist elsewhere.
    Press(Qt::Key_L);
    EXPECT_EQ(StatusCell("lazy"), "learning");
    EXPECT_EQ(StatusCell("quick"), "new");

    // A ticked row: all the ticked ones.
    ClickWord("brown");
    Press(Qt::Key_K);
    for (const char* word : {"quick", "brown", "sun"}) {
        EXPECT_EQ(StatusCell(word), "known") << word;
        EXPECT_EQ(Stored(word).status, WordStatus::Known) << word;
    }
    // Not ticked, so the command given on "brown" passed it by and it keeps its earlier status.
    EXPECT_EQ(StatusCell("lazy"), "learning");
    // The ticks stay for whatever comes next.
    EXPECT_TRUE(Grid().GetCheck(Row("sun")));
}

TEST_F(VocabularyViewTest, TheContextMenuGivesTheRowUnderThePointerItsStatus)
{
    Show();
    Paste(kFoxText);
    const int row = Row("dog");
    const QPoint local = CellCentre(row, COL_WORD);
    QString chosen;
    // exec() runs the popup's own loop: pick the entry as the learner would.
    QTimer::singleShot(0, [&chosen] {
        // Runs inside the menu's loop, while the sendEvent below is still waiting for the menu to
        // close. That is why the timer has to be started before the event is sent.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open, chosen stays empty and the check after the event fails, instead of a
        // null pointer being used here.
        if (!popup)
            return;
        // The entry is matched by its full text, with the ampersand that marks its access key.
        for (QAction* action : popup->actions())
            if (action->text() == "&Ignore") {
                chosen = action->text();
                popup->setActiveAction(action);
                QTest::keyClick(popup, Qt::Key_Return);
                return;
            }
        // Reached when no entry matched. Without closing the menu, its loop would go on and the
        // test would hang instead of failing on the empty chosen.
        popup->close();
    });
    // No ClickWord comes first, so the row can only be found from the position the event carries.
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, Grid().viewport()->mapToGlobal(local));
    QApplication::sendEvent(Grid().viewport(), &event);
    EXPECT_EQ(chosen, "&Ignore");
    EXPECT_EQ(StatusCell("dog"), "ignored");
    EXPECT_EQ(Stored("dog").status, WordStatus::Ignored);
}

TEST_F(VocabularyViewTest, WithNothingChosenTheCommandSaysWhatToDo)
{
    Show();
    Paste(kFoxText);
    // Takes away the highlight; no row is ticked either, so the command has no word to work on.
    Grid().SelectRow(-1);
    Grid().setFocus();
    // Created after the paste, so messages from the analysis are not counted and exactly one is
    // expected below.
    QSignalSpy said(m_view.get(), &CLexivoreView::statusMessage);
    Press(Qt::Key_K);
    EXPECT_FALSE(Stored("fox").found);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << "a hint on the status bar, not a box";
    ASSERT_EQ(said.count(), 1);
    EXPECT_TRUE(said.first().first().toString().contains("tick")) << said.first().first().toString().toStdString();
}

// --- the filter ----------------------------------------------------------------

TEST_F(VocabularyViewTest, HideKnownIsOneClickAndLeavesTheDocumentWhole)
{
    Seed({"the", "fox"}, WordStatus::Known);
    // The filter hides ignored words as well as known ones, so three of the four seeded words go
    // and only the one being learned stays.
    Seed({"nobody"}, WordStatus::Ignored);
    Seed({"dog"}, WordStatus::Learning);
    Show();
    Paste(kFoxText);
    const std::size_t words = m_document.List().GetCount();
    ClickTick("lazy");

    auto* box = m_view->findChild<QCheckBox*>("hideKnownBox");
    ASSERT_NE(box, nullptr);
    // Clicks 8 pixels from the left, on the box itself: a check box does not react in the empty
    // space to the right of its label, where the middle of a wide one may lie.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    EXPECT_EQ(Row("the"), -1);
    EXPECT_EQ(Row("fox"), -1);
    EXPECT_EQ(Row("nobody"), -1);
    EXPECT_GT(Row("dog"), 0) << "a word being learned stays";
    // One row of the count is not a word, and three words are hidden. With 12 words, 9 word rows
    // remain and GetRowCount() is 10.
    EXPECT_EQ(Grid().GetRowCount() - 1, static_cast<int>(words) - 3);
    // The exports read these rows; the document keeps every word.
    EXPECT_EQ(m_document.List().GetCount(), words);
    EXPECT_TRUE(Grid().GetCheck(Row("lazy")));
    // The box, the menu action and the saved setting stand for one state, so a click on the box
    // must reach the other two.
    EXPECT_TRUE(Vocabulary().HideUnderstoodAction()->isChecked());
    EXPECT_TRUE(m_settings.m_hideUnderstood);

    // A word marked known while hidden goes at once; the next row is
    // highlighted, so the learner can go on from the keyboard.
    ClickWord("dog");
    // Remembers the row number, not the word: when "dog" leaves, the rows below move up, and the
    // same number then belongs to the word that followed it.
    const int place = Grid().GetSelectedRow();
    Press(Qt::Key_K);
    EXPECT_EQ(Row("dog"), -1);
    EXPECT_EQ(Grid().GetSelectedRow(), place);

    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    // All words are back, including "dog", which was marked while the filter was on.
    EXPECT_EQ(Grid().GetRowCount() - 1, static_cast<int>(words));
    EXPECT_TRUE(Grid().GetCheck(Row("lazy"))) << "the ticks of the shown rows survive";
    EXPECT_EQ(StatusCell("dog"), "known");
}

TEST_F(VocabularyViewTest, CtrlHHidesAndShowsAsTheBoxDoes)
{
    Seed({"the"}, WordStatus::Known);
    Show();
    Paste(kFoxText);
    Grid().setFocus();
    Press(Qt::Key_H);
    // The box is checked along with the rows, since a shortcut that only filtered would leave the
    // box showing the wrong state.
    EXPECT_TRUE(m_view->findChild<QCheckBox*>("hideKnownBox")->isChecked());
    EXPECT_EQ(Row("the"), -1);
    Press(Qt::Key_H);
    EXPECT_FALSE(m_view->findChild<QCheckBox*>("hideKnownBox")->isChecked());
    EXPECT_GT(Row("the"), 0);
}

// --- translations --------------------------------------------------------------

TEST_F(VocabularyViewTest, ATranslationTypedInOneDocumentFillsTheNextOneButNeverReplacesItsOwn)
{
    Show();
    Paste(kFoxText);
    // Answers are queued before the call that asks for them, one for each EditWordDetails.
    QueueWordDetailsAnswer(m_prompts, QStringLiteral("volpe"), false, true, std::nullopt);
    m_view->EditWordDetails(Row("fox"));
    QueueWordDetailsAnswer(m_prompts, QStringLiteral("cane"), false, true, std::nullopt);
    m_view->EditWordDetails(Row("dog"));
    EXPECT_EQ(Stored("fox").translation, "volpe");
    EXPECT_EQ(Stored("dog").translation, "cane");

    // The next document: a saved one with a translation of its own for
    // "dog", and none for "fox".
    WordDataList other;
    // Built without the view, in the order the list needs: the text, its sentences, then the
    // words. The translations come last because they belong to words already extracted.
    other.Sample().m_text = "A dog and a fox met a cat. The cat ran. The dog barked at the fox and the cat.";
    other.Sample().SplitIntoSentences();
    NullProgress progress;
    other.ExtractWords(progress);
    // Differs from the "cane" stored for the same word, so the checks can tell whose translation
    // won.
    other.SetTranslation("dog", "cagnolino");
    other.SetTranslation("cat", "gatto");
    const QString path = m_dir.filePath("other.cool");
    ASSERT_TRUE(AnalysisFile::Save(path.toStdString(), other).ok());

    ASSERT_TRUE(m_document.OnOpenDocument(path));
    // The three words cover three cases: "fox" has none in the file and is filled from the store,
    // "dog" has its own and keeps it, and "cat" brings the store one it lacked.
    EXPECT_EQ(m_document.List().Words().Get("fox")->translation, "volpe");
    EXPECT_EQ(m_document.List().Words().Get("dog")->translation, "cagnolino");
    EXPECT_EQ(Grid().Rows().GetTranslation(Row("fox")), "volpe");
    // Filling in changes the document; the store learns what it brought.
    EXPECT_TRUE(m_document.IsModified());
    // The disagreement stays on both sides: the document says "cagnolino" and the store still says
    // "cane". The store takes a translation from an opened document only where it has none.
    EXPECT_EQ(Stored("dog").translation, "cane");
    EXPECT_EQ(Stored("cat").translation, "gatto");
}

// --- coverage ------------------------------------------------------------------

TEST_F(VocabularyViewTest, TheBandShowsTheCoverageAnIndependentCountGives)
{
    const std::string text = FortuneText("amistad.fortunes");
    if (text.empty())
        GTEST_SKIP() << "fortunes-es is not installed";
    // Set before the paste, so that the words are looked up and later marked as Spanish.
    m_settings.m_langFrom = kSpanish;
    Show();
    Paste(text);
    // Makes sure the fifty marked words are only a part of the text, so the coverage is a real
    // fraction.
    ASSERT_GT(m_document.List().GetCount(), 200u);

    const std::vector<std::string> marked = MarkMostFrequentKnown(50);
    const std::set<std::string> known(marked.begin(), marked.end());

    std::int64_t running = 0;
    std::int64_t covered = 0;
    for (const WordEntry entry : m_document.List().Words()) {
        // Adds up occurrences, not distinct words: a word met 30 times weighs 30 in the total, and
        // in the covered part too if it is known.
        running += entry.count;
        if (known.count(std::string(entry.word)))
            covered += entry.count;
    }
    ASSERT_GT(running, 0);
    // One decimal, cut rather than rounded.
    const long long tenths = covered * 1000 / running;
    // With 437 of 980 occurrences covered, 437000 / 980 is 445 in whole numbers, which gives "44.5
    // %"; rounding would have given 44.6.
    const QString expected = QStringLiteral("%1.%2 %").arg(tenths / 10).arg(tenths % 10);
    EXPECT_EQ(Field("knownWordsEdit"), "50");
    EXPECT_EQ(Field("coveredEdit"), expected);
    EXPECT_EQ(Vocabulary().CurrentCoverage().knownWords, 50u);
    EXPECT_EQ(Vocabulary().CurrentCoverage().distinctWords, m_document.List().GetCount());
    EXPECT_TRUE(m_view->findChild<QLineEdit*>("coveredEdit")->toolTip().contains("50 of"));

    // Without a vocabulary for the language the band says nothing.
    m_settings.m_langFrom = kEnglish;
    // The setting was changed directly and not through the language list, so the view has to be
    // told to look the words up again.
    Vocabulary().ApplyToDocument();
    // Zero, not a dash: the vocabulary is open but holds no English word of this text.
    EXPECT_EQ(Field("knownWordsEdit"), "0");
}

// The learner's week in the program: text A, fifty words marked and ten
// translated; text B arrives with them marked and translated.
TEST_F(VocabularyViewTest, WordsLearnedInOneTextArriveMarkedAndTranslatedInTheNext)
{
    const std::string a = FortuneText("amistad.fortunes");
    const std::string b = FortuneText("arte.fortunes");
    if (a.empty() || b.empty())
        GTEST_SKIP() << "fortunes-es is not installed";
    m_settings.m_langFrom = kSpanish;
    Show();
    Paste(a);
    const std::vector<std::string> marked = MarkMostFrequentKnown(50);
    std::map<std::string, std::string> translated;
    for (int i = 0; i < 10; ++i) {
        const std::string word = marked[static_cast<std::size_t>(i)];
        translated[word] = "t-" + word;
        // Each translation contains its own word, so one that landed on the wrong row would show
        // up below.
        QueueWordDetailsAnswer(m_prompts, QString::fromStdString("t-" + word), false, true, std::nullopt);
        m_view->EditWordDetails(Row(word));
    }

    // Starts an empty document, so whatever text B shows as known or translated must have come
    // through the store.
    ASSERT_TRUE(m_document.OnNewDocument());
    Paste(b);
    int shared = 0;
    for (const std::string& word : marked) {
        // Row gives -1 for a word the grid does not have, and word rows start at 1: this word does
        // not occur in text B.
        if (Row(word) < 1)
            continue;
        ++shared;
        EXPECT_EQ(StatusCell(word), "known") << word;
        if (translated.count(word)) {
            EXPECT_EQ(Grid().Rows().GetTranslation(Row(word)), translated[word]) << word;
        }
    }
    // Keeps the loop from passing on nothing: at least 26 of the 50 marked words must have been
    // checked.
    EXPECT_GT(shared, 25) << "the two texts share their most frequent words";
}

// --- the vocabulary file -------------------------------------------------------

TEST_F(VocabularyViewTest, ADamagedVocabularyIsReportedLeftAloneAndTheProgramWorksWithout)
{
    {
        // The inner scope closes the file, and so writes it out, before its digest is taken.
        QFile file(m_storePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text and the zero byte form the 16-byte opening of an SQLite file, so it passes for
        // a database until the filler after it is read. The zero is appended separately because a
        // QByteArray made from a literal ends at the first one.
        file.write(QByteArray("SQLite format 3").append('\0').append(QByteArray(4000, '\x5A')));
    }
    const QByteArray before = Digest(m_storePath);
    Show();
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].contains(m_storePath)) << m_prompts.m_messages[0].toStdString();
    EXPECT_TRUE(m_prompts.m_messages[0].contains("left as it is"));

    Paste(kFoxText);
    EXPECT_GT(m_document.List().GetCount(), 10u);
    EXPECT_EQ(StatusCell("fox"), "");
    // A dash instead of a number: without a vocabulary the count is unknown, which is not the same
    // as zero.
    EXPECT_EQ(Field("knownWordsEdit"), QString::fromUtf8("\u2013"));
    ClickWord("fox");
    // The command has no vocabulary to write to. It must leave the cell, the file and the number
    // of messages as they are.
    Press(Qt::Key_K);
    EXPECT_EQ(StatusCell("fox"), "");
    EXPECT_EQ(Digest(m_storePath), before);
    EXPECT_EQ(m_prompts.m_messages.size(), 1) << "told once";
}

TEST_F(VocabularyViewTest, ANewerVocabularyIsShownButNeverWritten)
{
    // Creates a sound vocabulary first; only its version number is then raised, so its contents
    // stay readable.
    Seed({"fox"}, WordStatus::Known);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_storePath.toUtf8().constData(), &db), SQLITE_OK);
        // Leaving write-ahead logging brings everything into the main file, so the digest covers
        // the whole vocabulary and no log beside it can hold a change.
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA user_version = 99", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Taken after the version is raised and before the program opens the file, so any write by the
    // program would show.
    const QByteArray before = Digest(m_storePath);
    Show();
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].contains("newer version")) << m_prompts.m_messages[0].toStdString();

    Paste(kFoxText);
    EXPECT_EQ(StatusCell("fox"), "known");
    ClickWord("dog");
    Press(Qt::Key_K);
    // The refused change must not show in the grid either, or the learner would take it for saved.
    EXPECT_EQ(StatusCell("dog"), "new");
    // The first message came with opening the file, the second with the attempt to change it.
    ASSERT_EQ(m_prompts.m_messages.size(), 2);
    EXPECT_TRUE(m_prompts.m_messages[1].contains("cannot be changed")) << m_prompts.m_messages[1].toStdString();
    EXPECT_EQ(Digest(m_storePath), before);
}

TEST_F(VocabularyViewTest, TheProgramAndTheCommandLineShareTheVocabularyAndLoseNothing)
{
    Show();
    Paste(kFoxText);
    // A second store on the same file, kept open while the view's own is in use, so the writes
    // below alternate between two connections.
    std::unique_ptr<VocabularyStore> cli = OtherProgram();

    ClickWord("fox");
    Press(Qt::Key_K);
    // Falls between two changes made in the program. Each side writes other words, so a side that
    // wrote back an old copy of the whole vocabulary would lose one of the entries checked below.
    ASSERT_TRUE(cli->Mark("en", std::vector<std::string>{"sun", "dog"}, WordStatus::Learning).ok());
    ClickWord("lazy");
    Press(Qt::Key_I);
    ASSERT_TRUE(cli->SetTranslation("en", "brown", "marrone").ok());
    QueueWordDetailsAnswer(m_prompts, QStringLiteral("salta"), false, true, std::nullopt);
    m_view->EditWordDetails(Row("jumps"));

    EXPECT_EQ(Stored("fox").status, WordStatus::Known);
    EXPECT_EQ(Stored("sun").status, WordStatus::Learning);
    EXPECT_EQ(Stored("dog").status, WordStatus::Learning);
    EXPECT_EQ(Stored("lazy").status, WordStatus::Ignored);
    EXPECT_EQ(Stored("brown").translation, "marrone");
    EXPECT_EQ(Stored("jumps").translation, "salta");
    // The program learns the other program's changes when it reads the
    // document's words again.
    Vocabulary().ApplyToDocument();
    m_view->RefreshGrid();
    EXPECT_EQ(StatusCell("dog"), "learning");
    // "brown" had no translation in the document, so the stored one may fill it in.
    EXPECT_EQ(Grid().Rows().GetTranslation(Row("brown")), "marrone");
}

TEST_F(VocabularyViewTest, StatusesLeaveTheSavedDocumentAsItIsAndSavingRecordsIt)
{
    Show();
    Paste(kFoxText);
    const QString first = m_dir.filePath("first.cool");
    ASSERT_TRUE(m_document.OnSaveDocument(first));
    // The reference for the second save, taken before any status or filter is set.
    const QByteArray saved = Digest(first);

    ClickWord("fox");
    Press(Qt::Key_K);
    Press(Qt::Key_H);
    EXPECT_FALSE(m_document.IsModified());
    const QString second = m_dir.filePath("second.cool");
    ASSERT_TRUE(m_document.OnSaveDocument(second));
    // Byte for byte the same, so the saved file cannot depend on its own name or the time of
    // saving either.
    EXPECT_EQ(Digest(second), saved) << "the status and the filter are not in the file";

    std::vector<std::pair<std::string, std::int64_t>> seen;
    ASSERT_TRUE(OtherProgram()->Sightings("en", "dog", seen).ok());
    // Each save is recorded under the path saved to, so two saves to different paths give two
    // entries. An entry pairs the path with how often the word occurs there.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, first.toStdString());
    EXPECT_EQ(seen[0].second, m_document.List().Words().Get("dog")->count);
}

TEST_F(VocabularyViewTest, TheFromLanguageDecidesWhichWordsAreKnown)
{
    // One word with a different status in each language, so the cell shows which language was
    // asked.
    Seed({"fox"}, WordStatus::Known, "en");
    Seed({"fox"}, WordStatus::Ignored, "es");
    Show();
    Paste(kFoxText);
    EXPECT_EQ(StatusCell("fox"), "known");
    auto* from = m_view->findChild<QComboBox*>("fromList");
    ASSERT_NE(from, nullptr);
    // The text must match the list entry exactly; findText gives -1 otherwise, no language would
    // be selected, and the check below would fail.
    from->setCurrentIndex(from->findText(QString::fromUtf8("Spanish \u2014 Espa\u00f1ol")));
    // Nothing is refreshed by hand here: choosing the language must itself look the words up
    // again.
    EXPECT_EQ(StatusCell("fox"), "ignored");
    EXPECT_EQ(StatusCell("dog"), "new");
}

TEST_F(VocabularyViewTest, AnotherVocabularyFileCanBeChosenAndTheSettingFollows)
{
    Seed({"fox"}, WordStatus::Known);
    Show();
    Paste(kFoxText);
    // The folder "other" has not been created by this test, so choosing the file has to make the
    // folder as well.
    const QString other = m_dir.filePath("other/words.sqlite");
    // The name is queued first because the action asks for it while trigger() runs.
    m_prompts.QueueFileName(other);
    Vocabulary().ChooseStoreAction()->trigger();
    EXPECT_EQ(m_settings.m_vocabularyStore, other.toStdString());
    EXPECT_TRUE(QFile::exists(other));
    // The words were looked up again in the new, empty vocabulary; "fox" is known only in the
    // first one.
    EXPECT_EQ(StatusCell("fox"), "new");

    // A file that is no vocabulary is refused; the one in use stays.
    const QString text = m_dir.filePath("notes.txt");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
    }
    m_prompts.QueueFileName(text);
    Vocabulary().ChooseStoreAction()->trigger();
    // The refused file must not reach the setting, or the next start would try to open it.
    EXPECT_EQ(m_settings.m_vocabularyStore, other.toStdString());
    ASSERT_FALSE(m_prompts.m_messages.isEmpty());
    EXPECT_TRUE(m_prompts.m_messages.last().contains("not a Lexivore vocabulary"))
        << m_prompts.m_messages.last().toStdString();
    // Marks a word after the refusal, to show that the vocabulary still in use takes changes and
    // not only that its name is kept.
    ClickWord("dog");
    Press(Qt::Key_K);
    std::vector<StoredWord> found;
    // Opens the chosen file by its path, so the check does not depend on which vocabulary the view
    // believes it is using.
    VocabularyStore check;
    ASSERT_TRUE(check.Open(other.toStdString()).ok());
    ASSERT_TRUE(check.Lookup("en", std::vector<std::string>{"dog"}, found).ok());
    EXPECT_EQ(found.front().status, WordStatus::Known);
}

} // namespace
