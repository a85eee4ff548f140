#include "ui/CLexivoreView.h"

#include "ui/AnkiExportCommands.h"
#include "ui/VocabularyCommands.h"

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
#include "ui/DropPayload.h"
#include "ui/ExportCommands.h"
#include "ui/SampleCommands.h"
#include "ui/WordCommands.h"
#include "ui/WordGridModel.h"
#include "ui/WordListPrinter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

CLexivoreView::CLexivoreView(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages,
                             ProfileStore* store, QWidget* parent)
    : QWidget(parent), m_document(document), m_settings(settings), m_languages(languages)
{
    setObjectName("CLexivoreView");
    m_progressFactory = [this, store]() -> std::unique_ptr<ProgressSink> {
        return std::make_unique<CProgressWindow>(this, store);
    };

    m_band = new ControlBand(this);
    m_gridLayout = new QVBoxLayout;
    m_gridLayout->setContentsMargins(kGridMarginLeft, 0, kGridMarginRight, kGridMarginBottom);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(m_band);
    main->addLayout(m_gridLayout, 1);

    m_samples = new SampleCommands(
        m_document, this, [this] { return CanPaste(); }, m_progressFactory,
        [this] { return m_languages.GetLanguage(m_settings.m_langFrom).m_code; }, this);
    m_words = new WordCommands(
        m_document, m_settings, m_languages, this, [this] { return m_grid; }, this);
    m_exports = new ExportCommands(
        m_document, m_settings, this,
        [this]() -> const WordRows& {
            static const WordRows empty;
            return m_grid ? m_grid->Rows() : empty;
        },
        m_progressFactory, this);
    m_vocabulary = new VocabularyCommands(
        m_document, m_settings, m_languages, this, [this] { return m_grid; }, this);
    m_anki = new AnkiExportCommands(
        m_document, m_settings, *m_vocabulary, this,
        [this]() -> const WordRows& {
            static const WordRows empty;
            return m_grid ? m_grid->Rows() : empty;
        },
        this);

    connect(m_band, &ControlBand::pasteClicked, this, &CLexivoreView::OnPaste);
    connect(m_band, &ControlBand::viewClicked, m_samples, &SampleCommands::ShowSentences);
    connect(m_band, &ControlBand::newClicked, this, &CLexivoreView::newDocumentRequested);
    connect(m_band, &ControlBand::searchRequested, this, [this] { m_words->FindWord(m_band->SearchText()); });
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
    connect(m_words, &WordCommands::wordsChanged, this, &CLexivoreView::RefreshGrid);
    connect(m_words, &WordCommands::wordsChanged, m_vocabulary, &VocabularyCommands::OnWordsChanged);
    connect(m_band, &ControlBand::ankiClicked, m_anki, &AnkiExportCommands::ExportToAnki);
    connect(m_band, &ControlBand::coverageChartClicked, m_vocabulary, &VocabularyCommands::ShowCoverageChart);
    connect(m_band, &ControlBand::hideUnderstoodToggled, m_vocabulary, &VocabularyCommands::SetHideUnderstood);
    connect(m_vocabulary->HideUnderstoodAction(), &QAction::toggled, m_band, &ControlBand::SetHideUnderstood);
    m_band->SetHideUnderstood(m_settings.m_hideUnderstood);
    connect(m_vocabulary, &VocabularyCommands::statusMessage, this, &CLexivoreView::statusMessage);
    connect(m_vocabulary, &VocabularyCommands::statusesChanged, this, &CLexivoreView::UpdateCoverage);
    connect(m_vocabulary, &VocabularyCommands::refillRequested, this, &CLexivoreView::RefreshGrid);
    connect(m_vocabulary, &VocabularyCommands::gridReshaped, this, &CLexivoreView::FitGridColumns);
    connect(m_anki, &AnkiExportCommands::statusMessage, this, &CLexivoreView::statusMessage);
    connect(&m_document, &CLexivoreDoc::documentSaved, m_vocabulary, &VocabularyCommands::RecordDocument);

    // Only the user's choice reaches the settings: FillLanguageCombos blocks
    // these while it fills and selects. The settings are written at exit.
    connect(m_band->FromList(), &QComboBox::currentIndexChanged, this, [this] {
        if (const int language = m_band->FromList()->SelectedLanguage(); language >= 0) {
            m_settings.m_langFrom = language;
            OnLanguageFromChanged();
        }
    });
    connect(m_band->ToList(), &QComboBox::currentIndexChanged, this, [this] {
        if (const int language = m_band->ToList()->SelectedLanguage(); language >= 0)
            m_settings.m_langTo = language;
    });
    setAcceptDrops(true);
}

