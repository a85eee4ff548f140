#pragma once

#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class AppSettings;
class CLanguageCombo;
class CLexivoreDoc;
class CWordGridCtrl;
class LanguageList;
class ProfileStore;
class ProgressSink;
class QDragEnterEvent;
class QDropEvent;
class QLineEdit;
class QPrinter;
class QPushButton;
class QVBoxLayout;

// The program's one view: the band of controls that drive an analysis (paste,
// view, new, search, statistics, languages, selection, export) above the word
// grid. It holds no analysis data and reaches the document's word list afresh
// at every use.
class CLexivoreView : public QWidget {
    Q_OBJECT
public:
    CLexivoreView(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages,
                  ProfileStore* store, QWidget* parent = nullptr);
    ~CLexivoreView() override;

    // Called each time a new or opened document is shown.
    void OnInitialUpdate();
    void EnableAnalysisControls(bool analysed);
    void UpdateStatistics();
    void FillLanguageCombos();
    int RefreshGrid();
    void FitGridColumns();

    // The paste flow on a given text (UTF-8 from the clipboard, a dropped or
    // imported file); runs only while Paste is enabled.
    void PasteText(const QString& text, std::size_t replacedCharacters = 0);
    void OnPaste();
    void OnView();
    void OnGo();
    bool ImportTextFile(const QString& path);
    bool CanPaste() const;

    // Prints the word list as the grid shows it.
    void PrintWordList(QPrinter& printer);

    CWordGridCtrl* Grid() const;

    // What the viewer shows of a freshly pasted sample: all of it below 5000
    // characters, else both ends around a dotted separator.
    static std::string MakeSampleDisplayText(const std::string& sample);

    // Opens the progress display of the word extraction. Tests replace it with
    // a sink that cancels on cue.
    std::function<std::unique_ptr<ProgressSink>()> m_progressFactory;

    // Space kept free left, right and below the grid.
    static constexpr int kGridMarginLeft = 5;
    static constexpr int kGridMarginRight = 5;
    static constexpr int kGridMarginBottom = 5;
    // Samples of this many characters or fewer are not analysed.
    static constexpr int kMinSampleLength = 100;
    // Samples of this many characters or more are shown shortened after a paste.
    static constexpr std::size_t kShortenFrom = 5000;
    static constexpr std::size_t kShownEnd = 2500;

signals:
    // The "New" button asks for File > New.
    void newDocumentRequested();
    // A text for the status bar's message pane.
    void statusMessage(const QString& text);
    // Paste (and with it Import and drops) became possible or impossible.
    void canPasteChanged(bool canPaste);

public slots:
    void OnDocumentNew();
    void OnDocumentOpened();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    // The selection and export commands arrive with the word commands; the
    // buttons are wired to these until then.
    void OnSelectAll();
    void OnInvertSelection();
    void OnDeselectAll();
    void OnSelectBelow();
    void OnDeleteSelected();
    void OnExportRecallio();
    void OnExportHtml();
    void OnExportOptions();

private:
    void CreateControls();
    void CreateGrid();
    // The paste flow from step 1 on, for a sample already in the code page.
    void PasteSample(std::string sample, std::size_t replacedCharacters);
    int GridRectWidth() const;

    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    const LanguageList& m_languages;
    ProfileStore* m_store;

    CWordGridCtrl* m_grid = nullptr;
    CLanguageCombo* m_toList = nullptr;
    CLanguageCombo* m_fromList = nullptr;
    QPushButton* m_recallioButton = nullptr;
    QPushButton* m_htmlButton = nullptr;
    QPushButton* m_viewButton = nullptr;
    QPushButton* m_pasteButton = nullptr;

    // The values shown in the statistics fields and typed into the search
    // field.
    QString m_distinctWords;
    QString m_sentences;
    QString m_search;
    int m_totalWords = 0;

    QLineEdit* m_searchEdit = nullptr;
    QLineEdit* m_distinctWordsEdit = nullptr;
    QLineEdit* m_totalWordsEdit = nullptr;
    QLineEdit* m_sentencesEdit = nullptr;
    QVBoxLayout* m_gridLayout = nullptr;

    bool m_listsFilled = false;
};
