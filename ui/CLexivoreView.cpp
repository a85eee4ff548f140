/*
 * Shows the document's word list as a grid under a band of controls, and creates and connects the
 * command objects that act on it. Signals from the document drive the display: a new document
 * empties the grid, an opened or freshly analysed one has the vocabulary applied before the rows
 * are filled, and changed words are either rewritten in their rows or cause a refill that keeps
 * the place. The grid is built by OnInitialUpdate, after the command objects, so they get
 * callbacks that fetch it at call time and may yield null before then. The band's height is worked
 * out here too, so that controls and grid share the view.
 */
#include "ui/CLexivoreView.h"

#include "ui/AnkiExportCommands.h"
#include "ui/LanguageNames.h"
#include "ui/VocabularyCommands.h"

#include "archive/PhaseTimer.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CLanguageCombo.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CProgressWindow.h"
#include "ui/CWordGridCtrl.h"
#include "ui/ControlBand.h"
#include "ui/DictionaryLookup.h"
#include "ui/DocumentLanguage.h"
#include "ui/DropPayload.h"
#include "ui/ExportCommands.h"
#include "ui/SampleCommands.h"
#include "ui/SpeechCommands.h"
#include "ui/SuggestionCommands.h"
#include "ui/WordCommands.h"
#include "ui/WordEditHistory.h"
#include "ui/WordGridModel.h"
#include "ui/WordListPrinter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <unordered_map>