CLexivoreView::~CLexivoreView() = default;

void CLexivoreView::CreateGrid()
{
    m_grid = new CWordGridCtrl(this);
    m_grid->InitColumns();
    m_vocabulary->AttachGrid(m_grid);
    m_gridLayout->addWidget(m_grid);
    // Translations typed into the grid go to the vocabulary as they come.
    connect(m_grid->Model(), &QAbstractItemModel::dataChanged, m_vocabulary,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::EditRole) || roles.contains(Qt::DisplayRole))
                    m_vocabulary->StoreTranslations();
            });
    connect(m_grid, &CWordGridCtrl::cellDoubleClicked, this, [this](int row, int) {
        if (row != 0)
            EditWordDetails(row);
    });
    // The grid has no menu of its own: its requests, header included, go on
    // to the view like those of every other control in it.
    m_grid->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Tab reaches the grid after the last button of the band.
    setTabOrder(m_band->LastControl(), m_grid);
}

void CLexivoreView::OnInitialUpdate()
{
    EnableAnalysisControls(m_document.m_list.m_pTextSample->m_split);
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
    const WordDataList& list = m_document.m_list;
    m_band->SetStatistics(list.GetCount(), list.GetTotal(),
                          static_cast<qint64>(list.m_pTextSample->m_sentences.size()));
}

