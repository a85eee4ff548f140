/*
 * Offers dictionary translations for words that have none, and keeps them apart from the learner's
 * own. A run picks the words from the grid, sends them to the dictionary lookup and hands what
 * comes back to the edit history; accepting goes through the history as well. When the
 * dictionaries are not open yet, the run ends and starts again from their callback. Exports and
 * the message after a save only read the document's suggestions.
 */
#include "ui/SuggestionCommands.h"

#include "core/WordDataList.h"
#include "messages/DictionaryMessages.h"
#include "settings/AppSettings.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CWordGridCtrl.h"
#include "ui/DictionaryLookup.h"
#include "ui/VocabularyCommands.h"
#include "ui/WordEditHistory.h"
#include "vocab/VocabularyStore.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <unordered_set>

SuggestionCommands::SuggestionCommands(CLexivoreDoc& document, AppSettings& settings, WordEditHistory& history,
                                       VocabularyCommands& vocabulary, DictionaryLookup& lookup,
                                       std::function<CWordGridCtrl*()> grid, QWidget* window, QObject* parent)
    : QObject(parent), m_document(document), m_settings(settings), m_history(history), m_vocabulary(vocabulary),
      m_lookup(lookup), m_grid(std::move(grid)), m_window(window)
{
    m_suggest = new QAction(tr("Suggest &Translations"), this);
    m_suggest->setObjectName(QStringLiteral("actionSuggestTranslations"));
    m_suggest->setStatusTip(
        tr("Fill the empty translations of the ticked words, or of all, from the installed dictionaries"));
    connect(m_suggest, &QAction::triggered, this, &SuggestionCommands::SuggestTranslations);

    // Ctrl+Return: Return alone commits a translation being typed and moves
    // down, so the same key with Ctrl takes what the cell shows.
    m_accept = new QAction(tr("Accept Su&ggested Translation"), this);
    m_accept->setObjectName(QStringLiteral("actionAcceptSuggestion"));
    m_accept->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_accept->setStatusTip(tr("Make the suggested translation of the highlighted words your own"));
    connect(m_accept, &QAction::triggered, this, &SuggestionCommands::AcceptSelected);
    // A shortcut works only for an action that belongs to a widget, so the window gets this one;
    // otherwise Ctrl+Return would depend on a menu holding the action.
    if (m_window)
        m_window->addAction(m_accept);

    connect(&m_document, &CLexivoreDoc::documentSaved, this, &SuggestionCommands::OnDocumentSaved);
}

// Filters in two passes: first by what the grid shows, which needs no store, then by what the
// vocabulary holds for the words left. A store that is missing or cannot be read only skips the
// second pass.
std::vector<std::string> SuggestionCommands::WordsToSuggest() const
{
    std::vector<std::string> words;
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return words;
    const WordRows& rows = grid->Rows();
    bool ticked = false;
    for (int row = 1; row < rows.GetRowCount() && !ticked; ++row)
        ticked = rows.GetCheck(row);
    // Word rows count from 1. Ticks narrow the run even when they leave nothing: with rows 2 and 4
    // ticked and both translated, the result is empty and the other rows are not tried.
    for (int row = 1; row < rows.GetRowCount(); ++row)
        if ((!ticked || rows.GetCheck(row)) && rows.GetTranslation(row).empty() &&
            !m_document.Suggestions().Find(rows.GetWord(row)))
            words.push_back(rows.GetWord(row));

    // A translation the vocabulary holds is the learner's, from another
    // document, even where this one's cell was cleared.
    const std::string language = m_vocabulary.LanguageCode();
    if (words.empty() || !m_vocabulary.HasStore() || language.empty())
        return words;
    std::vector<StoredWord> stored;
    // The loop below pairs words[i] with stored[i], so an answer of another length is not used.
    if (!m_vocabulary.Store().Lookup(language, words, stored).ok() || stored.size() != words.size())
        return words;
    std::vector<std::string> left;
    left.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        if (stored[i].translation.empty())
            left.push_back(std::move(words[i]));
    return left;
}

