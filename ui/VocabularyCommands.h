#pragma once

#include "core/WordChange.h"
#include "vocab/Coverage.h"
#include "vocab/StoredWord.h"
#include "vocab/VocabularyStore.h"
#include "vocab/WordStatus.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class AppSettings;
class CLexivoreDoc;
class CWordGridCtrl;
class LanguageList;
class QAction;
class QKeySequence;
class QMenu;
class QWidget;
class WordEditHistory;
enum class StoreTask;

// The learner's vocabulary in the program: the store the settings name,
// what it knows of the open document's words (their statuses, the
// translations typed in other documents), the status commands on the grid's
// rows, and the coverage of the text.
//
// Statuses live in the store and in the grid's rows, never in the document:
// the word list and the .cool file stay as they are. Translations do go into
// the document, since the learner typed them for these words.
//
// Every change a learner makes goes through the edit history, which writes
// the store through Hold, LearnTranslations, WriteStatus and the Restore
// functions below: only the words that changed are written, and an undo
// writes back what the store held before.
//
// The store is opened once and kept; every change is one transaction of its
// own, so another copy of the program or the command line working on the
// same file loses nothing. A store that cannot be used is reported once, and
// the program goes on without it.
class VocabularyCommands : public QObject {
    Q_OBJECT
public:
    // window is the view the commands and their shortcuts belong to; grid()
    // gives the grid once it exists; the changes go through history.
    VocabularyCommands(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages, QWidget* window,
                       std::function<CWordGridCtrl*()> grid, WordEditHistory& history, QObject* parent = nullptr);
    ~VocabularyCommands() override;

    // The store in use: the settings' file, or the default one in the user's
    // data folder.
    QString ConfiguredPath() const;
    static QString DefaultPath();
    bool HasStore() const { return m_store->IsOpen(); }
    bool CanChangeStore() const { return m_store->IsOpen() && !m_store->IsReadOnly(); }
    VocabularyStore& Store() { return *m_store; }
    // Opens the configured store unless that was tried already; false when
    // there is none to use (the user was told).
    bool EnsureStore();
    // Switches to the vocabulary at path and makes it the setting; the store
    // in use stays when the new one cannot be opened. Empty: the default.
    bool UseStore(const QString& path);
    // Vocabulary > Vocabulary File: a file dialog.
    void ChooseStore();

    // The grid takes its statuses and its filter from here.
    void AttachGrid(CWordGridCtrl* grid);

    // After an analysis, an opened document or a change of the From
    // language: reads what the store knows of every word of the document,
    // fills in the translations the document lacks (one step of the edit
    // history), stores the ones it brings, and works out the coverage. The
    // caller then refills the grid. announce puts the number of translations
    // filled in on the status bar; after an analysis that place belongs to
    // what was read.
    void ApplyToDocument(bool announce = true);
    // The document was saved: its words are recorded as seen in it.
    void RecordDocument();
    // The document is gone (File > New): nothing of it is kept.
    void ForgetDocument();
    // Words of the document were removed or came back: the coverage is
    // worked out again.
    void OnWordsChanged(const WordChange& change);

    // What the store held for some words, kept by a change so that its undo
    // can write it back.
    struct HeldWords {
        std::string language;
        std::vector<std::string> words;
        std::vector<StoredWord> stored; // by words
    };
    // What the store holds for the words now; nothing when no change can
    // reach the store (none open, read only, no language code).
    std::optional<HeldWords> Hold(const std::vector<std::string>& words);
    // The learner typed these translations: the store takes the ones that
    // are not empty.
    void LearnTranslations(const std::string& language, const std::vector<std::pair<std::string, std::string>>& typed);
    // Writes back the translations the store held.
    void RestoreTranslations(const HeldWords& held);
    // Gives the words the status in the store, the grid and the coverage;
    // false when the store refused (the user was told).
    bool WriteStatus(const std::string& language, const std::vector<std::string>& words, WordStatus status);
    // Writes back the statuses the store held.
    void RestoreStatuses(const HeldWords& held);

    // The ISO 639 code of the From language, or empty when the store cannot
    // take it or the gate keeps the document's words out of it.
    std::string LanguageCode() const;
    // gate says whether the document's words may go in under a code; allow
    // lets them in after all, when the learner who kept them out wants to
    // mark them.
    void SetLanguageGate(std::function<bool(const std::string& code)> gate,
                         std::function<void(const std::string& code)> allow)
    {
        m_languageGate = std::move(gate);
        m_allowLanguage = std::move(allow);
    }
    // What the vocabulary says of one of the document's words; nothing when
    // there is no store.
    std::optional<WordStatus> StatusOf(const std::string& word) const;
    std::uint8_t RowStatusOf(const std::string& word) const;

