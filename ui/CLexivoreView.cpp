#include "ui/CLexivoreView.h"

#include "archive/FileInput.h"
#include "core/CodePage.h"
#include "core/GridColumn.h"
#include "core/ProgressSink.h"
#include "core/WordDataList.h"
#include "export/FolderOfPath.h"
#include "export/HtmlReport.h"
#include "export/QuizListExport.h"
#include "platform/AppPaths.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "settings/SettingsExportOptions.h"
#include "settings/VersionStamp.h"
#include "ui/CExportOptionsDlg.h"
#include "ui/CLanguageCombo.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CProgressWindow.h"
#include "ui/CTextSampleDlg.h"
#include "ui/CWordContextDlg.h"
#include "ui/CWordDetailsDlg.h"
#include "ui/CWordGridCtrl.h"
#include "ui/FileMessages.h"
#include "ui/WordListPrinter.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>

namespace {

QString ToScreen(const std::string& text)
{
    return QString::fromStdString(CodePage::ToUtf8(text));
}

// A read-only figure with room for seven digits at whatever font it has now,
// also after the user changes the font size.
class StatisticsField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QSize minimumSizeHint() const override
    {
        QSize size = QLineEdit::minimumSizeHint();
        size.setWidth(std::max(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12));
        return size;
    }
    QSize sizeHint() const override { return minimumSizeHint().expandedTo(QLineEdit::sizeHint()); }
};

