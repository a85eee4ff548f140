#pragma once

#include <QWidget>

class CLanguageCombo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The band of controls above the word grid: text sample, search and filter,
// statistics, selection, languages and export. It only shows and reports:
// every button is a signal, and whoever owns the band decides what it does.
// Its boxes flow onto further lines when the window is too narrow for one,
// so the program stays usable on a small screen or at a large scale factor.
class ControlBand : public QWidget {
    Q_OBJECT
public:
    explicit ControlBand(QWidget* parent = nullptr);

    // Paste comes and goes with the analysis: before it the text can be
    // pasted, after it the text can be viewed and exported.
    void EnableAnalysisControls(bool analysed);
    bool CanPaste() const;
    void SetStatistics(qint64 distinctWords, qint64 totalWords, qint64 sentences);
    // The learner's share of the text: the known words and the running text
    // they cover, as shown ("1234", "87.4 %"); a dash when nothing is known.
    void SetCoverage(const QString& knownWords, const QString& covered, const QString& explanation);
    // The text's language and how it was found ("Spanish (detected)"), with
    // the sentence of its tip; empty before a text comes.
    void SetLanguage(const QString& language, const QString& explanation);
    // The "Hide known" box, set without reporting it.
    void SetHideUnderstood(bool hide);

    QString SearchText() const;
    // Puts the cursor in the search field with its text selected (Ctrl+F).
    void FocusSearch();
    // How the last search went: the field shows it, in the theme's colours.
    enum class SearchFeedback { None, Found, NotFound };
    void SetSearchFeedback(SearchFeedback feedback);
    SearchFeedback GetSearchFeedback() const { return m_feedback; }
    // The filter beside the search: untranslated words only, a minimum count
    // (1 lets every count through).
    bool UntranslatedOnly() const;
    int MinimumCount() const;
    CLanguageCombo* FromList() const { return m_fromList; }
    CLanguageCombo* ToList() const { return m_toList; }
    // The last control in the band's Tab order, after which the grid comes.
    QWidget* LastControl() const;

signals:
    void pasteClicked();
    void viewClicked();
    void newClicked();
    void searchRequested(); // Go, or Enter in the search field: the next match
    void searchTextChanged(const QString& text);
    // Down in the search field: the learner goes on to the list.
    void listRequested();
    void filterChanged();
    void selectAllClicked();
    void invertSelectionClicked();
    void deselectAllClicked();
    void selectBelowClicked();
    void deleteSelectedClicked();
    void recallioClicked();
    void htmlClicked();
    void optionsClicked();
    void ankiClicked();
    void hideUnderstoodToggled(bool hide);
    void coverageChartClicked();
    // Paste (and with it Import and drops) became possible or impossible.
    void canPasteChanged(bool canPaste);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_pasteButton = nullptr;
    QPushButton* m_viewButton = nullptr;
    QPushButton* m_recallioButton = nullptr;
    QPushButton* m_htmlButton = nullptr;
    QPushButton* m_optionsButton = nullptr;
    QPushButton* m_ankiButton = nullptr;
    QPushButton* m_chartButton = nullptr;
    QCheckBox* m_hideUnderstoodBox = nullptr;
    QLineEdit* m_knownWordsEdit = nullptr;
    QLineEdit* m_coveredEdit = nullptr;
    QLabel* m_languageLabel = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QCheckBox* m_untranslatedCheck = nullptr;
    QSpinBox* m_minimumCountSpin = nullptr;
    SearchFeedback m_feedback = SearchFeedback::None;
    QLineEdit* m_distinctWordsEdit = nullptr;
    QLineEdit* m_totalWordsEdit = nullptr;
    QLineEdit* m_sentencesEdit = nullptr;
    CLanguageCombo* m_fromList = nullptr;
    CLanguageCombo* m_toList = nullptr;
};