// The order of construction matters, because the command objects take references to one another:
// the history exists before the word and vocabulary commands, the vocabulary before the Anki
// export, and the dictionaries before the suggestions. The document is held by reference and has
// to outlive the view.
CLexivoreView::CLexivoreView(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages,
                             ProfileStore* store, QWidget* parent)
    : QWidget(parent), m_document(document), m_settings(settings), m_languages(languages)
{
    setObjectName("CLexivoreView");
    // Each call makes a new window that the caller owns and destroys through the returned pointer.
    // The store pointer is captured by value, since the constructor's parameter is gone by the
    // time the factory runs.
    m_progressFactory = [this, store]() -> std::unique_ptr<ProgressSink> {
        return std::make_unique<CProgressWindow>(this, store);
    };

    m_band = new ControlBand;
    // The band's boxes flow onto more lines in a narrow window; when even
    // that is taller than half the view (a small screen, a large font), the
    // band scrolls, so the grid always keeps room.
    m_bandArea = new QScrollArea(this);
    m_bandArea->setObjectName("bandArea");
    // The scroll area becomes the band's parent here, which is why the band could be created
    // without one.
    m_bandArea->setWidget(m_band);
    // The band follows the width of the scroll area, so its boxes wrap onto more lines instead of
    // running off to the side; that is why no horizontal scroll bar is needed.
    m_bandArea->setWidgetResizable(true);
    m_bandArea->setFrameShape(QFrame::NoFrame);
    m_bandArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bandArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_bandArea->setFocusPolicy(Qt::NoFocus);
    m_band->installEventFilter(this);
    m_gridLayout = new QVBoxLayout;
    m_gridLayout->setContentsMargins(kGridMarginLeft, 0, kGridMarginRight, kGridMarginBottom);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(m_bandArea);
    // This layout stays empty until CreateGrid. Its stretch of 1 gives the grid whatever height
    // the band leaves, which FitBand fixes.
    main->addLayout(m_gridLayout, 1);

    m_samples = new SampleCommands(
        m_document, this, [this] { return CanPaste(); }, m_progressFactory,
        [this] { return m_languages.GetLanguage(m_settings.m_langFrom).m_code; }, this);
    m_history = new WordEditHistory(
        m_document, [this] { return m_grid; }, this);
    m_words = new WordCommands(
        m_document, m_settings, m_languages, this, [this] { return m_grid; }, *m_history, this);
    m_exports = new ExportCommands(
        m_document, m_settings, this,
        [this]() -> const WordRows& {
            // Static because the callback returns a reference, which must still be valid after the
            // call.
            static const WordRows empty;
            if (!m_grid)
                return empty;
            // m_suggestions is assigned further down, so this falls back on the grid's own rows
            // while it is null.
            return m_suggestions ? m_suggestions->RowsForExport(m_grid->Rows()) : m_grid->Rows();
        },
        m_progressFactory, this);
    m_vocabulary = new VocabularyCommands(
        m_document, m_settings, m_languages, this, [this] { return m_grid; }, *m_history, this);
    // The history and the vocabulary need each other. The history is made first and learns of the
    // vocabulary here, once both exist.
    m_history->SetVocabulary(m_vocabulary);
    m_anki = new AnkiExportCommands(
        m_document, m_settings, *m_vocabulary, this,
        [this]() -> const WordRows& {
            static const WordRows empty;
            if (!m_grid)
                return empty;
            return m_suggestions ? m_suggestions->RowsForExport(m_grid->Rows()) : m_grid->Rows();
        },
        this);

    // Row 0 is the header, so only a positive row names a word; otherwise the text is empty. The
    // callbacks use m_grid untested, relying on SelectedWordRow to be positive only when there is
    // a grid.
    m_speech = new SpeechCommands(
        {[this] {
             const int row = m_words->SelectedWordRow();
             return row > 0 ? m_grid->Rows().GetWord(row) : std::string();
         },
         [this] {
             const int row = m_words->SelectedWordRow();
             return row > 0 ? SpeechCommands::FirstSentence(m_document.List(), m_grid->Rows().GetWord(row))
                            : std::string();
         },
         [this]() -> const Language& { return m_languages.GetLanguage(m_settings.m_langFrom); }},
        this, this);
    connect(m_speech, &SpeechCommands::statusMessage, this, &CLexivoreView::statusMessage);

    // The folder and the pair of language codes are read from the settings whenever the callbacks
    // run, not fixed at construction.
    m_dictionaries =
        std::make_unique<DictionaryLookup>([this] { return m_settings.m_dictionaryFolder; },
                                           [this] {
                                               return std::pair(m_languages.GetLanguage(m_settings.m_langFrom).m_code,
                                                                m_languages.GetLanguage(m_settings.m_langTo).m_code);
                                           });
    m_suggestions = new SuggestionCommands(
        m_document, m_settings, *m_history, *m_vocabulary, *m_dictionaries, [this] { return m_grid; }, this, this);
    connect(m_suggestions, &SuggestionCommands::statusMessage, this, &CLexivoreView::statusMessage);
    // Answers only from dictionaries that are ready, so a lookup is not held up while they open.
    // An empty optional means that no lookup took place.
    m_words->SetLookup([this](const std::string& word) -> std::optional<LookupResult> {
        if (m_dictionaries->IsReady())
            return m_dictionaries->Lookup(word);
        // Opened in the background for the next time.
        m_dictionaries->Prepare({});
        return std::nullopt;
    });

    connect(m_band, &ControlBand::pasteClicked, this, &CLexivoreView::OnPaste);
    connect(m_band, &ControlBand::viewClicked, m_samples, &SampleCommands::ShowSentences);
    connect(m_band, &ControlBand::newClicked, this, &CLexivoreView::newDocumentRequested);
    connect(m_band, &ControlBand::searchRequested, this, &CLexivoreView::FindNext);
    connect(m_band, &ControlBand::searchTextChanged, this, &CLexivoreView::OnSearchTextChanged);
    connect(m_band, &ControlBand::filterChanged, this, &CLexivoreView::ApplyFilter);
    connect(m_band, &ControlBand::listRequested, this, [this] {
        if (m_grid)
            m_grid->setFocus(Qt::TabFocusReason);
    });
    connect(m_band, &ControlBand::selectAllClicked, m_words, &WordCommands::SelectAll);
    connect(m_band, &ControlBand::invertSelectionClicked, m_words, &WordCommands::InvertSelection);
    connect(m_band, &ControlBand::deselectAllClicked, m_words, &WordCommands::DeselectAll);
    connect(m_band, &ControlBand::selectBelowClicked, m_words, &WordCommands::SelectBelow);
    connect(m_band, &ControlBand::deleteSelectedClicked, m_words, &WordCommands::DeleteMarkedWords);
    connect(m_band, &ControlBand::recallioClicked, m_exports, &ExportCommands::ExportRecallio);
    connect(m_band, &ControlBand::htmlClicked, m_exports, &ExportCommands::ExportHtml);
    connect(m_band, &ControlBand::optionsClicked, m_exports, &ExportCommands::ExportOptions);
    connect(m_band, &ControlBand::canPasteChanged, this, &CLexivoreView::canPasteChanged);
    connect(m_samples, &SampleCommands::statusMessage, this, &CLexivoreView::statusMessage);
    connect(m_samples, &SampleCommands::analysisFinished, this, &CLexivoreView::OnAnalysisFinished);
    connect(m_band, &ControlBand::ankiClicked, m_anki, &AnkiExportCommands::ExportToAnki);
    connect(m_band, &ControlBand::coverageChartClicked, m_vocabulary, &VocabularyCommands::ShowCoverageChart);
    connect(m_band, &ControlBand::hideUnderstoodToggled, m_vocabulary, &VocabularyCommands::SetHideUnderstood);
    // The choice can be changed from the band or through the action, and each side passes it to
    // the other. This does not go round in circles, because QAction emits toggled only when its
    // state really changes.
    connect(m_vocabulary->HideUnderstoodAction(), &QAction::toggled, m_band, &ControlBand::SetHideUnderstood);
    m_band->SetHideUnderstood(m_settings.m_hideUnderstood);
    connect(m_vocabulary, &VocabularyCommands::statusMessage, this, &CLexivoreView::statusMessage);
    connect(m_vocabulary, &VocabularyCommands::statusesChanged, this, &CLexivoreView::UpdateCoverage);
    // A lambda is needed because a connection to a member pointer cannot fill in the default
    // argument of RefreshGridInPlace.
    connect(m_vocabulary, &VocabularyCommands::refillRequested, this, [this] { RefreshGridInPlace(); });
    connect(m_vocabulary, &VocabularyCommands::gridReshaped, this, &CLexivoreView::FitGridColumns);
    connect(m_anki, &AnkiExportCommands::statusMessage, this, &CLexivoreView::statusMessage);

    // Everything the document tells, in one place.
    connect(&m_document, &CLexivoreDoc::documentNew, this, &CLexivoreView::OnDocumentNew);
    connect(&m_document, &CLexivoreDoc::documentOpened, this, &CLexivoreView::OnDocumentOpened);
    connect(&m_document, &CLexivoreDoc::documentSaved, m_vocabulary, &VocabularyCommands::RecordDocument);
    connect(&m_document, &CLexivoreDoc::wordsChanged, this, &CLexivoreView::OnWordsChanged);

    // Only the user's choice reaches the settings: FillLanguageCombos blocks
    // these while it fills and selects. The settings are written at exit.
    // The From list is heard by the document's language, below.
    connect(m_band->ToList(), &QComboBox::currentIndexChanged, this, [this] {
        // A negative index means that no language is selected; the stored choice is then kept.
        if (const int language = m_band->ToList()->SelectedLanguage(); language >= 0)
            m_settings.m_langTo = language;
    });
    m_documentLanguage = new DocumentLanguage(
        m_settings, m_languages, *m_band->FromList(), this,
        [this] {
            std::vector<std::string> words;
            // The size is tested after each word is added, so a list of 5000 words yields its
            // first 2000 in iteration order, and a shorter list yields all its words.
            for (const WordEntry entry : m_document.List().Words())
                if (words.emplace_back(entry.word); words.size() == 2000)
                    break;
            return words;
        },
        this);
    m_samples->SetDocumentLanguage(m_documentLanguage);
    m_vocabulary->SetLanguageGate([this](const std::string& code) { return m_documentLanguage->MayRecord(code); },
                                  [this](const std::string& code) { m_documentLanguage->Allow(code); });
    // A text that came in, or a document opened, applies the vocabulary
    // itself once its language is known: only a pick applies it here.
    connect(m_documentLanguage, &DocumentLanguage::fromChanged, this, [this](bool picked) {
        // The sort language changes before the refill below, so that the rows are sorted by the
        // new rules. This applies whether or not the learner picked the language.
        UpdateCollation();
        if (picked)
            OnLanguageFromChanged();
        m_speech->RefreshIfAsked();
    });
    connect(m_documentLanguage, &DocumentLanguage::changed, this,
            [this] { m_band->SetLanguage(m_documentLanguage->Describe(), m_documentLanguage->Explain()); });
    setAcceptDrops(true);
}

