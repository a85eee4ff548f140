/*
 * Carries out the learner's commands on the rows of the word grid: ticking, deleting, translating,
 * showing details and context, copying and finding. The grid is fetched through m_grid whenever it
 * is needed, and without one a command does nothing. Words start at row 1, which leaves 0 free to
 * mean that no row is selected. Ticks, deletions and new translations are not written to the grid
 * here but handed to m_history, by word instead of by row number.
 */
#include "ui/WordCommands.h"

#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "platform/DesktopShell.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CWordContextDlg.h"
#include "ui/CWordDetailsDlg.h"
#include "ui/CWordGridCtrl.h"
#include "ui/SpeechCommands.h"
#include "ui/WordEditHistory.h"
#include "ui/WordPrompts.h"

#include <QStringList>

#include <utility>

WordCommands::WordCommands(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages,
                           QWidget* window, std::function<CWordGridCtrl*()> grid, WordEditHistory& history,
                           QObject* parent)
    : QObject(parent), m_document(document), m_settings(settings), m_languages(languages), m_window(window),
      m_grid(std::move(grid)), m_history(history)
{
}

// Asks mark about each row from startRow to the last and hands the answers to the history in a
// single call, with text as its label. The list is complete before anything changes, so mark sees
// the ticks as they were.
void WordCommands::SetChecks(int startRow, const std::function<bool(int row)>& mark, const QString& text)
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return;
    std::vector<std::pair<std::string, bool>> ticks;
    for (int row = startRow; row < grid->GetRowCount(); ++row)
        ticks.emplace_back(grid->Rows().GetWord(row), mark(row));
    m_history.SetTicks(std::move(ticks), text);
}

void WordCommands::SelectAll()
{
    SetChecks(
        1, [](int) { return true; }, tr("Select All"));
}

void WordCommands::InvertSelection()
{
    // m_grid() needs no check here, as SetChecks calls mark only after it has found a grid. Ticks
    // of on, off, on become off, on, off.
    SetChecks(
        1, [this](int row) { return !m_grid()->GetCheck(row); }, tr("Invert Selection"));
}

void WordCommands::DeselectAll()
{
    SetChecks(
        1, [](int) { return false; }, tr("Deselect All"));
}

void WordCommands::SelectBelow()
{
    // The selected row is included: with a row count of 6 and row 3 selected, rows 3, 4 and 5 are
    // ticked, and the rows above are not in the list at all.
    if (const int selected = SelectedWordRow())
        SetChecks(
            selected, [](int) { return true; }, tr("Select Below"));
}

void WordCommands::TickRows(const std::vector<int>& rows, bool checked)
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return;
    std::vector<std::pair<std::string, bool>> ticks;
    // Row 0 and rows past the end are dropped, so the label below counts only the words that are
    // really passed on.
    for (const int row : rows)
        if (row > 0 && row < grid->GetRowCount())
            ticks.emplace_back(grid->Rows().GetWord(row), checked);
    // Must be built before ticks is moved away, since it needs the word or the count. A single
    // word is named; several are only counted.
    const QString text = ticks.size() == 1 ? (checked ? tr("Tick \u201c%1\u201d") : tr("Untick \u201c%1\u201d"))
                                                 .arg(QString::fromStdString(ticks.front().first))
                                           : (checked ? tr("Tick %1 words") : tr("Untick %1 words")).arg(ticks.size());
    m_history.SetTicks(std::move(ticks), text);
}

// Returns the one row a single-word command acts on, or 0 without a grid or a selection; callers
// use the 0 as false. With rows 2, 5 and 7 selected, a current row of 5 gives 5, while a current
// row of 9 gives 2, if that is the first in the list.
int WordCommands::SelectedWordRow() const
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return 0;
    const std::vector<int> selected = grid->SelectedRows();
    if (selected.empty())
        return 0;
    // The current row when it is one of the selected ones: that is the row
    // the keyboard user sees as "this one".
    const int current = grid->CurrentRow();
    if (std::find(selected.begin(), selected.end(), current) != selected.end())
        return current;
    return selected.front();
}

std::vector<std::string> WordCommands::SelectedWords() const
{
    std::vector<std::string> words;
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return words;
    for (const int row : grid->SelectedRows())
        words.push_back(grid->Rows().GetWord(row));
    return words;
}

// Goes by the ticks, not by the highlighted rows that DeleteSelectedWords takes. The words are
// gathered before the question, which is not asked when there are none.
void WordCommands::DeleteMarkedWords()
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return;
    const WordRows& rows = grid->Rows();
    std::vector<std::string> words;
    for (int row = 1; row < rows.GetRowCount(); ++row)
        if (rows.GetCheck(row))
            words.push_back(rows.GetWord(row));
    if (words.empty() || !ConfirmDeletion(m_window, words))
        return;
    m_history.DeleteWords(words);
}

void WordCommands::DeleteSelectedWords()
{
    // Read before the question: the words asked about are the ones deleted.
    const std::vector<std::string> words = SelectedWords();
    if (words.empty() || !ConfirmDeletion(m_window, words))
        return;
    m_history.DeleteWords(words);
}