QLineEdit* MakeStatisticsField(QWidget* parent, const char* name)
{
    auto* field = new StatisticsField(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return field;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A local text file among the dragged items, or empty.
QString DroppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

CLexivoreView::CLexivoreView(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages,
                             ProfileStore* store, QWidget* parent)
    : QWidget(parent), m_document(document), m_settings(settings), m_languages(languages), m_store(store)
{
    setObjectName("CLexivoreView");
    m_progressFactory = [this]() -> std::unique_ptr<ProgressSink> {
        return std::make_unique<CProgressWindow>(this, m_store);
    };
    CreateControls();
    setAcceptDrops(true);
}

CLexivoreView::~CLexivoreView() = default;

void CLexivoreView::CreateControls()
{
    // The controls are created in the order of the form so that Tab walks
    // them the same way: text sample, search, statistics, select, languages,
    // export.
    auto* textGroup = new QGroupBox("Text Sample", this);
    m_pasteButton = MakeButton(textGroup, "Paste", "pasteButton");
    m_viewButton = MakeButton(textGroup, "View", "viewButton");
    QPushButton* newButton = MakeButton(textGroup, "New", "newButton");
    auto* textLayout = new QHBoxLayout(textGroup);
    textLayout->addWidget(m_pasteButton);
    textLayout->addWidget(m_viewButton);
    textLayout->addWidget(newButton);

    auto* searchGroup = new QGroupBox("Search", this);
    m_searchEdit = new QLineEdit(searchGroup);
    m_searchEdit->setObjectName("searchEdit");
    QPushButton* goButton = MakeButton(searchGroup, "Go", "goButton");
    auto* searchLayout = new QHBoxLayout(searchGroup);
    searchLayout->addWidget(m_searchEdit, 1);
    searchLayout->addWidget(goButton);

    auto* statisticsGroup = new QGroupBox("Statistics", this);
    auto* statisticsLayout = new QGridLayout(statisticsGroup);
    statisticsLayout->addWidget(new QLabel("Distinct words:", statisticsGroup), 0, 0);
    m_distinctWordsEdit = MakeStatisticsField(statisticsGroup, "distinctWordsEdit");
    statisticsLayout->addWidget(m_distinctWordsEdit, 0, 1);
    statisticsLayout->addWidget(new QLabel("Total words:", statisticsGroup), 1, 0);
    m_totalWordsEdit = MakeStatisticsField(statisticsGroup, "totalWordsEdit");
    statisticsLayout->addWidget(m_totalWordsEdit, 1, 1);
    statisticsLayout->addWidget(new QLabel("Sentences:", statisticsGroup), 2, 0);
    m_sentencesEdit = MakeStatisticsField(statisticsGroup, "sentencesEdit");
    statisticsLayout->addWidget(m_sentencesEdit, 2, 1);

    auto* selectGroup = new QGroupBox("Select", this);
    QPushButton* selectAll = MakeButton(selectGroup, "Select All", "selectAllButton");
    QPushButton* invert = MakeButton(selectGroup, "Invert selection", "invertSelectionButton");
    QPushButton* deselectAll = MakeButton(selectGroup, "Deselect All", "deselectAllButton");
    QPushButton* selectBelow = MakeButton(selectGroup, "Select below", "selectBelowButton");
    QPushButton* deleteSelected = MakeButton(selectGroup, "Delete selected", "deleteSelectedButton");
    auto* selectLayout = new QGridLayout(selectGroup);
    selectLayout->addWidget(selectAll, 0, 0);
    selectLayout->addWidget(invert, 0, 1);
    selectLayout->addWidget(deselectAll, 1, 0);
    selectLayout->addWidget(selectBelow, 1, 1);
    selectLayout->addWidget(deleteSelected, 2, 0, 1, 2);

    auto* translationGroup = new QGroupBox("Translation", this);
    auto* translationLayout = new QGridLayout(translationGroup);
    auto* fromLabel = new QLabel("From", translationGroup);
    m_fromList = new CLanguageCombo(translationGroup);
    m_fromList->setObjectName("fromList");
    fromLabel->setBuddy(m_fromList);
    auto* toLabel = new QLabel("To", translationGroup);
    m_toList = new CLanguageCombo(translationGroup);
    m_toList->setObjectName("toList");
    toLabel->setBuddy(m_toList);
    translationLayout->addWidget(fromLabel, 0, 0);
    translationLayout->addWidget(m_fromList, 0, 1);
    translationLayout->addWidget(toLabel, 1, 0);
    translationLayout->addWidget(m_toList, 1, 1);
    translationLayout->setRowStretch(2, 1);

    auto* exportGroup = new QGroupBox("Export to ...", this);
    m_recallioButton = MakeButton(exportGroup, "Recallio", "recallioButton");
    m_htmlButton = MakeButton(exportGroup, "HTML", "htmlButton");
    QPushButton* options = MakeButton(exportGroup, "Options", "optionsButton");
    options->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* exportLayout = new QGridLayout(exportGroup);
    exportLayout->addWidget(m_recallioButton, 0, 0);
    exportLayout->addWidget(m_htmlButton, 1, 0);
    exportLayout->addWidget(options, 0, 1, 2, 1);
    exportLayout->setRowStretch(2, 1);

    auto* firstColumn = new QVBoxLayout;
    firstColumn->addWidget(textGroup);
    firstColumn->addWidget(searchGroup);
    firstColumn->addStretch(1);

    auto* band = new QHBoxLayout;
    band->setContentsMargins(7, 7, 7, 7);
    band->addLayout(firstColumn);
    // The four boxes right of the first column share one height, as on the
    // form.
    band->addWidget(statisticsGroup);
    band->addWidget(selectGroup);
    band->addWidget(translationGroup);
    band->addWidget(exportGroup);
    band->addStretch(1);

    m_gridLayout = new QVBoxLayout;
    m_gridLayout->setContentsMargins(kGridMarginLeft, 0, kGridMarginRight, kGridMarginBottom);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addLayout(band);
    main->addLayout(m_gridLayout, 1);

    const QList<QWidget*> tabOrder = {m_pasteButton,     m_viewButton,     newButton,       m_searchEdit,
                                      goButton,          m_distinctWordsEdit, m_totalWordsEdit, m_sentencesEdit,
                                      selectAll,         invert,           deselectAll,     selectBelow,
                                      deleteSelected,    m_fromList,       m_toList,        m_recallioButton,
                                      m_htmlButton,      options};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(m_pasteButton, &QPushButton::clicked, this, &CLexivoreView::OnPaste);
    connect(m_viewButton, &QPushButton::clicked, this, &CLexivoreView::OnView);
    connect(newButton, &QPushButton::clicked, this, &CLexivoreView::newDocumentRequested);
    connect(goButton, &QPushButton::clicked, this, &CLexivoreView::OnGo);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &CLexivoreView::OnGo);
    connect(selectAll, &QPushButton::clicked, this, &CLexivoreView::OnSelectAll);
    connect(invert, &QPushButton::clicked, this, &CLexivoreView::OnInvertSelection);
    connect(deselectAll, &QPushButton::clicked, this, &CLexivoreView::OnDeselectAll);
    connect(selectBelow, &QPushButton::clicked, this, &CLexivoreView::OnSelectBelow);
    connect(deleteSelected, &QPushButton::clicked, this, &CLexivoreView::OnDeleteSelected);
    connect(m_recallioButton, &QPushButton::clicked, this, &CLexivoreView::OnExportRecallio);
    connect(m_htmlButton, &QPushButton::clicked, this, &CLexivoreView::OnExportHtml);
    connect(options, &QPushButton::clicked, this, &CLexivoreView::OnExportOptions);

    // Only the user's choice reaches the settings: FillLanguageCombos blocks
    // these while it fills and selects. The settings are written at exit.
    connect(m_fromList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_settings.m_langFrom = index;
    });
    connect(m_toList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_settings.m_langTo = index;
    });
}