// Defined in this file because destroying the dictionary lookup through its smart pointer needs
// the complete type, which is included above.
CLexivoreView::~CLexivoreView() = default;

// Runs once, from OnInitialUpdate, which tests m_grid first; a second run would add another grid
// and connect everything twice.
void CLexivoreView::CreateGrid()
{
    m_grid = new CWordGridCtrl(this);
    m_grid->InitColumns();
    m_vocabulary->AttachGrid(m_grid);
    // The model gets the address of the document's suggestions, not a copy of the entries, and the
    // connection below tells it when they change.
    m_grid->Model()->SetSuggestions(&m_document.Suggestions());
    connect(&m_document, &CLexivoreDoc::suggestionsChanged, m_grid->Model(), &WordGridModel::SuggestionsChanged);
    m_gridLayout->addWidget(m_grid);
    // UpdateCollation does nothing without a grid, so a language set earlier reaches the rows only
    // now.
    UpdateCollation();
    // Row 0 is the header and opens nothing. The column is ignored, so a double click on any cell
    // of a word opens its details.
    connect(m_grid, &CWordGridCtrl::cellDoubleClicked, this, [this](int row, int) {
        if (row != 0)
            EditWordDetails(row);
    });
    connect(m_grid, &CWordGridCtrl::ticksRequested, m_words, &WordCommands::TickRows);
    connect(m_grid, &CWordGridCtrl::translationRequested, m_words, &WordCommands::ChangeTranslation);
    connect(m_grid, &CWordGridCtrl::deleteRequested, m_words, &WordCommands::DeleteSelectedWords);
    connect(m_grid, &CWordGridCtrl::copyRequested, m_words, &WordCommands::CopySelectedRows);
    connect(m_grid, &CWordGridCtrl::menuKeyPressed, this, &CLexivoreView::OpenMenuAtCurrentRow);
    connect(m_grid, &CWordGridCtrl::selectionSummaryChanged, this,
            [this] { emit selectionSummaryChanged(SelectionSummary()); });
    // The grid has no menu of its own: its requests, header included, go on
    // to the view like those of every other control in it.
    m_grid->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Tab reaches the grid after the last button of the band.
    setTabOrder(m_band->LastControl(), m_grid);
}