    // The commands: on the rows they act on (TargetWords).
    void MarkTargets(WordStatus status);
    // Gives the words (the document's, as spelled there) the status, as one
    // step of the edit history; words longer than the store keeps are left
    // out, and the status bar says how many.
    bool Mark(WordStatus status, const std::vector<std::string>& words);
    // The rows the status commands act on: the highlighted rows, or, when
    // one of them is ticked or none is highlighted, every ticked row too.
    std::vector<std::string> TargetWords() const;

    bool HidesUnderstood() const;
    void SetHideUnderstood(bool hide);

    const ::Coverage& CurrentCoverage() const { return m_coverage; }
    bool HasCoverage() const { return m_hasCoverage; }
    // "87.4 %" and the sentence the band shows as its tip.
    QString CoveredText() const;
    QString CoverageExplanation() const;
    void ShowCoverageChart();

    // The actions, with their shortcuts active in window.
    QAction* MarkKnownAction() const { return m_markKnown; }
    QAction* MarkLearningAction() const { return m_markLearning; }
    QAction* IgnoreAction() const { return m_ignore; }
    QAction* ResetAction() const { return m_reset; }
    QAction* HideUnderstoodAction() const { return m_hideUnderstood; }
    QAction* CoverageChartAction() const { return m_coverageChart; }
    QAction* ChooseStoreAction() const { return m_chooseStore; }
    QAction* DefaultStoreAction() const { return m_defaultStore; }
    // The four status commands, for the grid's context menu.
    void AddStatusActions(QMenu& menu) const;

signals:
    void statusMessage(const QString& text);
    // Statuses or the coverage changed; the grid was updated already.
    void statusesChanged();
    // The document's list of words is another one (or lost some words).
    void documentWordsChanged();
    // The grid must be refilled from the document (rows come back).
    void refillRequested();
    // The grid's rows were reshaped in place (rows dropped or reordered).
    void gridReshaped();

private:
    QAction* MakeAction(const QString& text, const char* name, const QKeySequence& shortcut, const QString& tip);
    // Opens the store at path in place of the one in use, which stays when
    // the new one cannot be used; false then, after telling the user.
    bool OpenAt(const std::string& path);
    void Report(const StoreResult& result, StoreTask task);
    bool CheckCanChange();
    // The From language's code as the store spells it, gate or no gate;
    // empty when it has none.
    std::string FromCode() const;
    // The name the learner reads for a language code ("Spanish").
    QString LanguageName(const std::string& code) const;
    // The learner kept the document's words out of the vocabulary under the
    // From language: asks whether to record them after all; true when they
    // may be now.
    bool ReconsiderGate(const std::string& code);
    // Drops the words the store never keeps (longer than its cap); returns
    // how many, which LeftOutText puts into words for the status bar.
    static std::size_t LeaveOutUnkeepable(std::vector<std::string>& words);
    static std::size_t LeaveOutUnkeepable(std::vector<std::pair<std::string, std::string>>& translations);
    static QString LeftOutText(std::size_t leftOut);
    void RecomputeCoverage();
    void ApplyStatusesToGrid();
    void UpdateActions();
    bool CanWrite() const;
    // The store and the statuses shown take the status; false when the store
    // refused (the user was told).
    bool StoreStatus(const std::string& language, const std::vector<std::string>& words, WordStatus status);
    // The statuses changed for the document's words: the grid, the coverage
    // and the band follow; rowsMayReturn when some words are no longer known
    // or ignored.
    void AfterStatusChange(bool rowsMayReturn);

    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    const LanguageList& m_languages;
    QWidget* m_window;
    std::function<CWordGridCtrl*()> m_grid;
    WordEditHistory& m_history;

    // Never null; a store that is not open when there is none to use.
    std::unique_ptr<VocabularyStore> m_store;
    bool m_storeTried = false;
    // The language the statuses were read for.
    std::string m_language;
    // The document's words whose status is other than new.
    std::unordered_map<std::string, WordStatus> m_statuses;
    ::Coverage m_coverage;
    bool m_hasCoverage = false;
    // The learner chose to keep the document's words out of the vocabulary
    // under the From language.
    bool m_keptOut = false;
    // The number of words the document had when last told of it.
    std::size_t m_wordCount = 0;

    QAction* m_markKnown = nullptr;
    QAction* m_markLearning = nullptr;
    QAction* m_ignore = nullptr;
    QAction* m_reset = nullptr;
    QAction* m_hideUnderstood = nullptr;
    QAction* m_coverageChart = nullptr;
    QAction* m_chooseStore = nullptr;
    QAction* m_defaultStore = nullptr;
    std::function<bool(const std::string& code)> m_languageGate;
    std::function<void(const std::string& code)> m_allowLanguage;
};
