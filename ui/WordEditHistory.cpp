#include "ui/WordEditHistory.h"

#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CWordGridCtrl.h"
#include "ui/DocumentCommand.h"
#include "ui/VocabularyCommands.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

QString Quoted(const std::string& word)
{
    return QStringLiteral("\u201c%1\u201d").arg(QString::fromStdString(word));
}

// The context of this file's texts in the catalogues.
struct WordEditHistoryText {
    Q_DECLARE_TR_FUNCTIONS(WordEditHistoryText)
};

// Rows of the grid by word, for commands that touch many rows: one pass over
// the rows instead of a search for each word.
class RowFinder {
public:
    RowFinder(const CWordGridCtrl& grid, std::size_t words) : m_grid(grid)
    {
        if (words <= kSearchedWords)
            return;
        const WordRows& rows = grid.Rows();
        m_rows.reserve(static_cast<std::size_t>(rows.GetRowCount()));
        for (int row = 1; row < rows.GetRowCount(); ++row)
            m_rows.emplace(rows.GetWord(row), row);
        m_indexed = true;
    }
    int Find(const std::string& word) const
    {
        if (!m_indexed)
            return m_grid.Rows().FindWord(word);
        const auto it = m_rows.find(word);
        return it == m_rows.end() ? -1 : it->second;
    }

private:
    static constexpr std::size_t kSearchedWords = 16;
    const CWordGridCtrl& m_grid;
    absl::flat_hash_map<std::string_view, int> m_rows;
    bool m_indexed = false;
};

// What every command of the history has: the document and the grid.
class WordCommand : public DocumentCommand {
public:
    WordCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid, bool changesDocument)
        : DocumentCommand(changesDocument), m_document(document), m_grid(grid)
    {
    }

protected:
    CLexivoreDoc& m_document;
    const std::function<CWordGridCtrl*()>& m_grid;
};

class TranslationCommand : public WordCommand {
public:
    TranslationCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid,
                       VocabularyCommands* vocabulary, std::string word, std::string before, std::string after)
        : WordCommand(document, grid, true), m_vocabulary(vocabulary), m_word(std::move(word)),
          m_before(std::move(before)), m_after(std::move(after))
    {
        setText(WordEditHistoryText::tr("Translation of %1").arg(Quoted(m_word)));
        // A cleared translation stays in the store (other documents may want
        // it), so only a translation typed changes the store.
        if (m_vocabulary && !m_after.empty())
            m_held = m_vocabulary->Hold({m_word});
    }
    void redo() override
    {
        Apply(m_after);
        if (m_held)
            m_vocabulary->LearnTranslations(m_held->language, {{m_word, m_after}});
    }
    void undo() override
    {
        Apply(m_before);
        if (m_held)
            m_vocabulary->RestoreTranslations(*m_held);
    }

private:
    void Apply(const std::string& translation)
    {
        m_document.List().SetTranslation(m_word, translation);
        // The grid's cell follows the list; an undo or a redo also goes back
        // to the row it is about.
        CWordGridCtrl* grid = m_grid();
        if (grid && m_applied)
            if (const int row = grid->Rows().FindWord(m_word); row > 0)
                grid->GoToRow(row);
        m_applied = true;
    }

    VocabularyCommands* m_vocabulary;
    std::string m_word;
    std::string m_before;
    std::string m_after;
    std::optional<VocabularyCommands::HeldWords> m_held;
    bool m_applied = false;
};

// Translations filled in from the vocabulary: the store has them already, so
// only the document changes, and an undo empties the cells again.
class FillCommand : public WordCommand {
public:
    FillCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid,
                std::vector<std::pair<std::string, std::string>> fills)
        : WordCommand(document, grid, true), m_fills(std::move(fills))
    {
        setText(
            m_fills.size() == 1
                ? WordEditHistoryText::tr("Translation of %1 from the vocabulary").arg(Quoted(m_fills.front().first))
                : WordEditHistoryText::tr("%1 translations from the vocabulary").arg(m_fills.size()));
    }
    void redo() override { m_document.List().SetTranslations(m_fills); }
    void undo() override
    {
        std::vector<std::pair<std::string, std::string>> empty;
        empty.reserve(m_fills.size());
        for (const auto& fill : m_fills)
            empty.emplace_back(fill.first, std::string());
        m_document.List().SetTranslations(empty);
    }

