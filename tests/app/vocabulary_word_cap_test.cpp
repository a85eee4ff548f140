// A text can hold a "word" far longer than any a learner marks: a run of
// thousands of letters, a line of a table with no spaces. The vocabulary
// never keeps one; a mark or a translation on ticked rows that include it
// goes through for the others, and the status bar says what was left out.
// The vocabulary is read back by the real lexivore-cli, which refuses such
// a word itself.
#include "../cli/CliProcess.h"
#include "AppFixture.h"
#include "core/WordDataList.h"
#include "settings/AppSettings.h"
#include "settings/ProductIdentity.h"
#include "ui/CWordGridCtrl.h"
#include "ui/DocumentLanguage.h"
#include "ui/StatusLabels.h"
#include "vocab/WordListText.h"

#include <QApplication>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

class VocabularyWordCapTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_storePath = Path("vocabulary.sqlite");
        m_store->WriteString(kVersionString, "vocabulary store", m_storePath.toStdString());
        ASSERT_TRUE(Start());
        Frame().resize(1100, 760);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    CWordGridCtrl& Grid() { return *View().Grid(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The learner arrives on the word's row.
    void GoTo(const std::string& word)
    {
        const int row = Grid().Rows().FindWord(word);
        ASSERT_GT(row, 0) << word.substr(0, 20);
        Grid().setFocus(Qt::TabFocusReason);
        Grid().GoToRow(row);
    }
    std::optional<WordStatus> StatusOf(const std::string& word)
    {
        const int row = Grid().Rows().FindWord(word);
        return row > 0 ? StatusLabels::FromRowStatus(Grid().Rows().GetStatus(row)) : std::nullopt;
    }
    QString StatusBar() { return Frame().statusBar()->currentMessage(); }
    CliRun Cli(QStringList arguments)
    {
        arguments << QStringLiteral("--store") << m_storePath;
        return RunCli(arguments);
    }

    QString m_storePath;
};

TEST_F(VocabularyWordCapTest, AWordTooLongToKeepIsLeftOutAndTheRestGoesThrough)
{
    const std::string tooLong(WordListText::kMaxWordLength + 44, 'q');
    const std::string atCap(WordListText::kMaxWordLength, 'z');
    Paste(SampleText(6) + QString::fromStdString(" " + tooLong + " and " + atCap + " end."));
    ASSERT_GT(Grid().Rows().FindWord(tooLong), 0) << "the analysis keeps the long word";
    ASSERT_EQ(View().TextLanguage().Current().code, "en");

    // Ticked with Space, with two ordinary words and one at the cap: Ctrl+K
    // marks those three.
    for (const std::string& word : {std::string("fox"), tooLong, atCap, std::string("lazy")}) {
        GoTo(word);
        Press(Qt::Key_Space);
    }
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(StatusOf("fox"), WordStatus::Known);
    EXPECT_EQ(StatusOf("lazy"), WordStatus::Known);
    EXPECT_EQ(StatusOf(atCap), WordStatus::Known);
    EXPECT_EQ(StatusOf(tooLong), WordStatus::New);
    EXPECT_EQ(StatusBar(), "3 words are now known; 1 word too long to keep in the vocabulary was left out");
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();

    // The long word alone: nothing to mark, and the status bar says why.
    GoTo(tooLong);
    Press(Qt::Key_Space); // untick, so the highlighted row alone is the target
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(StatusOf(tooLong), WordStatus::New);
    EXPECT_EQ(StatusBar(), "1 word too long to keep in the vocabulary was left out");

    // A translation typed for it stays in the document only.
    GoTo(tooLong);
    Press(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("nonsense"));
    Press(Qt::Key_Return);
    EXPECT_EQ(std::string(Doc().List().Words().Get(tooLong)->translation), "nonsense");
    EXPECT_EQ(StatusBar(), "1 word too long to keep in the vocabulary was left out");

    // Saved, the document's words are recorded, all but that one.
    ASSERT_TRUE(SaveAs(Path("long.cool")));
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    const CliRun listed =
        Cli({QStringLiteral("known"), QStringLiteral("list"), QStringLiteral("--lang"), QStringLiteral("en")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find("fox\tknown"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find(atCap + "\tknown"), std::string::npos);
    EXPECT_NE(listed.out.find("dog\tnew"), std::string::npos) << "recorded as seen";
    EXPECT_EQ(listed.out.find("qqqq"), std::string::npos) << "never stored";
    EXPECT_EQ(listed.out.find("nonsense"), std::string::npos);

    // The command line refuses it with its own message, and stores nothing.
    const CliRun added = Cli({QStringLiteral("known"), QStringLiteral("add"), QStringLiteral("--lang"),
                              QStringLiteral("en"), QString::fromStdString(tooLong), QStringLiteral("owl")});
    EXPECT_NE(added.exitCode, 0);
    EXPECT_NE(added.err.find("longer than 256 characters"), std::string::npos) << added.err;
    const CliRun after =
        Cli({QStringLiteral("known"), QStringLiteral("list"), QStringLiteral("--lang"), QStringLiteral("en")});
    EXPECT_EQ(after.out.find("owl"), std::string::npos);
}

} // namespace
