#include "ui/WordEditHistory.h"

#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CWordGridCtrl.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <memory>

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

// What every command of the history has: the document, the grid, and whether
// it changes what a save writes.
class WordCommand : public QUndoCommand {
public:
    WordCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid, bool changesDocument)
        : m_document(document), m_grid(grid), m_changesDocument(changesDocument)
    {
    }
    bool ChangesDocument() const { return m_changesDocument; }

protected:
    CLexivoreDoc& m_document;
    const std::function<CWordGridCtrl*()>& m_grid;

private:
    bool m_changesDocument;
};

class TranslationCommand : public WordCommand {
public:
    TranslationCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid, std::string word,
                       std::string before, std::string after)
        : WordCommand(document, grid, true), m_word(std::move(word)), m_before(std::move(before)),
          m_after(std::move(after))
    {
        setText(WordEditHistoryText::tr("Translation of %1").arg(Quoted(m_word)));
    }
    void redo() override { Apply(m_after); }
    void undo() override { Apply(m_before); }

private:
    void Apply(const std::string& translation)
    {
        WordMap& words = m_document.m_list.m_words;
        if (const WordMap::Id entry = words.Find(m_word); entry != WordMap::kNone)
            words.SetTranslation(entry, translation);
        CWordGridCtrl* grid = m_grid();
        if (!grid)
            return;
        // The row changes where it stands, so the list does not move under
        // the learner's eyes; an undo goes back to the row it is about.
        if (const int row = grid->Rows().FindWord(m_word); row > 0) {
            grid->SetTranslation(row, translation);
            if (m_applied)
                grid->GoToRow(row);
        }
        m_applied = true;
    }

    std::string m_word;
    std::string m_before;
    std::string m_after;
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
    DeletionCommand(CLexivoreDoc& document, const std::function<CWordGridCtrl*()>& grid, WordEditHistory& history,
                    const std::vector<std::string>& words)
        : WordCommand(document, grid, true), m_history(history)
    {
        // Each word with its entry and its place in the list, so an undo puts
        // it back where it was: the "index" column and the saved order depend
        // on that place.
        absl::flat_hash_map<std::string_view, std::size_t> wanted;
        for (const std::string& word : words)
            wanted.emplace(word, 0);
        CWordGridCtrl* view = m_grid();
        std::size_t place = 0;
        const WordMap& map = m_document.m_list.m_words;
        for (const WordEntry entry : map) {
            if (wanted.contains(entry.word)) {
                const int row = view ? view->Rows().FindWord(std::string(entry.word)) : -1;
                m_removed.push_back({place, map.Copy(entry.id), row > 0 && view->GetCheck(row)});
            }
            ++place;
        }
        if (m_removed.size() == 1)
            setText(WordEditHistoryText::tr("Deletion of %1").arg(Quoted(m_removed.front().entry.m_word)));
        else
            setText(WordEditHistoryText::tr("Deletion of %1 words").arg(m_removed.size()));
    }
    bool IsEmpty() const { return m_removed.empty(); }

    void redo() override
    {
        for (const Removed& removed : m_removed)
            m_document.m_list.RemoveWord(removed.entry.m_word);
        emit m_history.wordsRemovedOrRestored({});
    }

    void undo() override
    {
        WordMap& map = m_document.m_list.m_words;
        // Entries go back at their places: the list is rebuilt in order, the
        // restored entries merged in. Only entries that were last need no
        // rebuild.
        const bool atTheEnd = m_removed.front().place >= map.size();
        std::vector<WordData> kept;
        if (!atTheEnd) {
            kept.reserve(map.size());
            for (const WordEntry entry : map)
                kept.push_back(map.Copy(entry.id));
            map.Clear();
        }
        std::size_t next = 0;
        std::size_t place = 0;
        for (const Removed& removed : m_removed) {
            while (place < removed.place && next < kept.size()) {
                map.Insert(kept[next++]);
                ++place;
            }
            map.Insert(removed.entry);
            ++place;
        }
        while (next < kept.size())
            map.Insert(kept[next++]);

        std::vector<std::string> words;
        for (const Removed& removed : m_removed)
            words.push_back(removed.entry.m_word);
        emit m_history.wordsRemovedOrRestored(words);
        if (CWordGridCtrl* grid = m_grid()) {
            const RowFinder rows(*grid, m_removed.size());
            for (const Removed& removed : m_removed)
                if (const int row = rows.Find(removed.entry.m_word); row > 0 && removed.checked)
                    grid->SetCheck(row, true);
        }
    }

private:
    struct Removed {
        std::size_t place;
        WordData entry;
        bool checked;
    };
    WordEditHistory& m_history;
    std::vector<Removed> m_removed; // by place
};

} // namespace

WordEditHistory::WordEditHistory(CLexivoreDoc& document, std::function<CWordGridCtrl*()> grid, QObject* parent)
    : QObject(parent), m_document(document), m_grid(std::move(grid)), m_stack(new QUndoStack(this))
{
    connect(m_stack, &QUndoStack::indexChanged, this, &WordEditHistory::UpdateModifiedMark);
    connect(m_stack, &QUndoStack::cleanChanged, this, &WordEditHistory::UpdateModifiedMark);
    connect(&m_document, &CDocument::modifiedChanged, this, [this](bool modified) {
        if (m_settingMark)
            return;
        if (modified) {
            // The extraction, or anything else the history did not do.
            m_modifiedOutside = true;
        } else {
            // Saved: this is the state the mark is measured from now.
            m_modifiedOutside = false;
            m_stack->setClean();
        }
    });
}

WordEditHistory::~WordEditHistory() = default;

void WordEditHistory::ChangeTranslation(const std::string& word, std::string translation)
{
    Unicode::Normalize(translation);
    const WordMap& words = m_document.m_list.m_words;
    const WordMap::Id entry = words.Find(word);
    if (entry == WordMap::kNone || words.Translation(entry) == translation)
        return;
    m_stack->push(new TranslationCommand(m_document, m_grid, word, std::string(words.Translation(entry)),
                                         std::move(translation)));
}

void WordEditHistory::DeleteWords(const std::vector<std::string>& words)
{
    auto command = std::make_unique<DeletionCommand>(m_document, m_grid, *this, words);
    if (command->IsEmpty())
        return;
    m_stack->push(command.release());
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
    m_stack->push(new TickCommand(m_document, m_grid, std::move(ticks), text));
}

void WordEditHistory::Reset()
{
    m_stack->clear();
    m_modifiedOutside = m_document.IsModified();
}

bool WordEditHistory::DocumentChangedSinceClean() const
{
    const int clean = m_stack->cleanIndex();
    if (clean < 0)
        return true;
    const int from = std::min(clean, m_stack->index());
    const int to = std::max(clean, m_stack->index());
    for (int i = from; i < to; ++i)
        if (static_cast<const WordCommand*>(m_stack->command(i))->ChangesDocument())
            return true;
    return false;
}

void WordEditHistory::UpdateModifiedMark()
{
    m_settingMark = true;
    m_document.SetModifiedFlag(m_modifiedOutside || DocumentChangedSinceClean());
    m_settingMark = false;
}