void CLexivoreView::CreateGrid()
{
    m_grid = new CWordGridCtrl(this);
    m_grid->InitColumns();
    m_gridLayout->addWidget(m_grid);
    connect(m_grid, &CWordGridCtrl::cellDoubleClicked, this, &CLexivoreView::OnGridDoubleClicked);
    // The grid has no menu of its own: its requests, header included, go on
    // to the view like those of every other control in it.
    m_grid->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Tab reaches the grid after the last button of the band.
    setTabOrder(findChild<QPushButton*>("optionsButton"), m_grid);
}

void CLexivoreView::OnInitialUpdate()
{
    EnableAnalysisControls(m_document.m_list.m_pTextSample->m_split);
    UpdateStatistics();
    FillLanguageCombos();
    if (m_grid)
        return;
    CreateGrid();
    FitGridColumns();
}

void CLexivoreView::EnableAnalysisControls(bool analysed)
{
    m_viewButton->setEnabled(analysed);
    m_htmlButton->setEnabled(analysed);
    m_recallioButton->setEnabled(analysed);
    const bool couldPaste = m_pasteButton->isEnabled();
    m_pasteButton->setEnabled(!analysed);
    if (couldPaste != !analysed)
        emit canPasteChanged(!analysed);
}

void CLexivoreView::UpdateStatistics()
{
    const WordDataList& list = m_document.m_list;
    m_sentences = QString::number(list.m_pTextSample->m_sentences.size());
    m_distinctWords = QString::number(list.GetCount());
    m_totalWords = list.GetTotal();
    m_distinctWordsEdit->setText(m_distinctWords);
    m_totalWordsEdit->setText(QString::number(m_totalWords));
    m_sentencesEdit->setText(m_sentences);
    // The search field is left as the user typed it: writing the last search
    // back into it would throw away a word typed but not yet searched for.
}