std::size_t SuggestionCommands::SuggestTranslations()
{
    if (!m_lookup.IsReady()) {
        // The dictionaries are read on a thread of their own the first
        // time; the suggestions follow as soon as they are open.
        emit statusMessage(tr("Opening the dictionaries; the suggestions follow in a moment"));
        // The flag keeps a second click during the wait from asking again; it is cleared before
        // the run restarts. The callback can come after this object is gone, hence the QPointer.
        if (!m_waitingForDictionaries) {
            m_waitingForDictionaries = true;
            m_lookup.Prepare([commands = QPointer<SuggestionCommands>(this)] {
                if (commands) {
                    commands->m_waitingForDictionaries = false;
                    commands->SuggestTranslations();
                }
            });
        }
        return 0;
    }
    const std::vector<std::string> words = WordsToSuggest();
    if (words.empty()) {
        emit statusMessage(tr("Every word has a translation or a suggestion already."));
        return 0;
    }
    LookupResult last;
    std::vector<TranslationSuggestions::Entry> suggestions;
    {
        // A whole book's words take a moment once the dictionaries are open
        // (under a second for the 12,689 words of the King James Bible).
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        suggestions = m_lookup.Suggest(words, last);
        QApplication::restoreOverrideCursor();
    }
    if (last.kind == LookupResult::Kind::NoDictionary) {
        // An empty package name means there is none to recommend for the pair, and the general
        // message is shown.
        const QString package = DictionaryLookup::FreeDictPackage(last.from, last.to);
        emit statusMessage(package.isEmpty()
                               ? QString::fromStdString(DictionaryMessages::NoDictionary(last))
                               : tr("No dictionary from %1 to %2 is installed; try: sudo apt install %3")
                                     .arg(QString::fromStdString(last.from), QString::fromStdString(last.to), package));
        return 0;
    }
    // Counted before the move, which leaves the vector without a dependable size.
    const std::size_t count = suggestions.size();
    m_history.SuggestTranslations(std::move(suggestions));
    emit statusMessage(tr("Suggested translations for %1 of %2 words").arg(count).arg(words.size()));
    return count;
}

std::size_t SuggestionCommands::AcceptSelected()
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return 0;
    std::vector<std::string> words;
    for (const int row : grid->SelectedRows())
        words.push_back(grid->Rows().GetWord(row));
    // With nothing highlighted, the row of the current cell is taken; a current row of 0 or less
    // means there is none.
    if (words.empty() && grid->CurrentRow() > 0)
        words.push_back(grid->Rows().GetWord(grid->CurrentRow()));
    return m_history.AcceptSuggestions(words);
}

const WordRows& SuggestionCommands::RowsForExport(const WordRows& rows)
{
    const TranslationSuggestions& suggestions = m_document.Suggestions();
    if (!m_settings.IsFlagSet(AppSettings::kFlagIncludeSuggestions) || suggestions.IsEmpty())
        return rows;
    // The copy lives in a member because a reference to it is returned; its content holds until
    // the next call that builds one. The grid's rows keep their empty cells.
    m_exportRows = rows;
    for (int row = 1; row < m_exportRows.GetRowCount(); ++row)
        if (m_exportRows.GetTranslation(row).empty())
            if (const TranslationSuggestions::Suggestion* suggestion = suggestions.Find(m_exportRows.GetWord(row)))
                m_exportRows.SetTranslation(row, suggestion->text);
    return m_exportRows;
}

void SuggestionCommands::OnDocumentSaved()
{
    // Suggestions whose word has since got a translation or left the list are not counted, so the
    // number can be smaller than that of the suggestions held.
    const std::size_t shown = m_document.Suggestions().CountShown(m_document.List().Words());
    if (shown > 0)
        emit statusMessage(tr("Saved; %1 suggested translations were not saved: they stay in the list until you "
                              "accept them (Ctrl+Return)")
                               .arg(shown));
}