private:
    std::vector<std::pair<std::string, std::string>> m_fills;
};

// Suggestions shown beside the list: neither the saved document nor the
// vocabulary holds them, so the step leaves the modified mark alone.
class SuggestionCommand : public WordCommand {
public:
    SuggestionCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid,
                      std::vector<TranslationSuggestions::Entry> suggestions)
        : WordCommand(document, grid, false), m_suggestions(std::move(suggestions))
    {
        setText(m_suggestions.size() == 1
                    ? WordEditHistoryText::tr("Suggested translation of %1").arg(Quoted(m_suggestions.front().first))
                    : WordEditHistoryText::tr("%1 suggested translations").arg(m_suggestions.size()));
    }
    void redo() override { m_document.AddSuggestions(m_suggestions); }
    void undo() override { m_document.RemoveSuggestions(m_suggestions); }

private:
    std::vector<TranslationSuggestions::Entry> m_suggestions;
};

// A status given in the vocabulary; the store's own statuses of the words
// before it are what an undo writes back.
class MarkCommand : public WordCommand {
public:
    MarkCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid, VocabularyCommands& vocabulary,
                WordStatus status, VocabularyCommands::HeldWords held, const QString& text)
        : WordCommand(document, grid, false), m_vocabulary(vocabulary), m_status(status), m_held(std::move(held))
    {
        setText(text);
    }
    // The first redo is the change itself, made before the command was
    // pushed so that a refused change leaves no step behind.
    void redo() override
    {
        if (m_applied)
            m_vocabulary.WriteStatus(m_held.language, m_held.words, m_status);
        m_applied = true;
    }
    void undo() override { m_vocabulary.RestoreStatuses(m_held); }

private:
    VocabularyCommands& m_vocabulary;
    WordStatus m_status;
    VocabularyCommands::HeldWords m_held;
    bool m_applied = false;
};

class TickCommand : public WordCommand {
public:
    TickCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid,
                std::vector<std::pair<std::string, bool>> ticks, const QString& text)
        : WordCommand(document, grid, false), m_ticks(std::move(ticks))
    {
        setText(text);
    }
    void redo() override { Apply(false); }
    void undo() override { Apply(true); }

private:
    void Apply(bool back)
    {
        CWordGridCtrl* grid = m_grid();
        if (!grid)
            return;
        const RowFinder rows(*grid, m_ticks.size());
        for (const auto& [word, checked] : m_ticks)
            if (const int row = rows.Find(word); row > 0)
                grid->SetCheck(row, back ? !checked : checked);
    }

    // Only words whose mark really changes; back means the opposite mark.
    std::vector<std::pair<std::string, bool>> m_ticks;
};

class DeletionCommand : public WordCommand {
public:
    DeletionCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid, std::vector<std::string> words)
        : WordCommand(document, grid, true), m_words(std::move(words))
    {
        const WordMap& map = m_document.List().Words();
        std::erase_if(m_words, [&](const std::string& word) { return map.Find(word) == WordMap::kNone; });
        if (m_words.size() == 1)
            setText(WordEditHistoryText::tr("Deletion of %1").arg(Quoted(m_words.front())));
        else
            setText(WordEditHistoryText::tr("Deletion of %1 words").arg(m_words.size()));
    }
    bool IsEmpty() const { return m_words.empty(); }

    void redo() override
    {
        // The ticks go with the rows; an undo puts them back too.
        m_ticked.clear();
        if (CWordGridCtrl* grid = m_grid()) {
            const RowFinder rows(*grid, m_words.size());
            for (const std::string& word : m_words)
                if (const int row = rows.Find(word); row > 0 && grid->GetCheck(row))
                    m_ticked.push_back(word);
        }
        m_removed = m_document.List().Remove(m_words);
    }

    void undo() override
    {
        m_document.List().Restore(m_removed);
        if (CWordGridCtrl* grid = m_grid()) {
            const RowFinder rows(*grid, m_ticked.size());
            for (const std::string& word : m_ticked)
                if (const int row = rows.Find(word); row > 0)
                    grid->SetCheck(row, true);
        }
    }