// May run again: the controls are then brought up to date, but the grid is built only the first
// time. The rows are not filled here; that happens when a document is opened or analysed.
void CLexivoreView::OnInitialUpdate()
{
    EnableAnalysisControls(m_document.List().Sample().m_split);
    UpdateStatistics();
    FillLanguageCombos();
    m_vocabulary->EnsureStore();
    UpdateCoverage();
    if (m_grid)
        return;
    CreateGrid();
    FitGridColumns();
}

void CLexivoreView::EnableAnalysisControls(bool analysed)
{
    m_band->EnableAnalysisControls(analysed);
}

void CLexivoreView::UpdateStatistics()
{
    const WordDataList& list = m_document.List();
    m_band->SetStatistics(list.GetCount(), list.GetTotal(), static_cast<qint64>(list.Sample().m_sentences.size()));
}

void CLexivoreView::FillLanguageCombos()
{
    CLanguageCombo* from = m_band->FromList();
    CLanguageCombo* to = m_band->ToList();
    const QSignalBlocker blockFrom(from);
    const QSignalBlocker blockTo(to);
    // The languages are added once, and later calls only select. Each item carries the language's
    // index in m_languages, the same number the settings keep, so selecting does not depend on an
    // item's position in the combo.
    if (!m_listsFilled) {
        for (int i = 0; i < m_languages.GetCount(); ++i) {
            const Language& language = m_languages.GetLanguage(i);
            const QString name = ShownLanguageName(language);
            from->AddString(name, i);
            to->AddString(name, i);
        }
        m_listsFilled = true;
    }
    // A stored index outside the list selects nothing rather than a wrong
    // language.
    from->SelectLanguage(m_settings.m_langFrom);
    to->SelectLanguage(m_settings.m_langTo);
}

// Refills the grid for a list that is new as a whole, after an analysis or an opened file; changes
// within a list go through RefreshGridInPlace. Returns the number the refill reports, or -1 when
// there is no grid.
int CLexivoreView::RefreshGrid()
{
    if (!m_grid)
        return -1;
    // The grid re-applies its last sort as part of the refill; the columns
    // are fitted afterwards because the row count decides whether a vertical
    // scroll bar takes some of the width.
    const int filled = m_grid->Refill(m_document.List().Words());
    FitGridColumns();
    UpdateStatistics();
    // A refill can change which rows are selected, ticked or shown, so the summary is worked out
    // again after it.
    emit selectionSummaryChanged(SelectionSummary());
    return filled;
}

