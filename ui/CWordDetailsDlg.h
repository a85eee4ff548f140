#pragma once

#include "dictionary/LookupResult.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class Language;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;
class SpeechCommands;

// One entry of the vocabulary list: the word, its count and frequency, and
// the translation the user can edit. The dialog changes no data itself: it
// hands the edited translation and the deletion mark back to its caller.
//
// It opens with the translation selected in its field, so a translation typed
// right after the double-click lands there; Tab goes word, translation,
// Paste, Copy, View Context, Delete, OK, Cancel, and Enter is OK whatever
// button was pressed last.
class CWordDetailsDlg : public QDialog {
    Q_OBJECT
public:
    // What the caller knows of the word, from its grid row (code-page text).
    struct Input {
        std::string word;
        std::string translation;
        std::int32_t count = 0;
        std::int64_t runningWords = 0; // every word of the text, as counted
        // The document's language and the word's first sentence, for Speak
        // Word and Speak Sentence; without a language the dialog has neither.
        const Language* language = nullptr;
        std::string sentence;
        // What the dictionaries have of the word, shown under the
        // translation; a click on a sense puts it into the field. Null: no
        // dictionaries are asked.
        const LookupResult* entries = nullptr;
    };
    enum class Action {
        Unchanged,         // Cancel, No to the deletion, or nothing edited
        ChangeTranslation, // store Result::translation as the entry's translation
        Delete,            // the user confirmed: remove the word from the list
    };
    struct Result {
        Action action = Action::Unchanged;
        std::string translation; // code-page text, for ChangeTranslation
    };

    explicit CWordDetailsDlg(QWidget* parent = nullptr);

    // Runs the dialog for one word and asks to confirm a deletion. The caller
    // applies the result to the word list; any action other than Unchanged
    // marks the document modified (a deletion even when the word has gone
    // from the list meanwhile). viewContext opens the word's context page
    // for "View Context"; it may be empty.
    static Result EditWordDetails(const Input& input, const std::function<void(const std::string& word)>& viewContext,
                                  QWidget* parent = nullptr);

    // Occurrences per 10,000 words of the running text; 0 for a text without
    // words. Computed in 64 bits and floating point: count × 10000 overflows
    // 32 bits from 214749 on.
    static double Frequency(std::int64_t count, std::int64_t runningWords);
    // The frequency as the dialog shows it: two decimals in the user's
    // locale ("808.24", "0.01").
    static QString FormatFrequency(double frequency);

    // Fills the controls from the members, once; opening the dialog does it
    // for a caller that has not.
    void OnInitDialog();
    // Sends the members to the controls, or reads the editable ones back.
    void UpdateData(bool saveAndValidate);
    void accept() override;

    void OnCopy();
    void OnPaste();
    void OnViewContext();

    // The members as the caller sets them before the run (UTF-8 for the
    // screen); after OK, m_translation and m_deleteFromList hold the answer.
    QString m_word;
    bool m_deleteFromList = false;
    QString m_translation;
    std::int32_t m_count = 0;
    double m_frequency = 0;
    std::function<void()> m_viewContext;

    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLineEdit* m_wordEdit = nullptr;
    QCheckBox* m_deleteCheck = nullptr;
    QPushButton* m_viewContextButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QLineEdit* m_translationEdit = nullptr;
    QPushButton* m_pasteButton = nullptr;
    QLineEdit* m_countEdit = nullptr;
    QLineEdit* m_frequencyEdit = nullptr;
    // Out of the Tab order: F9 and Shift+F9 reach them.
    QTextBrowser* m_entriesBrowser = nullptr; // hidden without entries
    QToolButton* m_speakWordButton = nullptr;
    QToolButton* m_speakSentenceButton = nullptr;
    SpeechCommands* m_speech = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_initialised = false;
};