void CLexivoreView::FillLanguageCombos()
{
    const QSignalBlocker blockFrom(m_fromList);
    const QSignalBlocker blockTo(m_toList);
    if (!m_listsFilled) {
        for (int i = 0; i < m_languages.GetCount(); ++i) {
            const QString name = ToScreen(m_languages.GetLanguage(i).m_displayName);
            m_fromList->AddString(name);
            m_toList->AddString(name);
        }
        m_listsFilled = true;
    }
    // A stored index outside the list selects nothing rather than a wrong
    // language.
    auto select = [](CLanguageCombo* list, int index) {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    };
    select(m_fromList, m_settings.m_langFrom);
    select(m_toList, m_settings.m_langTo);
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

std::string CLexivoreView::MakeSampleDisplayText(const std::string& sample)
{
    if (sample.size() < kShortenFrom)
        return sample;
    static const std::string separator =
        "\r\n\r\n .................     .................     .................\r\n\r\n";
    std::string shown;
    shown.reserve(2 * kShownEnd + separator.size());
    shown.append(sample, 0, kShownEnd);
    shown += separator;
    shown.append(sample, sample.size() - kShownEnd, kShownEnd);
    return shown;
}

bool CLexivoreView::CanPaste() const
{
    return m_pasteButton->isEnabled();
}

void CLexivoreView::OnPaste()
{
    if (!CanPaste())
        return;
    // A clipboard without text gives an empty string, which the length test
    // then rejects like any other short sample. The clipboard's 16-bit copy
    // is let go at once: a whole book in it is twice the book's size.
    PasteUtf8(QGuiApplication::clipboard()->text().toStdString(), 0);
}

void CLexivoreView::PasteText(const QString& text, std::size_t replacedCharacters)
{
    if (!CanPaste())
        return;
    PasteUtf8(text.toStdString(), replacedCharacters);
}

void CLexivoreView::PasteUtf8(std::string utf8, std::size_t replacedCharacters)
{
    CodePage::Converted converted = CodePage::FromUtf8(utf8);
    // Only the converted text goes on; holding both copies through the
    // extraction would cost another book's worth of memory.
    std::string().swap(utf8);
    PasteSample(std::move(converted.text), replacedCharacters + converted.replaced);
}

void CLexivoreView::PasteSample(std::string sample, std::size_t replacedCharacters)
{
    TextSample& textSample = *m_document.m_list.m_pTextSample;
    textSample.m_text = std::move(sample);

    {
        CTextSampleDlg viewer(window());
        viewer.SetText(ToScreen(MakeSampleDisplayText(textSample.m_text)));
        PromptService::Current().RunModal(viewer);
    }

    if (replacedCharacters > 0) {
        emit statusMessage(replacedCharacters == 1
                               ? QStringLiteral("1 character could not be shown in the program's code page and was "
                                                "replaced")
                               : QStringLiteral("%1 characters could not be shown in the program's code page and "
                                                "were replaced")
                                     .arg(replacedCharacters));
    }

    const std::size_t length = textSample.m_text.size();
    if (length <= static_cast<std::size_t>(kMinSampleLength)) {
        PromptService::Current().Message(
            this, QStringLiteral("There are only %1 characters in this text sample.  \nSorry, text sample should "
                                 "contain more than %2 characters.")
                      .arg(length)
                      .arg(kMinSampleLength),
            PromptService::Buttons::Ok);
    } else {
        // The sentence list must describe this text alone, even when a file
        // brought an unsplit sample with a stale list.
        textSample.m_sentences.clear();
        textSample.SplitIntoSentences();
        {
            std::unique_ptr<ProgressSink> progress = m_progressFactory();
            m_document.m_list.ExtractWords(*progress);
        }
        RefreshGrid();
        UpdateStatistics();
    }
    // The document may have been replaced while the progress window pumped
    // events; read the split flag afresh.
    EnableAnalysisControls(m_document.m_list.m_pTextSample->m_split);
}

bool CLexivoreView::ImportTextFile(const QString& path)
{
    if (!CanPaste())
        return false;
    std::string bytes;
    if (const FileResult read = FileInput::ReadFile(QFile::encodeName(path).toStdString(), bytes); !read.ok()) {
        PromptService::Current().Message(this, FileFailureMessage(read, FileTask::ImportText),
                                         PromptService::Buttons::Ok);
        return false;
    }
    CodePage::Converted converted = CodePage::DecodeTextFile(bytes);
    std::string().swap(bytes); // the raw bytes are not needed past this point
    PasteSample(std::move(converted.text), converted.replaced);
    return true;
}

void CLexivoreView::OnView()
{
    CTextSampleDlg viewer(window());
    viewer.SetText(ToScreen(m_document.m_list.m_pTextSample->GetNumberedSentences()));
    PromptService::Current().RunModal(viewer);
}

void CLexivoreView::OnGo()
{
    m_search = m_searchEdit->text();
    if (!m_grid)
        return;
    // Typed characters outside the code page become the replacement byte,
    // which no word holds, so such a search finds nothing, as it should.
    const std::string word = CodePage::FromUtf8(m_search.toStdString()).text;
    const int row = m_grid->Rows().FindWord(word);
    if (row < 1)
        return;
    m_grid->EnsureVisible(row, 0);
    m_grid->SetRowColour(row, kHighlightColour);
    m_grid->viewport()->update();
}

void CLexivoreView::PrintWordList(QPrinter& printer)
{
    const WordRows empty;
    const WordRows& rows = m_grid ? m_grid->Rows() : empty;
    if (PrintWordRows(printer, rows, m_document.GetTitle()) < 0)
        PromptService::Current().Message(this, QStringLiteral("The word list could not be printed."),
                                         PromptService::Buttons::Ok);
}

CWordGridCtrl* CLexivoreView::Grid() const
{
    return m_grid;
}

void CLexivoreView::OnDocumentNew()
{
    if (m_grid) {
        m_grid->ClearRows();
        FitGridColumns();
    }
    EnableAnalysisControls(false);
    UpdateStatistics();
}

void CLexivoreView::OnDocumentOpened()
{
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

void CLexivoreView::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (CanPaste() && (!DroppedFile(mime).isEmpty() || (mime && mime->hasText())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CLexivoreView::dropEvent(QDropEvent* event)
{
    if (!CanPaste()) {
        event->ignore();
        return;
    }
    const QMimeData* mime = event->mimeData();
    const QString file = DroppedFile(mime);
    const QString text = file.isEmpty() && mime && mime->hasText() ? mime->text() : QString();
    event->acceptProposedAction();
    // The flow shows modal windows; it runs once the drop is over, so the
    // program the text was dragged from is not kept waiting for them.
    QTimer::singleShot(0, this, [this, file, text]() {
        if (!file.isEmpty())
            ImportTextFile(file);
        else if (!text.isEmpty())
            PasteText(text);
    });
}

void CLexivoreView::SetChecks(int startRow, const std::function<bool(int row)>& mark)
{
    if (!m_grid)
        return;
    for (int row = startRow; row < m_grid->GetRowCount(); ++row)
        m_grid->SetCheck(row, mark(row));
}

void CLexivoreView::OnSelectAll()
{
    SetChecks(1, [](int) { return true; });
}

void CLexivoreView::OnInvertSelection()
{
    SetChecks(1, [this](int row) { return !m_grid->GetCheck(row); });
}

void CLexivoreView::OnDeselectAll()
{
    SetChecks(1, [](int) { return false; });
}

void CLexivoreView::OnSelectBelow()
{
    const int selected = SelectedWordRow();
    if (selected > 0)
        SetChecks(selected, [](int) { return true; });
}

void CLexivoreView::OnDeleteSelected()
{
    DeleteMarkedWords();
}

int CLexivoreView::SelectedWordRow() const
{
    if (!m_grid)
        return 0;
    const int row = m_grid->GetSelectedRow();
    return row > 0 && row < m_grid->GetRowCount() ? row : 0;
}

bool CLexivoreView::RemoveWords(const std::vector<std::string>& words)
{
    bool removed = false;
    for (const std::string& word : words)
        removed = m_document.m_list.RemoveWord(word) || removed;
    return removed;
}

void CLexivoreView::DeleteMarkedWords()
{
    if (!m_grid)
        return;
    const WordRows& rows = m_grid->Rows();
    std::vector<std::string> words;
    for (int row = 1; row < rows.GetRowCount(); ++row)
        if (rows.GetCheck(row))
            words.push_back(rows.GetItemText(row, COL_WORD));
    if (words.empty())
        return;

    // A long list would make the box taller than the screen: the first 100
    // words stand for all of them, and the dots say that there are more.
    constexpr std::size_t kListedWords = 100;
    QStringList listed;
    for (std::size_t i = 0; i < words.size() && i < kListedWords; ++i)
        listed.append(ToScreen(words[i]));
    QString list = listed.join(QStringLiteral(", "));
    if (words.size() >= kListedWords)
        list += QStringLiteral(" ...");
    const QString heading = words.size() == 1
                                ? QStringLiteral("Delete the following word?\n")
                                : QStringLiteral("Delete the following %1 words?\n").arg(words.size());
    if (PromptService::Current().Message(this, heading + list, PromptService::Buttons::YesNo,
                                         PromptService::Icon::Question) != PromptService::Answer::Yes)
        return;

    if (RemoveWords(words)) {
        m_document.SetModifiedFlag(true);
        RefreshGrid();
    }
}

void CLexivoreView::DeleteSelectedWord()
{
    const int row = SelectedWordRow();
    if (row == 0)
        return;
    // Read before the question: nothing may change the rows meanwhile, but
    // the word asked about is the one deleted even if something did.
    const std::string word = m_grid->Rows().GetItemText(row, COL_WORD);
    if (PromptService::Current().Message(this, QStringLiteral("Delete this word?"), PromptService::Buttons::YesNo,
                                         PromptService::Icon::Question) != PromptService::Answer::Yes)
        return;
    m_document.m_list.RemoveWord(word);
    m_document.SetModifiedFlag(true);
    RefreshGrid();
}

void CLexivoreView::OnGridDoubleClicked(int row, int /*column*/)
{
    if (row != 0)
        EditWordDetails(row);
}

void CLexivoreView::EditWordDetails(int row)
{
    if (!m_grid || row < 1 || row >= m_grid->GetRowCount())
        return;
    const WordRows& rows = m_grid->Rows();
    CWordDetailsDlg::Input input;
    input.word = rows.GetWord(row);
    input.translation = rows.GetTranslation(row);
    input.count = rows.GetCount(row);
    input.distinctWords = m_document.m_list.GetCount();

    const CWordDetailsDlg::Result result = CWordDetailsDlg::EditWordDetails(
        input,
        [this](const std::string& word) {
            CWordContextDlg::RunForWord(m_settings, m_languages, m_document.m_list, word, window());
        },
        window());

    bool changed = false;
    switch (result.action) {
    case CWordDetailsDlg::Action::Unchanged:
        break;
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
        RefreshGrid();
    }
}

void CLexivoreView::ShowWordContext()
{
    const int row = SelectedWordRow();
    if (row == 0)
        return;
    const std::string word = m_grid->Rows().GetItemText(row, COL_WORD);
    CWordContextDlg::RunForWord(m_settings, m_languages, m_document.m_list, word, window());
}

std::unique_ptr<QMenu> CLexivoreView::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(QStringLiteral("Main View"), this);
    menu->setObjectName("mainViewMenu");
    connect(menu->addAction(QStringLiteral("Show word context")), &QAction::triggered, this,
            &CLexivoreView::ShowWordContext);
    connect(menu->addAction(QStringLiteral("Show word details")), &QAction::triggered, this, [this] {
        if (const int row = SelectedWordRow())
            EditWordDetails(row);
    });
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Delete")), &QAction::triggered, this,
            &CLexivoreView::DeleteSelectedWord);
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("&Help")), &QAction::triggered, this, &CLexivoreView::helpRequested);
    connect(menu->addAction(QStringLiteral("Help &Topics")), &QAction::triggered, this,
            &CLexivoreView::helpTopicsRequested);
    connect(menu->addAction(QStringLiteral("&About Lexivore")), &QAction::triggered, this,
            &CLexivoreView::aboutRequested);
    return menu;
}

