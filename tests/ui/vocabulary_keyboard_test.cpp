// The learner's vocabulary and the keyboard-driven word list together: what
// is typed into the grid reaches the vocabulary, the search box's filter and
// the hide-known filter hold at once, and deletions and their undo keep the
// coverage in step. Real keys and clicks on the real widgets.
#include "VocabularyViewFixture.h"
#include "core/GridColumn.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "ui/CWordGridCtrl.h"
#include "ui/StatusLabels.h"
#include "ui/WordEditHistory.h"
#include "vocab/VocabularyStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class VocabularyKeyboardTest : public VocabularyViewFixture {
protected:
    QWidget* Focus() const { return QApplication::focusWidget() ? QApplication::focusWidget() : m_view.get(); }
    // Key by key to whatever has the focus at each key: the first key typed
    // on a row opens its translation editor, the rest go there.
    void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClicks(Focus(), QString(c));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focus(), key, modifiers);
    }
    QString Field(const char* name) const { return m_view->findChild<QLineEdit*>(name)->text(); }
    std::set<std::string> ShownWords() const
    {
        std::set<std::string> words;
        for (int row = 1; row < Grid().GetRowCount(); ++row)
            words.insert(Grid().Rows().GetWord(row));
        return words;
    }
    // The document's words a filter lets through, counted from the word map
    // itself rather than from the rows.
    template <typename Keep>
    std::set<std::string> WordsWhere(Keep keep) const
    {
        std::set<std::string> words;
        for (const WordEntry entry : m_document.List().Words())
            if (keep(entry))
                words.emplace(entry.word);
        return words;
    }
    QUndoStack& Stack() const { return m_view->History().Stack(); }
};

TEST_F(VocabularyKeyboardTest, ATranslationTypedInTheGridReachesTheVocabularyAndAnUndoTakesItBack)
{
    Show();
    Paste(kFoxText);
    ClickWord("fox");
    Type("volpe");
    Key(Qt::Key_Return);
    ASSERT_EQ(m_document.List().Words().Get("fox")->translation, "volpe");
    EXPECT_EQ(Stored("fox").translation, "volpe");
    // Enter moved down: the next word is typed straight away.
    const std::string next = Grid().Rows().GetWord(Grid().CurrentRow());
    Type("x");
    Key(Qt::Key_Return);
    EXPECT_EQ(Stored(next).translation, "x");

    // Undone, the document and the vocabulary both forget: a mistake typed
    // must not fill in every later text.
    Stack().undo();
    Stack().undo();
    EXPECT_EQ(m_document.List().Words().Get("fox")->translation, "");
    EXPECT_EQ(Stored("fox").translation, "");
    EXPECT_EQ(Stored(next).translation, "");
    Stack().redo();
    EXPECT_EQ(Stored("fox").translation, "volpe");
}

TEST_F(VocabularyKeyboardTest, HideKnownAndTheSearchFilterHoldTogether)
{
    Seed({"fox"}, WordStatus::Known);
    Show();
    Paste(kFoxText);
    ClickWord("dog");
    Type("cane");
    Key(Qt::Key_Return);

    // Ctrl+H, Untranslated and a minimum count of 2, each from the keyboard
    // or by a click.
    Press(Qt::Key_H);
    auto* untranslated = m_view->findChild<QCheckBox*>("untranslatedCheck");
    QTest::mouseClick(untranslated, Qt::LeftButton, Qt::NoModifier, QPoint(8, untranslated->height() / 2));
    ASSERT_TRUE(untranslated->isChecked());
    auto* minimum = m_view->findChild<QSpinBox*>("minimumCountSpin");
    minimum->setFocus();
    Key(Qt::Key_Up);
    ASSERT_EQ(minimum->value(), 2);
    auto expected = [this](bool hideKnown) {
        return WordsWhere([hideKnown](const WordEntry& w) {
            return w.count >= 2 && w.translation.empty() && !(hideKnown && w.word == "fox");
        });
    };
    EXPECT_EQ(ShownWords(), expected(true));
    EXPECT_FALSE(ShownWords().contains("dog")) << "translated";
    EXPECT_FALSE(ShownWords().contains("fox")) << "known";

    // A word marked known from the keyboard leaves at once; the others stay
    // under the count filter.
    ClickWord("quick");
    Press(Qt::Key_K);
    EXPECT_EQ(Row("quick"), -1);
    EXPECT_EQ(ShownWords().size(), expected(true).size() - 1);

    // Shown again, the known words come back, still filtered by count and
    // translation.
    Press(Qt::Key_H);
    EXPECT_TRUE(ShownWords().contains("fox"));
    EXPECT_TRUE(ShownWords().contains("quick"));
    EXPECT_EQ(ShownWords(), expected(false));
    // The index is the word's place in the text, whatever is hidden.
    EXPECT_EQ(Grid().Rows().GetIndex(Row("fox")), 4);
}

TEST_F(VocabularyKeyboardTest, DeletingAKnownWordByKeyChangesTheCoverageAndUndoRestoresItKnown)
{
    Seed({"the", "dog"}, WordStatus::Known);
    Show();
    Paste(kFoxText);
    ASSERT_EQ(Field("knownWordsEdit"), "2");
    const QString coveredBefore = Field("coveredEdit");

    ClickWord("dog");
    m_prompts.QueueAnswer(PromptService::Answer::Yes);
    Key(Qt::Key_Delete);
    ASSERT_EQ(Row("dog"), -1);
    EXPECT_EQ(Field("knownWordsEdit"), "1");
    EXPECT_NE(Field("coveredEdit"), coveredBefore);

    Stack().undo();
    ASSERT_GT(Row("dog"), 0);
    EXPECT_EQ(StatusCell("dog"), StatusLabels::Label(WordStatus::Known));
    EXPECT_EQ(Field("knownWordsEdit"), "2");
    EXPECT_EQ(Field("coveredEdit"), coveredBefore);
    // Deleted words leave the vocabulary as it was.
    EXPECT_EQ(Stored("dog").status, WordStatus::Known);
}

} // namespace
