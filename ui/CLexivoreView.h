#pragma once

#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppSettings;
class CLanguageCombo;
class CLexivoreDoc;
class CWordGridCtrl;
class LanguageList;
class ProfileStore;
class ProgressSink;
class QDragEnterEvent;
class QDropEvent;
class QContextMenuEvent;
class QLineEdit;
class QMenu;
class QPoint;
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

    // The word commands. They read the words from the grid's rows, change the
    // document's word map directly and rebuild the grid afterwards.
    // Runs the details dialog for a word row and applies what it returns.
    void EditWordDetails(int row);
    // The context page of the selected row's word.
    void ShowWordContext();
    // Asks once for every word with a check mark and deletes them all.
    void DeleteMarkedWords();
    // Asks, then deletes the selected row's word.
    void DeleteSelectedWord();
    // The word row selected in the grid, or 0 when there is none.
    int SelectedWordRow() const;

    // The context menu for a request at globalPos: selects the row under the
    // pointer (the header row stands for row 1, outside all rows nothing is
    // selected) and returns the menu with *position set to where it opens,
    // or null when the list has no words. A keyboard request opens it at the
    // centre of the view. Only the event handler runs it.
    std::unique_ptr<QMenu> PrepareContextMenu(const QPoint& globalPos, bool fromKeyboard, QPoint* position);
    // The "Main View" popup with its actions wired to the view.
    std::unique_ptr<QMenu> MakeContextMenu();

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
    // The context menu's help and about entries, handled by the main frame.
    void helpRequested();
    void helpTopicsRequested();
    void aboutRequested();

public slots:
    void OnDocumentNew();
    void OnDocumentOpened();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    // The four selection buttons change only check marks: no refresh, and the
    // document stays as it was.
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
    // The paste flow for UTF-8 text.
    void PasteUtf8(std::string utf8, std::size_t replacedCharacters);
    // The paste flow from step 1 on, for a sample already in the code page.
    void PasteSample(std::string sample, std::size_t replacedCharacters);
    int GridRectWidth() const;
    // Sets the check mark of every word row from startRow on to mark(row).
    void SetChecks(int startRow, const std::function<bool(int row)>& mark);
    // Removes the words from the map; true when at least one was there.
    bool RemoveWords(const std::vector<std::string>& words);
    void OnGridDoubleClicked(int row, int column);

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
