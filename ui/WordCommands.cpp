#include "ui/WordCommands.h"

#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CWordContextDlg.h"
#include "ui/CWordDetailsDlg.h"
#include "ui/CWordGridCtrl.h"
#include "ui/WordPrompts.h"

WordCommands::WordCommands(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages,
                           QWidget* window, std::function<CWordGridCtrl*()> grid, QObject* parent)
    : QObject(parent), m_document(document), m_settings(settings), m_languages(languages), m_window(window),
      m_grid(std::move(grid))
{
}

void WordCommands::SetChecks(int startRow, const std::function<bool(int row)>& mark)
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return;
    for (int row = startRow; row < grid->GetRowCount(); ++row)
        grid->SetCheck(row, mark(row));
}

void WordCommands::SelectAll()
{
    SetChecks(1, [](int) { return true; });
}

void WordCommands::InvertSelection()
{
    SetChecks(1, [this](int row) { return !m_grid()->GetCheck(row); });
}

void WordCommands::DeselectAll()
{
    SetChecks(1, [](int) { return false; });
}

void WordCommands::SelectBelow()
{
    if (const int selected = SelectedWordRow())
        SetChecks(selected, [](int) { return true; });
}

int WordCommands::SelectedWordRow() const
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return 0;
    const int row = grid->GetSelectedRow();
    return row > 0 && row < grid->GetRowCount() ? row : 0;
}

bool WordCommands::RemoveWords(const std::vector<std::string>& words)
{
    bool removed = false;
    for (const std::string& word : words)
        removed = m_document.m_list.RemoveWord(word) || removed;
    return removed;
}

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
    if (RemoveWords(words)) {
        m_document.SetModifiedFlag(true);
        emit wordsChanged();
    }
}

void WordCommands::DeleteSelectedWord()
{
    const int row = SelectedWordRow();
    if (row == 0)
        return;
    // Read before the question: nothing may change the rows meanwhile, but
    // the word asked about is the one deleted even if something did.
    const std::string word = m_grid()->Rows().GetWord(row);
    if (!ConfirmDeletion(m_window, {word}))
        return;
    m_document.m_list.RemoveWord(word);
    m_document.SetModifiedFlag(true);
    emit wordsChanged();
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
    input.distinctWords = m_document.m_list.GetCount();

    const CWordDetailsDlg::Result result = CWordDetailsDlg::EditWordDetails(
        input,
        [this](const std::string& word) {
            CWordContextDlg::RunForWord(m_settings, m_languages, m_document.m_list, word, m_window);
        },
        m_window);

    bool changed = false;
    switch (result.action) {
    case CWordDetailsDlg::Action::Unchanged: break;
    case CWordDetailsDlg::Action::Delete:
        // The user asked for the word to go: even when it has gone already,
        // the list is not the one the user last saw.
        m_document.m_list.RemoveWord(input.word);
        changed = true;
        break;
    case CWordDetailsDlg::Action::ChangeTranslation:
        if (WordData* entry = m_document.m_list.m_words.Find(input.word)) {
            entry->m_translation = result.translation;
            changed = true;
        }
        break;
    }
    if (changed) {
        m_document.SetModifiedFlag(true);
        emit wordsChanged();
    }
}

void WordCommands::ShowWordContext()
{
    const int row = SelectedWordRow();
    if (row == 0)
        return;
    const std::string word = m_grid()->Rows().GetWord(row);
    CWordContextDlg::RunForWord(m_settings, m_languages, m_document.m_list, word, m_window);
}

void WordCommands::FindWord(const QString& text)
{
    CWordGridCtrl* grid = m_grid();
    if (!grid)
        return;
    std::string word = text.toStdString();
    Unicode::Normalize(word);
    const int row = grid->Rows().FindWord(word);
    if (row < 1)
        return;
    grid->EnsureVisible(row, 0);
    grid->SetRowColour(row, kHighlightColour);
    grid->viewport()->update();
}