// A new translation leaves the set of words as it is, so the rows are only rewritten and keep
// their order. Removed or restored words change the set, so the rows are refilled, and only then
// is the vocabulary told.
void CLexivoreView::OnWordsChanged(const WordChange& change)
{
    if (change.kind == WordChange::Kind::Translated) {
        if (!m_grid)
            return;
        // The rows change where they stand, so the list does not move under
        // the learner's eyes.
        WordRows& rows = m_grid->Rows();
        const WordMap& words = m_document.List().Words();
        // A single word is looked up directly. For more, one pass over the rows builds an index:
        // 300 changed words in 5000 rows take one pass and 300 lookups, instead of 300 calls of
        // FindWord.
        if (change.words.size() == 1) {
            const std::string& word = change.words.front();
            if (const int row = rows.FindWord(word); row > 0)
                m_grid->SetTranslation(row, std::string(words.Translation(words.Find(word))));
            return;
        }
        // The keys are views, not copies. They rely on the word text in the rows staying put until
        // the loop below is done, and that loop changes translations only.
        std::unordered_map<std::string_view, int> byWord;
        byWord.reserve(static_cast<std::size_t>(rows.GetRowCount()));
        for (int row = 1; row < rows.GetRowCount(); ++row)
            byWord.emplace(rows.GetWord(row), row);
        // A word hidden by the filter has no row and is skipped. Nothing is lost, because the
        // document already holds the translation and a later refill reads it from there.
        for (const std::string& word : change.words)
            if (const auto found = byWord.find(word); found != byWord.end())
                rows.SetTranslation(found->second, std::string(words.Translation(words.Find(word))));
        // The loop wrote to the rows directly, so the model is told once, for the whole range.
        // With only the header the count is 1 and the range would run from 1 to 0, hence the test.
        if (rows.GetRowCount() > 1)
            m_grid->Model()->RowsChanged(1, rows.GetRowCount() - 1, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
        return;
    }
    // Restored words are selected, so the learner sees what came back; for removed words the empty
    // list asks for no selection.
    RefreshGridInPlace(change.kind == WordChange::Kind::Restored ? change.words : std::vector<std::string>());
    m_vocabulary->OnWordsChanged(change);
}

// Refills the rows while keeping the ticks and the place in the list, then selects the given words
// if there are any. Returns the number the refill reports, or -1 when there is no grid.
int CLexivoreView::RefreshGridInPlace(const std::vector<std::string>& select)
{
    if (!m_grid)
        return -1;
    const int filled = m_grid->RefillInPlace(m_document.List().Words());
    // Words without a row, such as those the filter hides, are left out. The words need not come
    // in grid order, so the rows are sorted: words found at rows 7, 3 and 5 are selected as 3, 5,
    // 7.
    if (!select.empty()) {
        std::vector<int> rows;
        for (const std::string& word : select)
            if (const int row = m_grid->Rows().FindWord(word); row > 0)
                rows.push_back(row);
        std::sort(rows.begin(), rows.end());
        m_grid->SelectRows(rows);
    }
    FitGridColumns();
    UpdateStatistics();
    emit selectionSummaryChanged(SelectionSummary());
    return filled;
}

void CLexivoreView::UpdateCollation()
{
    if (!m_grid)
        return;
    // An index outside the language list gives an empty code instead of reaching GetLanguage.
    const std::string code = m_settings.m_langFrom >= 0 && m_settings.m_langFrom < m_languages.GetCount()
                                 ? m_languages.GetLanguage(m_settings.m_langFrom).m_code
                                 : std::string();
    // Leaving early when the language is unchanged spares the list a sort.
    if (code == m_grid->Rows().GetCollationLanguage())
        return;
    m_grid->Rows().SetCollationLanguage(code);
    // Only words and translations are ordered by the rules of a language. Under any other sort
    // column the rows stay where they are, and the new language counts from the next sort by text.
    const int column = m_grid->Rows().GetSortColumn();
    if (column == COL_WORD || column == COL_TRANSLATION)
        m_grid->Resort();
}

void CLexivoreView::OnSearchTextChanged(const QString& text)
{
    // Find returns early on an empty text without touching the feedback, so the mark of the last
    // search is cleared here.
    if (text.isEmpty()) {
        m_band->SetSearchFeedback(ControlBand::SearchFeedback::None);
        return;
    }
    // Each change of the text searches from the top again, so the match does not depend on where
    // the previous, shorter text was found.
    Find(0);
}

void CLexivoreView::FindNext()
{
    Find(1);
}

void CLexivoreView::FindPrevious()
{
    Find(-1);
}

// The sign of the argument picks the start: 0 searches from the top, a positive number goes to the
// next match and a negative one to the previous.
void CLexivoreView::Find(int from)
{
    const QString text = m_band->SearchText();
    if (text.isEmpty() || !m_grid) {
        // Find Next or Previous without a text leads to the search box, so the learner can type
        // one. With a text but no grid, nothing happens.
        if (text.isEmpty() && from != 0)
            FocusSearch();
        return;
    }
    const WordCommands::FindFrom start = from == 0  ? WordCommands::FindFrom::Top
                                         : from > 0 ? WordCommands::FindFrom::Next
                                                    : WordCommands::FindFrom::Previous;
    const bool found = m_words->Find(text, start);
    m_band->SetSearchFeedback(found ? ControlBand::SearchFeedback::Found : ControlBand::SearchFeedback::NotFound);
    if (!found)
        emit statusMessage(tr("No word matches \u201c%1\u201d").arg(text));
}

void CLexivoreView::FocusSearch()
{
    m_band->FocusSearch();
}

// Builds the whole filter from the band's current state, so one changed control cannot drop the
// setting of the other. The refill starts from the document's full list, which lets words hidden
// before come back.
void CLexivoreView::ApplyFilter()
{
    if (!m_grid)
        return;
    WordRows::Filter filter;
    filter.untranslatedOnly = m_band->UntranslatedOnly();
    filter.minimumCount = m_band->MinimumCount();
    m_grid->Rows().SetFilter(filter);
    RefreshGridInPlace();
}

// Joins only the parts that apply: with 3 rows selected, 2 ticked and a filter showing 120 of 900
// words, the text reads "3 words selected · 2 ticked · 120 of 900 words shown". With nothing to
// tell it is empty.
QString CLexivoreView::SelectionSummary() const
{
    if (!m_grid)
        return {};
    const WordRows& rows = m_grid->Rows();
    QStringList parts;
    const std::size_t selected = m_grid->SelectedRows().size();
    if (selected == 1)
        parts.append(tr("1 word selected"));
    else if (selected > 1)
        parts.append(tr("%L1 words selected").arg(selected));
    // The loop starts after the header and covers the rows shown, so ticks on words hidden by the
    // filter are not counted.
    int ticked = 0;
    for (int row = 1; row < rows.GetRowCount(); ++row)
        ticked += rows.GetCheck(row);
    if (ticked > 0)
        parts.append(tr("%L1 ticked").arg(ticked));
    // The row count includes the header, so 121 rows stand for 120 words.
    if (rows.GetFilter().IsActive())
        parts.append(tr("%L1 of %L2 words shown").arg(rows.GetRowCount() - 1).arg(rows.GetListedWordCount()));
    return parts.join(QStringLiteral(" \u00b7 "));
}

// Taken from the view's width, not the grid's own, and held at 0 when the view is narrower than
// the two margins.
int CLexivoreView::GridRectWidth() const
{
    return std::max(0, width() - kGridMarginLeft - kGridMarginRight);
}

void CLexivoreView::FitGridColumns()
{
    if (m_grid)
        m_grid->SizeColumns(GridRectWidth());
}

bool CLexivoreView::CanPaste() const
{
    return m_band->CanPaste();
}

void CLexivoreView::OnPaste()
{
    m_samples->Paste();
}

void CLexivoreView::PasteText(const QString& text, std::size_t replacedCharacters)
{
    m_samples->PasteText(text, replacedCharacters);
}

bool CLexivoreView::ImportTextFile(const QString& path)
{
    return m_samples->ImportFile(path);
}

// The vocabulary is applied before the grid is filled, so one fill shows its marks and
// translations.
void CLexivoreView::OnAnalysisFinished()
{
    m_history->Reset();
    // The words the vocabulary knows arrive marked and translated.
    PhaseTimer vocabulary("vocabulary");
    m_vocabulary->ApplyToDocument(false);
    // Stopped by hand, because this timer lives until the end of the function and would otherwise
    // count the grid fill too.
    vocabulary.Stop();
    const PhaseTimer grid("grid fill");
    RefreshGrid();
    // The document may have been replaced while the progress window pumped
    // events; read the split flag afresh.
    EnableAnalysisControls(m_document.List().Sample().m_split);
}

void CLexivoreView::EditWordDetails(int row)
{
    m_words->EditWordDetails(row);
}

// Prints the rows as the grid holds them, with its sort order and filter; without a grid the list
// is empty. A negative result means that printing failed, and only then does a message appear.
void CLexivoreView::PrintWordList(QPrinter& printer)
{
    const WordRows empty;
    const WordRows& rows = m_grid ? m_grid->Rows() : empty;
    if (PrintWordRows(printer, rows, m_document.GetTitle()) < 0)
        PromptService::Current().Message(this, tr("The word list could not be printed."), PromptService::Buttons::Ok);
}

// Null until OnInitialUpdate has run.
CWordGridCtrl* CLexivoreView::Grid() const
{
    return m_grid;
}

void CLexivoreView::OnLanguageFromChanged()
{
    m_vocabulary->ApplyToDocument();
    // The ticks and the place in the list stay: only the language changed.
    RefreshGridInPlace();
}

void CLexivoreView::UpdateCoverage()
{
    const VocabularyCommands& vocabulary = *m_vocabulary;
    // An empty text says that there is no coverage to show, which differs from a known count of 0.
    const QString known =
        vocabulary.HasCoverage() ? QString::number(vocabulary.CurrentCoverage().knownWords) : QString();
    m_band->SetCoverage(known, vocabulary.CoveredText(), vocabulary.CoverageExplanation());
}

// Drops what belonged to the previous document: its edit history, its vocabulary state and its
// language. The grid itself stays and only loses its rows; its columns are fitted again, because
// an empty list needs no vertical scroll bar.
void CLexivoreView::OnDocumentNew()
{
    m_history->Reset();
    m_vocabulary->ForgetDocument();
    m_documentLanguage->Forget();
    if (m_grid) {
        m_grid->ClearRows();
        FitGridColumns();
    }
    EnableAnalysisControls(false);
    UpdateStatistics();
}

void CLexivoreView::OnDocumentOpened()
{
    m_history->Reset();
    // The language the vocabulary recorded the document under, before the
    // vocabulary is applied in it.
    std::string remembered;
    // The store is asked only if it could be set up, with the document's path as the key. If the
    // query fails, whatever it may have written is cleared, so Restore gets either a recorded
    // language or an empty text.
    if (m_vocabulary->EnsureStore() &&
        !m_vocabulary->Store().DocumentLanguage(m_document.GetPathName().toStdString(), remembered).ok())
        remembered.clear();
    m_documentLanguage->Restore(remembered, m_document.List().Sample().m_text);
    PhaseTimer vocabulary("vocabulary");
    m_vocabulary->ApplyToDocument();
    vocabulary.Stop();
    const PhaseTimer grid("grid fill");
    RefreshGrid();
    // A file may hold a sample that was never split (a document saved before
    // any paste): such a document must still be pasteable into.
    EnableAnalysisControls(m_document.List().Sample().m_split);
    // RefreshGrid updates the statistics as well, but not without a grid; this call covers a
    // document opened before the grid exists.
    UpdateStatistics();
}

// A new width can change both the number of lines in the band and the room for the columns, so
// both are fitted again.
void CLexivoreView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitBand();
    FitGridColumns();
}