private:
    std::vector<std::string> m_words;
    std::vector<std::string> m_ticked;
    std::vector<WordDataList::RemovedWord> m_removed; // by place
};

} // namespace

WordEditHistory::WordEditHistory(CLexivoreDoc& document, std::function<CWordGridCtrl*()> grid, QObject* parent)
    : QObject(parent), m_document(document), m_grid(std::move(grid))
{
}

WordEditHistory::~WordEditHistory()
{
    // The commands reach this history's grid and vocabulary, which go with
    // it; a document that outlives the view keeps no step it cannot do.
    m_document.ForgetHistory();
}

QUndoStack& WordEditHistory::Stack() const
{
    return m_document.UndoStack();
}

void WordEditHistory::ChangeTranslation(const std::string& word, std::string translation)
{
    Unicode::Normalize(translation);
    const WordMap& words = m_document.List().Words();
    const WordMap::Id entry = words.Find(word);
    if (entry == WordMap::kNone || words.Translation(entry) == translation)
        return;
    m_document.Push(new TranslationCommand(m_document, m_grid, m_vocabulary, word,
                                           std::string(words.Translation(entry)), std::move(translation)));
}

void WordEditHistory::DeleteWords(const std::vector<std::string>& words)
{
    auto command = std::make_unique<DeletionCommand>(m_document, m_grid, words);
    if (command->IsEmpty())
        return;
    m_document.Push(command.release());
}

void WordEditHistory::SetTicks(std::vector<std::pair<std::string, bool>> ticks, const QString& text)
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return;
    // Only the marks that change: an undo must not clear a mark that was
    // there before.
    const RowFinder rows(*grid, ticks.size());
    std::erase_if(ticks, [&](const std::pair<std::string, bool>& tick) {
        const int row = rows.Find(tick.first);
        return row < 1 || grid->GetCheck(row) == tick.second;
    });
    if (ticks.empty())
        return;
    m_document.Push(new TickCommand(m_document, m_grid, std::move(ticks), text));
}

void WordEditHistory::FillTranslations(std::vector<std::pair<std::string, std::string>> fills)
{
    if (fills.empty())
        return;
    m_document.Push(new FillCommand(m_document, m_grid, std::move(fills)));
}

void WordEditHistory::SuggestTranslations(std::vector<TranslationSuggestions::Entry> suggestions)
{
    if (suggestions.empty())
        return;
    m_document.Push(new SuggestionCommand(m_document, m_grid, std::move(suggestions)));
}

std::size_t WordEditHistory::AcceptSuggestions(const std::vector<std::string>& words)
{
    const WordMap& map = m_document.List().Words();
    std::vector<std::pair<std::string, std::string>> taken;
    for (const std::string& word : words) {
        const TranslationSuggestions::Suggestion* suggestion = m_document.Suggestions().Find(word);
        if (const WordMap::Id id = map.Find(word); suggestion && id != WordMap::kNone && map.Translation(id).empty())
            taken.emplace_back(word, suggestion->text);
    }
    if (taken.empty())
        return 0;
    // Each is a translation typed, as far as the vocabulary and an undo go;
    // taken together they are one step.
    QUndoStack& stack = Stack();
    if (taken.size() > 1)
        stack.beginMacro(WordEditHistoryText::tr("%1 suggested translations taken").arg(taken.size()));
    for (auto& [word, text] : taken)
        ChangeTranslation(word, std::move(text));
    if (taken.size() > 1)
        stack.endMacro();
    return taken.size();
}

bool WordEditHistory::MarkWords(WordStatus status, const std::vector<std::string>& words)
{
    if (!m_vocabulary || words.empty())
        return false;
    std::optional<VocabularyCommands::HeldWords> held = m_vocabulary->Hold(words);
    if (!held || !m_vocabulary->WriteStatus(held->language, held->words, status))
        return false;
    const QString text = words.size() == 1 ? WordEditHistoryText::tr("Status of %1").arg(Quoted(words.front()))
                                           : WordEditHistoryText::tr("Status of %1 words").arg(words.size());
    m_document.Push(new MarkCommand(m_document, m_grid, *m_vocabulary, status, std::move(*held), text));
    return true;
}

void WordEditHistory::Reset()
{
    m_document.ForgetHistory();
}