void CLexivoreView::FillLanguageCombos()
{
    CLanguageCombo* from = m_band->FromList();
    CLanguageCombo* to = m_band->ToList();
    const QSignalBlocker blockFrom(from);
    const QSignalBlocker blockTo(to);
    if (!m_listsFilled) {
        for (int i = 0; i < m_languages.GetCount(); ++i) {
            const Language& language = m_languages.GetLanguage(i);
            // The English name sorts the list; the language's own name beside
            // it is what a native speaker looks for.
            QString name = QString::fromStdString(language.m_displayName);
            if (language.m_nativeName != language.m_displayName)
                name += QStringLiteral(" \u2014 ") + QString::fromStdString(language.m_nativeName);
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

int CLexivoreView::RefreshGrid()
{
    if (!m_grid)
        return -1;
    // The grid re-applies its last sort and recolours as part of the refill;
    // the columns are fitted afterwards because the row count decides
    // whether a vertical scroll bar takes some of the width.
    const int filled = m_grid->Refill(m_document.m_list.m_words);
    FitGridColumns();
    UpdateStatistics();
    return filled;
}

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

void CLexivoreView::OnAnalysisFinished()
{
    // The words the vocabulary knows arrive marked and translated.
    m_vocabulary->ApplyToDocument(false);
    RefreshGrid();
    // The document may have been replaced while the progress window pumped
    // events; read the split flag afresh.
    EnableAnalysisControls(m_document.m_list.m_pTextSample->m_split);
}

void CLexivoreView::EditWordDetails(int row)
{
    m_words->EditWordDetails(row);
}

void CLexivoreView::PrintWordList(QPrinter& printer)
{
    const WordRows empty;
    const WordRows& rows = m_grid ? m_grid->Rows() : empty;
    if (PrintWordRows(printer, rows, m_document.GetTitle()) < 0)
        PromptService::Current().Message(this, tr("The word list could not be printed."), PromptService::Buttons::Ok);
}

CWordGridCtrl* CLexivoreView::Grid() const
{
    return m_grid;
}

void CLexivoreView::OnLanguageFromChanged()
{
    m_vocabulary->ApplyToDocument();
    RefreshGrid();
}

void CLexivoreView::UpdateCoverage()
{
    const VocabularyCommands& vocabulary = *m_vocabulary;
    const QString known =
        vocabulary.HasCoverage() ? QString::number(vocabulary.CurrentCoverage().knownWords) : QString();
    m_band->SetCoverage(known, vocabulary.CoveredText(), vocabulary.CoverageExplanation());
}

void CLexivoreView::OnDocumentNew()
{
    m_vocabulary->ForgetDocument();
    if (m_grid) {
        m_grid->ClearRows();
        FitGridColumns();
    }
    EnableAnalysisControls(false);
    UpdateStatistics();
}

void CLexivoreView::OnDocumentOpened()
{
    m_vocabulary->ApplyToDocument();
    RefreshGrid();
    // A file may hold a sample that was never split (a document saved before
    // any paste): such a document must still be pasteable into.
    EnableAnalysisControls(m_document.m_list.m_pTextSample->m_split);
    UpdateStatistics();
}

void CLexivoreView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitGridColumns();
}

bool CLexivoreView::AcceptsDrop(const QMimeData* mime) const
{
    return CanPaste() && !DropPayload::From(mime).IsEmpty();
}

void CLexivoreView::Drop(const QMimeData* mime)
{
    const DropPayload payload = DropPayload::From(mime);
    // The flow shows modal windows; it runs once the drop is over, so the
    // program the text was dragged from is not kept waiting for them.
    QTimer::singleShot(0, this, [this, payload]() {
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
    if (!AcceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Drop(event->mimeData());
}

std::unique_ptr<QMenu> CLexivoreView::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(tr("Main View"), this);
    menu->setObjectName("mainViewMenu");
    connect(menu->addAction(tr("Show word context")), &QAction::triggered, m_words, &WordCommands::ShowWordContext);
    connect(menu->addAction(tr("Show word details")), &QAction::triggered, m_words,
            &WordCommands::EditSelectedWordDetails);
    menu->addSeparator();
    m_vocabulary->AddStatusActions(*menu);
    menu->addSeparator();
    connect(menu->addAction(tr("Delete")), &QAction::triggered, m_words, &WordCommands::DeleteSelectedWord);
    menu->addSeparator();
    connect(menu->addAction(tr("&Help")), &QAction::triggered, this, &CLexivoreView::helpRequested);
    connect(menu->addAction(tr("Help &Topics")), &QAction::triggered, this, &CLexivoreView::helpTopicsRequested);
    connect(menu->addAction(tr("&About Lexivore")), &QAction::triggered, this, &CLexivoreView::aboutRequested);
    return menu;
}

std::unique_ptr<QMenu> CLexivoreView::PrepareContextMenu(const QPoint& globalPos, bool fromKeyboard, QPoint* position)
{
    if (!m_grid || m_grid->GetRowCount() < 2)
        return nullptr;
    // The row under the pointer becomes the target of the commands. A request
    // from the keyboard has no pointer over any row, so it selects nothing.
    m_grid->SelectRow(fromKeyboard ? -1 : m_grid->TableRowAt(globalPos));

    QPoint at = globalPos;
    if (fromKeyboard) {
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        at = QPoint((2 * topLeft.x() + width()) / 2, (2 * topLeft.y() + height()) / 2);
    }
    if (position)
        *position = at;
    return MakeContextMenu();
}

void CLexivoreView::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint at;
    std::unique_ptr<QMenu> menu =
        PrepareContextMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard, &at);
    event->accept();
    if (menu)
        menu->exec(at);
}