void WordCommands::ChangeTranslation(int row, const QString& translation)
{
    CWordGridCtrl* grid = m_grid();
    if (!grid || row < 1 || row >= grid->GetRowCount())
        return;
    // A one-line cell: a pasted line break would be invisible in it.
    QString text = translation;
    // Each character is replaced by itself, so a Windows line break of two characters leaves two
    // spaces.
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_history.ChangeTranslation(grid->Rows().GetWord(row), text.toStdString());
}

void WordCommands::EditSelectedTranslation()
{
    // A row other than 0 proves that there is a grid, so m_grid() is used unchecked.
    if (const int row = SelectedWordRow())
        m_grid()->EditTranslation(row);
}

void WordCommands::EditSelectedWordDetails()
{
    if (const int row = SelectedWordRow())
        EditWordDetails(row);
}

void WordCommands::EditWordDetails(int row)
{
    CWordGridCtrl* grid = m_grid();
    if (!grid || row < 1 || row >= grid->GetRowCount())
        return;
    const WordRows& rows = grid->Rows();
    CWordDetailsDlg::Input input;
    input.word = rows.GetWord(row);
    input.translation = rows.GetTranslation(row);
    input.count = rows.GetCount(row);
    input.runningWords = m_document.List().GetTotal();
    input.language = &m_languages.GetLanguage(m_settings.m_langFrom);
    input.sentence = SpeechCommands::FirstSentence(m_document.List(), input.word);
    // Declared outside the condition because input.entries points into it, so it has to live until
    // the dialog has returned.
    std::optional<LookupResult> entries;
    if (m_lookup && (entries = m_lookup(input.word)))
        input.entries = &*entries;

    // The dialog can open the context page through this function, which passes neither entries nor
    // a handler for a clicked sense, unlike ShowWordContext.
    const CWordDetailsDlg::Result result = CWordDetailsDlg::EditWordDetails(
        input,
        [this](const std::string& word) {
            CWordContextDlg::RunForWord(m_settings, m_languages, m_document.List(), word, m_window);
        },
        m_window);

    // The result is applied to the word read before the dialog opened, so the row number is not
    // needed again.
    switch (result.action) {
    case CWordDetailsDlg::Action::Unchanged: break;
    case CWordDetailsDlg::Action::Delete: m_history.DeleteWords({input.word}); break;
    case CWordDetailsDlg::Action::ChangeTranslation: m_history.ChangeTranslation(input.word, result.translation); break;
    }
}

void WordCommands::ShowWordContext()
{
    const int row = SelectedWordRow();
    if (row == 0)
        return;
    // An own copy, which the handler below refers to while the page is open and changes
    // translations under this word.
    const std::string word = m_grid()->Rows().GetWord(row);
    // A sense clicked on the page is an edit of its own, undone as any.
    std::optional<LookupResult> entries;
    if (m_lookup)
        entries = m_lookup(word);
    CWordContextDlg::RunForWord(m_settings, m_languages, m_document.List(), word, m_window,
                                entries ? &*entries : nullptr,
                                [this, &word](const std::string& sense) { m_history.ChangeTranslation(word, sense); });
}

// Puts one line per selected row on the clipboard: word, translation and count, with tabs between
// them.
void WordCommands::CopySelectedRows()
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return;
    const WordRows& rows = grid->Rows();
    // A tab or a line break inside a cell would start another cell or row in
    // the program the lines are pasted into.
    auto cell = [](const std::string& text) {
        QString value = QString::fromStdString(text);
        for (const QChar c : {QChar('\t'), QChar('\r'), QChar('\n')})
            value.replace(c, QLatin1Char(' '));
        return value;
    };
    QStringList lines;
    for (const int row : grid->SelectedRows())
        lines.append(cell(rows.GetWord(row)) + QLatin1Char('\t') + cell(rows.GetTranslation(row)) + QLatin1Char('\t') +
                     QString::number(rows.GetCount(row)));
    // The last line ends in a line break too. With nothing selected the clipboard keeps what it
    // had.
    if (!lines.isEmpty())
        SetClipboardText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// Top searches forward from 0, Next and Previous from the current row, with the last argument of
// FindMatch giving the direction. Returns whether a word was found, after going to its row.
bool WordCommands::Find(const QString& text, FindFrom from)
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return false;
    const std::string wanted = text.toStdString();
    int row = -1;
    switch (from) {
    case FindFrom::Top: row = grid->Rows().FindMatch(wanted, 0, true); break;
    case FindFrom::Next: row = grid->Rows().FindMatch(wanted, grid->CurrentRow(), true); break;
    case FindFrom::Previous: row = grid->Rows().FindMatch(wanted, grid->CurrentRow(), false); break;
    }
    // Row 0 holds no word, so it counts as no match just like -1.
    if (row < 1) {
        grid->SelectRow(-1);
        return false;
    }
    grid->GoToRow(row, true);
    return true;
}