// Sets the band's height to what its lines need, up to a cap that protects the grid. Until the
// grid exists, its row height is estimated from the font.
void CLexivoreView::FitBand()
{
    // The grid keeps room for its header and a few rows; the band takes the
    // rest, and at least two fifths of the view.
    const int gridRows = kGridRowsKept * (m_grid ? m_grid->RowHeight() : fontMetrics().height() + 6);
    const int gridRoom = gridRows + 2 * fontMetrics().height() + kGridMarginBottom;
    // With a view 600 high and a gridRoom of 180, the cap is the larger of 240 and 420, so 420. At
    // a height of 250 it is the larger of 100 and 70, so the band keeps its two fifths. The 1
    // keeps the cap positive when the view has no height yet.
    const int cap = std::max({height() * 2 / 5, height() - gridRoom, 1});
    int needed = m_band->heightForWidth(width());
    if (needed > cap) {
        // The scroll bar takes some of the width, which may need one more line.
        const int bar = m_bandArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_bandArea);
        needed = m_band->heightForWidth(width() - bar);
    }
    // A band that needs 300 under a cap of 420 gets 300; one that needs 500 gets 420 and scrolls.
    m_bandArea->setFixedHeight(std::min(needed, cap));
}

// Only listens: the base class returns false, so the band still handles the event itself.
bool CLexivoreView::eventFilter(QObject* watched, QEvent* event)
{
    // The band's lines change with its fonts and texts.
    if (watched == m_band && event->type() == QEvent::LayoutRequest)
        FitBand();
    return QWidget::eventFilter(watched, event);
}