std::unique_ptr<QMenu> CLexivoreView::PrepareContextMenu(const QPoint& globalPos, bool fromKeyboard,
                                                         QPoint* position)
{
    if (!m_grid || m_grid->GetRowCount() < 2)
        return nullptr;

    // The row under the pointer becomes the target of the commands. A request
    // from the keyboard has no pointer over any row, so it selects nothing.
    int row = -1;
    if (!fromKeyboard) {
        QHeaderView* header = m_grid->horizontalHeader();
        const QPoint inHeader = header->mapFromGlobal(globalPos);
        const QPoint inRows = m_grid->viewport()->mapFromGlobal(globalPos);
        if (header->isVisible() && header->rect().contains(inHeader)) {
            if (header->logicalIndexAt(inHeader) >= 0)
                row = 0;
        } else if (m_grid->viewport()->rect().contains(inRows) && m_grid->columnAt(inRows.x()) >= 0) {
            const int modelRow = m_grid->rowAt(inRows.y());
            if (modelRow >= 0)
                row = modelRow + 1;
        }
    }
    m_grid->SelectRow(row);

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

void CLexivoreView::OnExportOptions()
{
    CExportOptionsDlg::RunExportOptions(this, m_settings);
}

void CLexivoreView::OnExportHtml()
{
    if (CExportOptionsDlg::RunExportOptions(this, m_settings))
        return;
    const QString installFolder = m_settings.m_installFolder.empty()
                                      ? FindInstallFolder()
                                      : QString::fromStdString(m_settings.m_installFolder);
    const QString templatePath = installFolder + QStringLiteral("/browser/lv_template.html");
    // The installed data folder is often read-only; the report goes to the
    // user's own page folder, and next to the template only when that folder
    // cannot be made.
    const QString userFolder = UserBrowserFolder();
    const QString outputPath = (userFolder.isEmpty() ? installFolder + QStringLiteral("/browser") : userFolder) +
                               QStringLiteral("/lv_report.html");

    HtmlReportInputs in;
    in.templatePath = QFile::encodeName(templatePath).toStdString();
    in.output = QFile::encodeName(outputPath).toStdString();
    in.documentTitle = CodePage::FromUtf8(m_document.GetTitle().toStdString()).text;
    in.mainSiteHost = m_settings.m_webSiteHost;

    const WordRows empty;
    const WordRows& rows = m_grid ? m_grid->Rows() : empty;
    ExportResult result;
    {
        std::unique_ptr<ProgressSink> progress = m_progressFactory();
        result = ExportHtml(rows, ExportOptionsFromSettings(m_settings), in, *progress);
    }
    // A report that could not be written is not opened: the path would show
    // an older report, or nothing, as if it were this one.
    if (result.ok()) {
        OpenInDesktop(QUrl::fromLocalFile(outputPath));
    } else if (const QString message = ExportFailureMessage(result); !message.isEmpty()) {
        PromptService::Current().Message(this, message, PromptService::Buttons::Ok);
    }
}

void CLexivoreView::OnExportRecallio()
{
    if (CExportOptionsDlg::RunExportOptions(this, m_settings))
        return;
    QString folder = m_settings.m_lastExportDir.empty() ? DocumentsFolder()
                                                        : QString::fromStdString(m_settings.m_lastExportDir);
    // The setting names a folder without a closing separator; the dialog
    // reads the last part of what it is given as the file name, so without
    // one it would open in the parent folder offering the folder's name.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // Replacing a list the user keeps in Recallio loses it, so the dialog asks
    // before an existing file is overwritten.
    const QString path = PromptService::Current().SaveFileName(
        this, QStringLiteral("Save As"), folder, QStringLiteral("Recallio files (*.fly)"), QStringLiteral("fly"),
        true);
    if (path.isEmpty())
        return;

    const WordRows empty;
    const WordRows& rows = m_grid ? m_grid->Rows() : empty;
    const std::time_t now = std::time(nullptr);
    const ExportResult result = WriteQuizList(QFile::encodeName(path).toStdString(), rows,
                                              ExportOptionsFromSettings(m_settings), MakeVersionStamp(now), now);
    if (!result.ok()) {
        PromptService::Current().Message(this, ExportFailureMessage(result), PromptService::Buttons::Ok);
        return;
    }
    m_settings.m_lastExportDir = GetFolderOfPath(path.toStdString());
}
