#pragma once

// The analysis view on a vocabulary file of the test's own, for the tests of
// the vocabulary's windows and commands: the view as the program shows it,
// a second store on the same file to read back what it wrote (as the command
// line would), and the clicks and keys a learner uses.

#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "core/GridColumn.h"
#include "core/ProgressSink.h"
#include "core/WordRows.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CWordGridCtrl.h"
#include "ui/WordGridModel.h"
#include "vocab/VocabularyStore.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class VocabularyViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_storePath = m_dir.filePath("vocabulary.sqlite");
        m_settings.m_vocabularyStore = m_storePath.toStdString();
    }

    // The view as the program shows it, on the vocabulary as it is now.
    void Show()
    {
        m_view = std::make_unique<CLexivoreView>(m_document, m_settings, m_languages, &m_profile);
        m_view->m_progressFactory = [] { return std::make_unique<NullProgress>(); };
        m_view->resize(1200, 700);
        m_document.OnNewDocument();
        m_view->OnInitialUpdate();
        m_view->show();
        m_view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    }

    // A store of the test's own on the same file: what the command line, or
    // another copy of the program, sees and does.
    std::unique_ptr<VocabularyStore> OtherProgram()
    {
        auto store = std::make_unique<VocabularyStore>();
        EXPECT_TRUE(store->Open(m_storePath.toStdString()).ok());
        return store;
    }
    void Seed(const std::vector<std::string>& words, WordStatus status, const char* language = "en")
    {
        EXPECT_TRUE(OtherProgram()->Mark(language, words, status).ok());
    }
    StoredWord Stored(const std::string& word, const char* language = "en")
    {
        std::vector<StoredWord> found;
        EXPECT_TRUE(OtherProgram()->Lookup(language, std::vector<std::string>{word}, found).ok());
        return found.empty() ? StoredWord{} : found.front();
    }

    void Paste(const std::string& text) { m_view->PasteText(QString::fromStdString(text)); }

    CWordGridCtrl& Grid() const { return *m_view->Grid(); }
    int Row(const std::string& word) const { return Grid().Rows().FindWord(word); }
    QString StatusCell(const std::string& word) const
    {
        const int row = Row(word);
        if (row < 1)
            return QStringLiteral("(no row)");
        return Grid().Model()->data(Grid().Model()->index(row - 1, COL_STATUS)).toString();
    }
    QPoint CellCentre(int row, int column) const
    {
        return Grid().visualRect(Grid().Model()->index(row - 1, column)).center();
    }
    // A click on the word's cell highlights its row.
    void ClickWord(const std::string& word)
    {
        const int row = Row(word);
        ASSERT_GT(row, 0) << word;
        Grid().EnsureVisible(row, COL_WORD);
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(row, COL_WORD));
    }
    void ClickTick(const std::string& word)
    {
        const int row = Row(word);
        ASSERT_GT(row, 0) << word;
        // The box sits at the left of its cell.
        const QRect cell = Grid().visualRect(Grid().Model()->index(row - 1, COL_SELECT));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(cell.left() + 10, cell.center().y()));
    }
    void Press(Qt::Key key) { QTest::keyClick(&Grid(), key, Qt::ControlModifier); }
    // The n most frequent words marked known as a learner would: sorted by
    // count, ticked, Ctrl+K on a ticked row. Returns them.
    std::vector<std::string> MarkMostFrequentKnown(int n)
    {
        Grid().HeaderClick(COL_COUNT);
        std::vector<std::string> words;
        for (int row = 1; row <= n && row < Grid().GetRowCount(); ++row) {
            words.push_back(Grid().Rows().GetWord(row));
            Grid().SetCheck(row, true);
        }
        Grid().SelectRow(1);
        Press(Qt::Key_K);
        return words;
    }

    QTemporaryDir m_dir;
    QString m_storePath;
    ScriptedPromptService m_prompts;
    CLexivoreDoc m_document;
    AppSettings m_settings;
    LanguageList m_languages;
    MemoryProfileStore m_profile;
    std::unique_ptr<CLexivoreView> m_view;
};

// Ordinary English sentences; "fox" and "dog" are the most frequent words
// after "the".
inline const char* const kFoxText =
    "The quick brown fox jumps over the lazy dog. The dog sleeps in the sun. A fox is quick and brown! Is the dog "
    "lazy? Nobody knows why the fox jumps over the dog every day.";