void CLexivoreView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Both changes affect what FitBand calculates with: the font's height and the width of the
    // scroll bar.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitBand();
}

// Dropping follows the same condition as pasting, and the data must also hold a file or text that
// can be used.
bool CLexivoreView::AcceptsDrop(const QMimeData* mime) const
{
    return CanPaste() && !DropPayload::From(mime).IsEmpty();
}

void CLexivoreView::Drop(const QMimeData* mime)
{
    // Read at once, because the mime data belongs to the drag and may be gone when the timer
    // fires; the lambda keeps its own copy. The timer is tied to the view, so nothing runs if the
    // view is destroyed first.
    const DropPayload payload = DropPayload::From(mime);
    // The flow shows modal windows; it runs once the drop is over, so the
    // program the text was dragged from is not kept waiting for them.
    QTimer::singleShot(0, this, [this, payload]() {
        // When both a file and a text are present, the file wins.
        if (!payload.file.isEmpty())
            ImportTextFile(payload.file);
        else if (!payload.text.isEmpty())
            PasteText(payload.text);
    });
}

void CLexivoreView::dragEnterEvent(QDragEnterEvent* event)
{
    if (AcceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CLexivoreView::dropEvent(QDropEvent* event)
{
    // Asked again, since pasting may have become impossible after the drag entered the view.
    if (!AcceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Drop(event->mimeData());
}

// Builds a new menu each time, and the caller owns it. The selection must be settled beforehand,
// because the commands and the state of the speech actions depend on it.
std::unique_ptr<QMenu> CLexivoreView::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(tr("Main View"), this);
    menu->setObjectName("mainViewMenu");
    // The keys the grid answers to, shown beside the commands they stand for.
    auto add = [&menu](const QString& text, const QKeySequence& keys = {}) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        // The narrow scope keeps these shortcuts from competing with the grid, which handles the
        // same keys itself. Here they mainly serve to show the key.
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    connect(add(tr("Show word context")), &QAction::triggered, m_words, &WordCommands::ShowWordContext);
    connect(add(tr("Show word details")), &QAction::triggered, m_words, &WordCommands::EditSelectedWordDetails);
    connect(add(tr("Edit translation"), QKeySequence(Qt::Key_F2)), &QAction::triggered, m_words,
            &WordCommands::EditSelectedTranslation);
    connect(add(tr("Tick or untick"), QKeySequence(Qt::Key_Space)), &QAction::triggered, this, [this] {
        if (!m_grid)
            return;
        const std::vector<int> rows = m_grid->SelectedRows();
        // Unticks only when every selected row is ticked: with 2 of 3 ticked the command ticks all
        // three, and the next use unticks them. The test for an empty selection is needed because
        // all_of is true for an empty range.
        const bool allTicked =
            !rows.empty() && std::all_of(rows.begin(), rows.end(), [this](int row) { return m_grid->GetCheck(row); });
        m_words->TickRows(rows, !allTicked);
    });
    connect(add(tr("Copy"), QKeySequence::Copy), &QAction::triggered, m_words, &WordCommands::CopySelectedRows);
    menu->addSeparator();
    m_vocabulary->AddStatusActions(*menu);
    menu->addSeparator();
    // Brings the speech actions up to date with the selected word before they are shown. The menu
    // does not take ownership of them, so they outlive it.
    m_speech->Refresh();
    menu->addAction(m_speech->SpeakWordAction());
    menu->addAction(m_speech->SpeakSentenceAction());
    menu->addSeparator();
    connect(add(tr("Delete"), QKeySequence::Delete), &QAction::triggered, m_words, &WordCommands::DeleteSelectedWords);
    menu->addSeparator();
    connect(menu->addAction(tr("&Help")), &QAction::triggered, this, &CLexivoreView::helpRequested);
    connect(menu->addAction(tr("Help &Topics")), &QAction::triggered, this, &CLexivoreView::helpTopicsRequested);
    connect(menu->addAction(tr("&About Lexivore")), &QAction::triggered, this, &CLexivoreView::aboutRequested);
    return menu;
}

// Settles which rows the commands act on, then builds the menu, then works out where it opens.
// Returns null when there is no grid or only its header; the position is optional and is written
// only when a menu is returned.
std::unique_ptr<QMenu> CLexivoreView::PrepareContextMenu(const QPoint& globalPos, bool fromKeyboard, QPoint* position)
{
    if (!m_grid || m_grid->GetRowCount() < 2)
        return nullptr;
    QPoint at = globalPos;
    if (fromKeyboard) {
        // The commands act on the selected rows, or on the current one.
        if (m_grid->SelectedRows().empty() && m_grid->CurrentRow() > 0)
            m_grid->SelectRows({m_grid->CurrentRow()});
        at = m_grid->CurrentRowMenuPosition();
    } else {
        // The row under the pointer becomes the target of the commands,
        // unless it is one of several selected already.
        const int row = m_grid->TableRowAt(globalPos);
        const std::vector<int> selected = m_grid->SelectedRows();
        // With rows 3 and 7 selected, a click on 7 keeps both, while a click on 9 makes 9 the
        // target. The header, row 0, leads to row 1, and a negative row means that the pointer is
        // on no row.
        if (row < 1 || std::find(selected.begin(), selected.end(), row) == selected.end()) {
            if (row >= 0)
                m_grid->GoToRow(std::max(row, 1));
            else
                m_grid->SelectRow(-1);
        }
    }
    // Built only after the selection is settled, and before the placing below, which needs the
    // menu's height.
    std::unique_ptr<QMenu> menu = MakeContextMenu();
    if (fromKeyboard) {
        // A menu that would run off the bottom of the screen opens above the
        // row instead, so that it still stands beside the row it acts on.
        const QScreen* screen = QGuiApplication::screenAt(at);
        const QRect cell = m_grid->CurrentWordCell();
        const int height = menu->sizeHint().height();
        // QRect::bottom is the last row of pixels inside, hence the + 1. On a screen whose usable
        // area runs from 0 to 1039, a menu 400 high at 700 would end at 1100, past 1040; with the
        // cell's top at 680 it opens at 280. If there is no room above either, the position stays
        // as it was.
        if (screen && !cell.isEmpty() && at.y() + height > screen->availableGeometry().bottom() + 1 &&
            cell.top() - height >= screen->availableGeometry().top())
            at.setY(cell.top() - height);
    }
    if (position)
        *position = at;
    return menu;
}

// The place comes from the current row, so the point passed in is not used. The call of exec lasts
// until the menu closes, and the menu is destroyed after that.
void CLexivoreView::OpenMenuAtCurrentRow()
{
    QPoint at;
    std::unique_ptr<QMenu> menu = PrepareContextMenu(QPoint(), true, &at);
    if (menu)
        menu->exec(at);
}

void CLexivoreView::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint at;
    std::unique_ptr<QMenu> menu =
        PrepareContextMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard, &at);
    // Accepted even when there is no menu to show, so that the request does not travel on to the
    // parent widget.
    event->accept();
    if (menu)
        menu->exec(at);
}
