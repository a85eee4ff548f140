#pragma once

#include "ui/ProgressFactory.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class AnkiExportCommands;
class AppSettings;
class CLexivoreDoc;
class CWordGridCtrl;
class DictionaryLookup;
class DocumentLanguage;
class ControlBand;
class ExportCommands;
class LanguageList;
class ProfileStore;
class QContextMenuEvent;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMimeData;
class QPoint;
class QPrinter;
class QScrollArea;
class QVBoxLayout;
class SampleCommands;
class SpeechCommands;
class SuggestionCommands;
class VocabularyCommands;
class WordCommands;
class WordEditHistory;
struct WordChange;

// The program's one view: the band of controls that drive an analysis above
// the word grid. It shows the document and wires the controls to the
// commands that act on it (SampleCommands, WordCommands, ExportCommands); it
// holds no analysis data and reaches the document's word list afresh at every
// use.
class CLexivoreView : public QWidget {
    Q_OBJECT
public:
    CLexivoreView(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages, ProfileStore* store,
                  QWidget* parent = nullptr);
    ~CLexivoreView() override;

    // Called each time a new or opened document is shown.
    void OnInitialUpdate();
    void EnableAnalysisControls(bool analysed);
    void UpdateStatistics();
    void FillLanguageCombos();
    // Rebuilds the grid from the document's words: the marks go, the last sort
    // stays.
    int RefreshGrid();
    // Rebuilds it after words left or came back: the marks of the others, the
    // scroll position and the current place stay; the given words are
    // selected when there.
    int RefreshGridInPlace(const std::vector<std::string>& select = {});
    void FitGridColumns();

    // The ways a text comes in; they run only while Paste is enabled.
    void OnPaste();
    void PasteText(const QString& text, std::size_t replacedCharacters = 0);
    bool ImportTextFile(const QString& path);
    bool CanPaste() const;
    // Drops onto the view or anywhere on the main window.
    bool AcceptsDrop(const QMimeData* mime) const;
    void Drop(const QMimeData* mime);

    // Prints the word list as the grid shows it.
    void PrintWordList(QPrinter& printer);

    CWordGridCtrl* Grid() const;
    SampleCommands& Samples() const { return *m_samples; }
    WordCommands& Words() const { return *m_words; }
    ExportCommands& Exports() const { return *m_exports; }
    WordEditHistory& History() const { return *m_history; }
    VocabularyCommands& Vocabulary() const { return *m_vocabulary; }
    DocumentLanguage& TextLanguage() const { return *m_documentLanguage; }
    AnkiExportCommands& Anki() const { return *m_anki; }
    SpeechCommands& Speech() const { return *m_speech; }
    DictionaryLookup& Dictionaries() const { return *m_dictionaries; }
    SuggestionCommands& Suggestions() const { return *m_suggestions; }

    // Find as you type: the field's text is looked for as it changes; these
    // go to the next or the previous match (F3, Shift+F3) and to the field
    // (Ctrl+F).
    void FindNext();
    void FindPrevious();
    void FocusSearch();
    // What the status bar says about the list: how many words are selected
    // and ticked, and how many the filter shows; empty when there is nothing
    // to say.
    QString SelectionSummary() const;
    // The band's figures of what the learner knows of the text.
    void UpdateCoverage();

    void EditWordDetails(int row);

    // The context menu for a request at globalPos: selects the row under the
    // pointer unless it is one of the selected rows already (the header row
    // stands for row 1, outside all rows nothing is selected) and returns the
    // menu with *position set to where it opens, or null when the list has no
    // words. A keyboard request (the Menu key, Shift+F10) keeps the selection
    // and opens the menu at the current row. Only the event handler and the
    // grid's menu key run it.
    std::unique_ptr<QMenu> PrepareContextMenu(const QPoint& globalPos, bool fromKeyboard, QPoint* position);
    // The "Main View" popup with its actions wired to the commands.
    std::unique_ptr<QMenu> MakeContextMenu();

    // Opens the progress display of the word extraction and the report.
    ProgressFactory m_progressFactory;

    // Space kept free left, right and below the grid.
    static constexpr int kGridMarginLeft = 5;
    static constexpr int kGridMarginRight = 5;
    static constexpr int kGridMarginBottom = 5;
    // The rows the grid keeps room for when the band needs more lines.
    static constexpr int kGridRowsKept = 6;

signals:
    // The "New" button asks for File > New.
    void newDocumentRequested();
    // A text for the status bar's message pane.
    void statusMessage(const QString& text);
    // The selection summary changed (SelectionSummary()).
    void selectionSummaryChanged(const QString& summary);
    // Paste (and with it Import and drops) became possible or impossible.
    void canPasteChanged(bool canPaste);
    // The context menu's help and about entries, handled by the main frame.
    void helpRequested();
    void helpTopicsRequested();
    void aboutRequested();

public slots:
    void OnDocumentNew();
    void OnDocumentOpened();
    // Words of the document were translated, removed or restored.
    void OnWordsChanged(const WordChange& change);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the band the height of its lines, as far as the grid's room
    // allows; beyond that the band scrolls.
    void FitBand();
    void CreateGrid();
    void OnAnalysisFinished();
    // The From language is another: the vocabulary is read for it.
    void OnLanguageFromChanged();
    int GridRectWidth() const;
    void OnSearchTextChanged(const QString& text);
    void Find(int from);
    void ApplyFilter();
    void OpenMenuAtCurrentRow();
    void UpdateCollation();

    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    const LanguageList& m_languages;

    ControlBand* m_band = nullptr;
    QScrollArea* m_bandArea = nullptr;
    CWordGridCtrl* m_grid = nullptr;
    QVBoxLayout* m_gridLayout = nullptr;
    SampleCommands* m_samples = nullptr;
    WordCommands* m_words = nullptr;
    ExportCommands* m_exports = nullptr;
    WordEditHistory* m_history = nullptr;
    VocabularyCommands* m_vocabulary = nullptr;
    DocumentLanguage* m_documentLanguage = nullptr;
    AnkiExportCommands* m_anki = nullptr;
    SpeechCommands* m_speech = nullptr;
    std::unique_ptr<DictionaryLookup> m_dictionaries;
    SuggestionCommands* m_suggestions = nullptr;
    bool m_listsFilled = false;
};
