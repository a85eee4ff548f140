/*
 * Connects the open document with the learner's vocabulary: opens the store, reads the statuses
 * and translations of the document's words, and writes back what the learner marks or types.
 * ApplyToDocument loads the state for one language into m_language and m_statuses, from which the
 * grid, the coverage and the marking then work. Hold takes the store's state before a write, and
 * the Restore methods put it back under the same language. A change of status ends in
 * AfterStatusChange, which brings grid, coverage and listeners up to date in that order.
 */
#include "ui/VocabularyCommands.h"

#include "platform/NumberText.h"

#include "core/GridColumn.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CCoverageChartDlg.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CWordGridCtrl.h"
#include "ui/StatusLabels.h"
#include "ui/VocabularyMessages.h"
#include "ui/WordEditHistory.h"
#include "ui/WordGridModel.h"
#include "vocab/TranslationPrefill.h"
#include "vocab/VocabularyPaths.h"
#include "vocab/WordCount.h"
#include "vocab/WordListText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

namespace {

// The store takes its path as file system bytes, so the name goes through QFile's encoding;
// FromFileName is the way back. The path kept in the settings is UTF-8 instead.
std::string ToFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FromFileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// How long the program waits for another program's change to the store. The
// window takes no input meanwhile (the store's connection must not be used
// again from inside its own wait), so the wait is bounded: a long import in
// the command line is reported as a store in use, to try again later.
constexpr std::chrono::milliseconds kLongestWait{30000};

// A count with the user's digit grouping ("12,689").
QString Count(std::size_t n)
{
    return GroupedCount(n);
}

} // namespace

// The store object made here is not open yet: EnsureStore opens it when it is first needed, so
// m_store is never null but may be closed, and its users check IsOpen.
VocabularyCommands::VocabularyCommands(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages,
                                       QWidget* window, std::function<CWordGridCtrl*()> grid, WordEditHistory& history,
                                       QObject* parent)
    : QObject(parent), m_document(document), m_settings(settings), m_languages(languages), m_window(window),
      m_grid(std::move(grid)), m_history(history), m_store(std::make_unique<VocabularyStore>())
{
    // Letters alone would start typing a translation in the grid; with Ctrl
    // they stay free for it.
    m_markKnown = MakeAction(tr("Mark &Known"), "actionMarkKnown", QKeySequence(Qt::CTRL | Qt::Key_K),
                             tr("Mark the words as known in your vocabulary"));
    m_markLearning = MakeAction(tr("Mark &Learning"), "actionMarkLearning", QKeySequence(Qt::CTRL | Qt::Key_L),
                                tr("Mark the words as being learned"));
    m_ignore = MakeAction(tr("&Ignore"), "actionIgnore", QKeySequence(Qt::CTRL | Qt::Key_I),
                          tr("Ignore the words: names, numbers, foreign words"));
    m_reset = MakeAction(tr("&Reset to New"), "actionResetStatus", QKeySequence(Qt::CTRL | Qt::Key_R),
                         tr("Give the words the status new again"));
    m_hideUnderstood = MakeAction(tr("&Hide Known and Ignored Words"), "actionHideKnown",
                                  QKeySequence(Qt::CTRL | Qt::Key_H), tr("Leave the known and ignored words out"));
    m_hideUnderstood->setCheckable(true);
    // Set before toggled is connected below, so restoring the saved choice does not run
    // SetHideUnderstood while the window is still being built.
    m_hideUnderstood->setChecked(m_settings.m_hideUnderstood);
    m_coverageChart = MakeAction(tr("&Coverage Chart..."), "actionCoverageChart", {},
                                 tr("How much of the text each number of learned words covers"));
    m_chooseStore = MakeAction(tr("Vocabulary &File..."), "actionVocabularyFile", {},
                               tr("Choose the file that keeps your vocabulary"));
    m_defaultStore = MakeAction(tr("Use the &Default Vocabulary File"), "actionDefaultVocabulary", {},
                                tr("Keep your vocabulary in the default file of your data folder"));

    connect(m_markKnown, &QAction::triggered, this, [this] { MarkTargets(WordStatus::Known); });
    connect(m_markLearning, &QAction::triggered, this, [this] { MarkTargets(WordStatus::Learning); });
    connect(m_ignore, &QAction::triggered, this, [this] { MarkTargets(WordStatus::Ignored); });
    connect(m_reset, &QAction::triggered, this, [this] { MarkTargets(WordStatus::New); });
    connect(m_hideUnderstood, &QAction::toggled, this, &VocabularyCommands::SetHideUnderstood);
    connect(m_coverageChart, &QAction::triggered, this, &VocabularyCommands::ShowCoverageChart);
    connect(m_chooseStore, &QAction::triggered, this, &VocabularyCommands::ChooseStore);
    connect(m_defaultStore, &QAction::triggered, this, [this] { UseStore(QString()); });
    UpdateActions();
}

VocabularyCommands::~VocabularyCommands() = default;

// Actions belong to the window, not to this object. Those with a shortcut are also added to it,
// since a shortcut needs a widget to listen on; the others work only from the menus that hold
// them.
QAction* VocabularyCommands::MakeAction(const QString& text, const char* name, const QKeySequence& shortcut,
                                        const QString& tip)
{
    auto* action = new QAction(text, m_window);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(tip);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // The view's own keys: the word families window has its own for its
        // families.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_window->addAction(action);
    }
    return action;
}

void VocabularyCommands::AddStatusActions(QMenu& menu) const
{
    menu.addAction(m_markKnown);
    menu.addAction(m_markLearning);
    menu.addAction(m_ignore);
    menu.addAction(m_reset);
}

// ---------------------------------------------------------------- the store

QString VocabularyCommands::DefaultPath()
{
    // Either variable may be unset, and the result may be empty: EnsureStore reports that, and
    // UseStore refuses it.
    return FromFileName(VocabularyPaths::DefaultStore(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

QString VocabularyCommands::ConfiguredPath() const
{
    // An empty setting means the default file, worked out anew at each call rather than saved, so
    // it follows the user's data folder.
    return m_settings.m_vocabularyStore.empty() ? DefaultPath() : QString::fromStdString(m_settings.m_vocabularyStore);
}

// A store of a newer version gets the milder icon because OpenAt keeps it open for reading; the
// other failures are shown as warnings.
void VocabularyCommands::Report(const StoreResult& result, StoreTask task)
{
    PromptService::Current().Message(m_window, StoreFailureMessage(result, task), PromptService::Buttons::Ok,
                                     result.kind == StoreResult::Kind::NewerVersion ? PromptService::Icon::Information
                                                                                    : PromptService::Icon::Warning);
}

// Opens into a separate candidate and replaces m_store only at the end, so a file that cannot be
// opened leaves the present vocabulary in use. True can also follow a reported problem: a newer
// store that opened for reading counts as opened.
bool VocabularyCommands::OpenAt(const std::string& path)
{
    auto candidate = std::make_unique<VocabularyStore>();
    // The time waited only grows within one wait, so a smaller value marks a new one. Asked with
    // 0, 50, 100 and then 0 again, the message comes at the first 0, as last starts at the
    // maximum, and at the second, as 0 is below 100. Returning false at 30000 ms ends the wait.
    candidate->SetWaiting([this, last = std::chrono::milliseconds::max()](std::chrono::milliseconds waited) mutable {
        // The first question of each wait: said at once, painted at once,
        // since no event is handled until the wait is over.
        if (waited < last) {
            emit statusMessage(tr("Waiting for another program to finish with the vocabulary..."));
            if (m_window)
                m_window->window()->repaint();
        }
        last = waited;
        return waited < kLongestWait;
    });
    const StoreResult result = candidate->Open(path);
    if (!result.ok())
        Report(result, StoreTask::Open);
    // A store of a newer version stays open for reading: the learner sees
    // the statuses, and every change is refused before it starts.
    if (!result.ok() && !(result.kind == StoreResult::Kind::NewerVersion && candidate->IsOpen()))
        return false;
    m_store = std::move(candidate);
    return true;
}

bool VocabularyCommands::EnsureStore()
{
    // Set before the attempt, so a failure is reported once and not at every later call; from then
    // on only UseStore puts another store in place. The result of OpenAt is not needed, since
    // IsOpen below tells the same.
    if (!m_storeTried) {
        m_storeTried = true;
        const QString path = ConfiguredPath();
        if (path.isEmpty()) {
            Report(StoreResult::Error(StoreResult::Kind::CannotOpen, "There is no data folder for the vocabulary",
                                      "HOME is not set"),
                   StoreTask::Open);
        } else {
            OpenAt(ToFileName(path));
        }
        UpdateActions();
    }
    return m_store->IsOpen();
}

// An empty path means the default file. The setting changes only after the store has opened, so a
// failed choice is not remembered for the next start.
bool VocabularyCommands::UseStore(const QString& path)
{
    const QString target = path.isEmpty() ? DefaultPath() : path;
    if (target.isEmpty() || !OpenAt(ToFileName(target)))
        return false;
    // Must come before ApplyToDocument, whose call of EnsureStore would otherwise open the
    // configured path once more over the store just chosen.
    m_storeTried = true;
    m_settings.m_vocabularyStore = path.isEmpty() ? std::string() : path.toStdString();
    UpdateActions();
    // The statuses have to be read from the new store before the refill, because the grid's status
    // source and row filter look them up in m_statuses.
    ApplyToDocument();
    emit refillRequested();
    emit statusMessage(tr("Vocabulary: %1").arg(target));
    return true;
}

void VocabularyCommands::ChooseStore()
{
    // An existing vocabulary is what the learner usually picks; a new name
    // starts a new one, so nothing asks about replacing.
    const QString path = PromptService::Current().SaveFileName(m_window, tr("Vocabulary File"), ConfiguredPath(),
                                                               tr("Lexivore vocabularies (*.sqlite);;All files (*)"),
                                                               QStringLiteral("sqlite"), false);
    if (!path.isEmpty())
        UseStore(path);
}

void VocabularyCommands::UpdateActions()
{
    const bool store = m_store->IsOpen();
    // Until the store has been tried the marking actions stay enabled, since using one is what
    // opens it, through CheckCanChange. After a failed try they are disabled until UseStore
    // succeeds.
    for (QAction* action : {m_markKnown, m_markLearning, m_ignore, m_reset})
        action->setEnabled(!m_storeTried || store);
    m_defaultStore->setEnabled(!m_settings.m_vocabularyStore.empty());
}

// Checks in the order store, language, write access, and tells the learner about the first thing
// missing, so a caller that gets false need not add a message of its own.
bool VocabularyCommands::CheckCanChange()
{
    if (!EnsureStore()) {
        PromptService::Current().Message(m_window,
                                         tr("No vocabulary is open. Choose one with Vocabulary > Vocabulary File."),
                                         PromptService::Buttons::Ok);
        return false;
    }
    if (m_language.empty()) {
        // m_language is empty for two reasons: From has no usable code, or the gate refused the
        // code for this text. Only the second can be settled by a question, so it goes to
        // ReconsiderGate.
        const std::string code = FromCode();
        if (!code.empty() && m_languageGate && !m_languageGate(code))
            return ReconsiderGate(code);
        PromptService::Current().Message(
            m_window, tr("The From language has no language code, so its words cannot be kept in the vocabulary."),
            PromptService::Buttons::Ok);
        return false;
    }
    if (const StoreResult writable = m_store->CheckWritable(); !writable.ok()) {
        Report(writable, StoreTask::Change);
        return false;
    }
    return true;
}

QString VocabularyCommands::LanguageName(const std::string& code) const
{
    const int index = m_languages.IndexOf(code);
    return index < 0
               ? QString::fromStdString(code)
               : QCoreApplication::translate("LanguageName", m_languages.GetLanguage(index).m_displayName.c_str());
}

// Asks whether to record the words under a language the gate refused. True means the whole check
// has passed, write access included, because CheckCanChange returns this answer without going on
// to its own last step.
bool VocabularyCommands::ReconsiderGate(const std::string& code)
{
    const QString name = LanguageName(code);
    const bool record =
        PromptService::Current().Message(
            m_window,
            tr("The words of this text do not look like %1, so they are not kept in your vocabulary.\n\nRecord them "
               "as %1 words after all? Choose No, and pick the text's language under From.")
                .arg(name),
            PromptService::Buttons::YesNo, PromptService::Icon::Question) == PromptService::Answer::Yes;
    // Without an m_allowLanguage callback there is nobody to lift the refusal, so even a Yes ends
    // here.
    if (!record || !m_allowLanguage)
        return false;
    m_allowLanguage(code);
    // The statuses and translations the store holds under the language
    // come in, as for a language picked under From.
    ApplyToDocument();
    emit refillRequested();
    // ApplyToDocument set m_language afresh through LanguageCode, which asks the gate again; if
    // that still refuses, or the store has gone, nothing may be written.
    if (m_language.empty())
        return false;
    if (const StoreResult writable = m_store->CheckWritable(); !writable.ok()) {
        Report(writable, StoreTask::Change);
        return false;
    }
    return true;
}

namespace {

// Only the length counts here. A word with another problem stays in the list, and the store's own
// answer to it is reported by the caller.
bool Unkeepable(const std::string& word)
{
    return WordListText::CheckWord(word).problem == StoreResult::Problem::WordTooLong;
}

} // namespace

// Removes the words in place, keeps the order of the rest and returns how many went, which is the
// number LeftOutText takes.
std::size_t VocabularyCommands::LeaveOutUnkeepable(std::vector<std::string>& words)
{
    return std::erase_if(words, Unkeepable);
}

std::size_t VocabularyCommands::LeaveOutUnkeepable(std::vector<std::pair<std::string, std::string>>& translations)
{
    return std::erase_if(translations, [](const auto& pair) { return Unkeepable(pair.first); });
}

QString VocabularyCommands::LeftOutText(std::size_t leftOut)
{
    return leftOut == 1 ? tr("1 word too long to keep in the vocabulary was left out")
                        : tr("%1 words too long to keep in the vocabulary were left out").arg(Count(leftOut));
}

// ---------------------------------------------------------------- the document

std::string VocabularyCommands::FromCode() const
{
    std::string code = m_languages.GetLanguage(m_settings.m_langFrom).m_code;
    if (!VocabularyStore::IsLanguageCode(code))
        return {};
    // Makes "DE" and "de" the same code, so words are not kept under two spellings. The unsigned
    // char matters: tolower is undefined for a negative char.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

std::string VocabularyCommands::LanguageCode() const
{
    // With no gate set, a valid code is accepted as it is. An empty result covers both an unusable
    // code and a refusal; FromCode tells the two apart.
    std::string code = FromCode();
    if (code.empty() || (m_languageGate && !m_languageGate(code)))
        return {};
    return code;
}

std::optional<WordStatus> VocabularyCommands::StatusOf(const std::string& word) const
{
    // No value means that statuses do not apply at all, for want of a store or a language. That
    // differs from New, which is the answer for a word absent from m_statuses.
    if (!m_store->IsOpen() || m_language.empty())
        return std::nullopt;
    const auto found = m_statuses.find(word);
    return found == m_statuses.end() ? WordStatus::New : found->second;
}

std::uint8_t VocabularyCommands::RowStatusOf(const std::string& word) const
{
    const std::optional<WordStatus> status = StatusOf(word);
    // 0 is the row value for having no status, which the row filter below turns back into an empty
    // optional.
    return status ? StatusLabels::RowStatus(*status) : 0;
}

void VocabularyCommands::AttachGrid(CWordGridCtrl* grid)
{
    // Both functions hold this object's pointer, so it must live as long as the grid's rows may
    // call them. They read the statuses and the setting at each call, so neither has to be set
    // again after a change.
    grid->Rows().SetStatusSource([this](const std::string& word) { return RowStatusOf(word); });
    grid->Rows().SetRowFilter([this](const WordRows::RowValues& values) {
        if (!m_settings.m_hideUnderstood)
            return true;
        const std::optional<WordStatus> status = StatusLabels::FromRowStatus(values.status);
        // A row without a status is always shown; otherwise a missing store could hide words.
        return !status || !IsUnderstood(*status);
    });
}

// Brings the document and the store together after either has changed, or the language. It reads
// all words in one lookup, keeps their statuses, fills empty translations from the store, teaches
// the store the document's own, and ends with the coverage and the signals, whose receivers can
// then rely on the new state.
void VocabularyCommands::ApplyToDocument(bool announce)
{
    EnsureStore();
    m_statuses.clear();
    m_language = LanguageCode();
    // With a store and a language code, only the learner's No keeps the
    // words out.
    m_keptOut = m_store->IsOpen() && m_language.empty() && !FromCode().empty();
    const WordMap& map = m_document.List().Words();
    if (m_store->IsOpen() && !m_language.empty() && map.size() > 0) {
        std::vector<std::string> words;
        std::vector<std::string> translations;
        words.reserve(map.size());
        translations.reserve(map.size());
        for (const WordEntry entry : map) {
            words.emplace_back(entry.word);
            translations.emplace_back(entry.translation);
        }
        std::vector<StoredWord> stored;
        // stored answers words by position, and both loops and helpers below depend on that. If
        // the read fails, m_statuses stays empty and each word counts as new.
        if (const StoreResult read = m_store->Lookup(m_language, words, stored); !read.ok()) {
            Report(read, StoreTask::Read);
        } else {
            // New is left out of the map on purpose: a missing entry already means it, here and in
            // StatusOf and RecomputeCoverage.
            for (std::size_t i = 0; i < stored.size(); ++i)
                if (stored[i].found && stored[i].status != WordStatus::New)
                    m_statuses.emplace(words[i], stored[i].status);

            const std::vector<TranslationFill> fills = TranslationsToFill(translations, stored);
            std::vector<std::pair<std::string, std::string>> filled;
            filled.reserve(fills.size());
            for (const TranslationFill& fill : fills)
                filled.emplace_back(words[fill.index], fill.translation);
            // Filling goes through the history rather than straight into the list. The
            // translations vector is a copy made earlier, so it still shows what the document had
            // before the fill.
            m_history.FillTranslations(std::move(filled));
            if (!fills.empty() && announce) {
                const QString told =
                    fills.size() == 1
                        ? tr("1 translation was filled in from your vocabulary")
                        : tr("%1 translations were filled in from your vocabulary").arg(Count(fills.size()));
                // A document named at start-up opens before the window
                // shows; the status bar takes the news once it is there.
                QTimer::singleShot(0, this, [this, told] { emit statusMessage(told); });
            }
            // A document that brings translations of its own (one saved
            // before the vocabulary, or made elsewhere) teaches the store.
            if (!m_store->IsReadOnly()) {
                // Works from that earlier copy, so translations just filled in from the store are
                // not taken for the document's own and sent back.
                auto learned = TranslationsToStore(words, translations, stored);
                LeaveOutUnkeepable(learned);
                if (!learned.empty())
                    if (const StoreResult r = m_store->SetTranslations(m_language, learned); !r.ok())
                        Report(r, StoreTask::Change);
            }
        }
    }
    RecomputeCoverage();
    UpdateActions();
    // Remembered so that OnWordsChanged can tell whether the number of words has changed since.
    m_wordCount = map.size();
    emit documentWordsChanged();
    emit statusesChanged();
}

// The coverage is counted from the document's list as it is at this moment; words still in it
// would count as new, since their statuses have just been cleared. The language stays as it was.
void VocabularyCommands::ForgetDocument()
{
    m_statuses.clear();
    m_keptOut = false;
    RecomputeCoverage();
    m_wordCount = 0;
    emit documentWordsChanged();
    emit statusesChanged();
}

void VocabularyCommands::OnWordsChanged(const WordChange& change)
{
    // A translation changes neither the coverage nor a family.
    if (change.kind != WordChange::Kind::Removed && change.kind != WordChange::Kind::Restored)
        return;
    RecomputeCoverage();
    // Listeners to the words are told only when their number differs: from 100 to 97 sends both
    // signals, while an unchanged size sends statusesChanged alone.
    if (m_document.List().Words().size() != m_wordCount) {
        m_wordCount = m_document.List().Words().size();
        emit documentWordsChanged();
    }
    emit statusesChanged();
}

bool VocabularyCommands::CanWrite() const
{
    return m_store->IsOpen() && !m_store->IsReadOnly() && !m_language.empty();
}

// Takes down what the store holds for the words before a change, so that the Restore methods can
// undo it. No value means nothing can be written and no change should be recorded. The store is
// not opened here, only checked.
std::optional<VocabularyCommands::HeldWords> VocabularyCommands::Hold(const std::vector<std::string>& words)
{
    if (m_language.empty())
        m_language = LanguageCode();
    if (!CanWrite())
        return std::nullopt;
    // The language is kept with the words, so an undo writes to the language the change went to,
    // even if From has changed since. Unkeepable words go before the lookup, which keeps words and
    // stored in step.
    HeldWords held{m_language, words, {}};
    LeaveOutUnkeepable(held.words);
    if (const StoreResult read = m_store->Lookup(m_language, held.words, held.stored); !read.ok()) {
        Report(read, StoreTask::Read);
        return std::nullopt;
    }
    return held;
}

void VocabularyCommands::LearnTranslations(const std::string& language,
                                           const std::vector<std::pair<std::string, std::string>>& typed)
{
    std::vector<std::pair<std::string, std::string>> learned;
    // Empty translations are skipped, so clearing a cell does not erase what the vocabulary knows;
    // RestoreTranslations is the one that writes empty ones.
    for (const auto& pair : typed)
        if (!pair.second.empty())
            learned.push_back(pair);
    if (const std::size_t leftOut = LeaveOutUnkeepable(learned); leftOut > 0)
        emit statusMessage(LeftOutText(leftOut));
    if (learned.empty() || !m_store->IsOpen() || m_store->IsReadOnly())
        return;
    if (const StoreResult r = m_store->SetTranslations(language, learned); !r.ok())
        Report(r, StoreTask::Change);
}

void VocabularyCommands::RestoreTranslations(const HeldWords& held)
{
    if (!m_store->IsOpen() || m_store->IsReadOnly())
        return;
    // An empty translation clears the stored one: the word had none.
    std::vector<std::pair<std::string, std::string>> before;
    before.reserve(held.words.size());
    for (std::size_t i = 0; i < held.words.size() && i < held.stored.size(); ++i)
        before.emplace_back(held.words[i], held.stored[i].found ? held.stored[i].translation : std::string());
    if (const StoreResult r = m_store->SetTranslations(held.language, before); !r.ok())
        Report(r, StoreTask::Change);
}

// Writes the store first and m_statuses only after success, so the grid does not show a status
// that was not kept. It refreshes nothing: the callers do that once, after their last write.
bool VocabularyCommands::StoreStatus(const std::string& language, const std::vector<std::string>& words,
                                     WordStatus status)
{
    if (const StoreResult r = m_store->Mark(language, words, status); !r.ok()) {
        Report(r, StoreTask::Change);
        return false;
    }
    // The statuses shown are the ones of the language they were read for.
    if (language == m_language)
        for (const std::string& word : words) {
            // Erasing instead of storing New keeps the rule that the map holds only other
            // statuses.
            if (status == WordStatus::New)
                m_statuses.erase(word);
            else
                m_statuses[word] = status;
        }
    return true;
}

bool VocabularyCommands::WriteStatus(const std::string& language, const std::vector<std::string>& words,
                                     WordStatus status)
{
    if (!StoreStatus(language, words, status))
        return false;
    // Known and ignored can only take rows away under hiding, so just the other statuses may call
    // for a refill.
    AfterStatusChange(!IsUnderstood(status));
    return true;
}

void VocabularyCommands::RestoreStatuses(const HeldWords& held)
{
    // One write per status the words had; a word the store had never seen
    // goes back to new.
    std::unordered_map<WordStatus, std::vector<std::string>> byStatus;
    // Example: if one word was known, one being learned and one not found in the store, this makes
    // three groups, the last under New, and so three writes.
    for (std::size_t i = 0; i < held.words.size() && i < held.stored.size(); ++i)
        byStatus[held.stored[i].found ? held.stored[i].status : WordStatus::New].push_back(held.words[i]);
    bool understood = true;
    for (const auto& [status, words] : byStatus) {
        // A failed group has been reported already and ends the loop. Groups written before it
        // stay written, so the refresh below still has to run.
        if (!StoreStatus(held.language, words, status))
            break;
        understood = understood && IsUnderstood(status);
    }
    AfterStatusChange(!understood);
}

// The refill comes first because ApplyStatusesToGrid works on the rows the grid has and cannot
// bring back a hidden one.
void VocabularyCommands::AfterStatusChange(bool rowsMayReturn)
{
    // Rows hidden as known or ignored come back from the document when an
    // undo makes their words new or learning again.
    if (rowsMayReturn && m_settings.m_hideUnderstood)
        emit refillRequested();
    ApplyStatusesToGrid();
    RecomputeCoverage();
    emit statusesChanged();
}

void VocabularyCommands::RecordDocument()
{
    const QString path = m_document.GetPathName();
    // A document without a path has nothing to be recorded under, so a text that was never saved
    // is passed over without a message.
    if (!m_store->IsOpen() || m_store->IsReadOnly() || m_language.empty() || path.isEmpty())
        return;
    std::vector<WordCount> counts;
    counts.reserve(m_document.List().Words().size());
    for (const WordEntry entry : m_document.List().Words())
        counts.push_back({std::string(entry.word), entry.count});
    if (counts.empty())
        return;
    std::size_t leftOut = 0;
    if (const StoreResult r = m_store->RecordDocument(m_language, path.toStdString(), counts, &leftOut); !r.ok())
        Report(r, StoreTask::Change);
    else if (leftOut > 0)
        emit statusMessage(LeftOutText(leftOut));
}

// ---------------------------------------------------------------- statuses

std::vector<std::string> VocabularyCommands::TargetWords() const
{
    // Picks the rows a status command works on. A highlight on unticked rows stands alone; ticks
    // join in when nothing is highlighted or a highlighted row is itself ticked.
    CWordGridCtrl* grid = m_grid ? m_grid() : nullptr;
    if (!grid)
        return {};
    const WordRows& rows = grid->Rows();
    // The selection counts rows from 0 and WordRows from 1, hence the + 1. A set keeps the rows in
    // list order and takes a row once even if several ranges touch it.
    std::set<int> highlighted;
    for (const QItemSelectionRange& range : grid->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            highlighted.insert(r + 1);
    // Example: with rows 3 and 7 ticked, highlighting 2 gives only 2, while highlighting 2 and 3
    // gives 2, 3 and 7.
    bool withTicks = highlighted.empty();
    for (int row : highlighted)
        withTicks = withTicks || rows.GetCheck(row);
    std::set<int> chosen = highlighted;
    if (withTicks)
        for (int row = 1; row < rows.GetRowCount(); ++row)
            if (rows.GetCheck(row))
                chosen.insert(row);
    std::vector<std::string> words;
    words.reserve(chosen.size());
    for (int row : chosen)
        if (row >= 1 && row < rows.GetRowCount())
            words.push_back(rows.GetWord(row));
    return words;
}

void VocabularyCommands::MarkTargets(WordStatus status)
{
    const std::vector<std::string> words = TargetWords();
    if (words.empty()) {
        emit statusMessage(tr("Select a word, or tick the words, to give them a status"));
        return;
    }
    Mark(status, words);
}

bool VocabularyCommands::Mark(WordStatus status, const std::vector<std::string>& targets)
{
    // A "word" of thousands of characters (a line of digits, a run of
    // letters with no break) is never kept: the others go through.
    std::vector<std::string> words = targets;
    // When every target is too long the learner is told so and no store is opened; when only some
    // are, the count is added to the message at the end.
    if (const std::size_t leftOut = LeaveOutUnkeepable(words); leftOut > 0 && words.empty()) {
        emit statusMessage(LeftOutText(leftOut));
        return false;
    }
    if (words.empty())
        return false;
    // The language the document's statuses were read for is the one the
    // change goes to.
    if (m_language.empty())
        m_language = LanguageCode();
    // CheckCanChange comes first since it may open the store, ask about the language or refuse;
    // the history is not touched until the change can go ahead.
    if (!CheckCanChange() || !m_history.MarkWords(status, words))
        return false;
    const QString label = StatusLabels::Label(status);
    // Both values go into a single arg call, so a word that itself contains "%2" is not mistaken
    // for a placeholder.
    QString told = words.size() == 1 ? tr("\"%1\" is now %2").arg(QString::fromStdString(words.front()), label)
                                     : tr("%1 words are now %2").arg(Count(words.size()), label);
    // With 5 targets of which 1 is too long, words holds 4: the message names 4 changed and adds
    // that 1 was left out.
    if (words.size() < targets.size())
        told += QStringLiteral("; ") + LeftOutText(targets.size() - words.size());
    emit statusMessage(told);
    return true;
}

// Does one of two things: when statuses neither hide nor sort the rows, only the cells are
// redrawn; otherwise the rows are rebuilt inside a model reset, and place and scroll position are
// put back by hand.
void VocabularyCommands::ApplyStatusesToGrid()
{
    CWordGridCtrl* grid = m_grid ? m_grid() : nullptr;
    if (!grid)
        return;
    WordRows& rows = grid->Rows();
    const bool reshapes = m_settings.m_hideUnderstood || rows.GetSortColumn() == COL_STATUS;
    if (!reshapes) {
        rows.ApplyStatuses();
        grid->Model()->RowsChanged(1, rows.GetRowCount() - 1, {Qt::DisplayRole});
        return;
    }
    // Rows go or move: the row at the same place as the first highlighted
    // one is highlighted afterwards, so that the learner can go on marking
    // down the list from the keyboard.
    const int place = grid->GetSelectedRow();
    const int scrolled = grid->verticalScrollBar()->value();
    // The rows may change only between these two calls, because views hold positions into the
    // model; the reset also drops the highlight, which is why place was read before it.
    grid->Model()->BeginReset();
    rows.ApplyStatuses();
    grid->Model()->EndReset();
    emit gridReshaped();
    grid->verticalScrollBar()->setValue(scrolled);
    if (place >= 1 && rows.GetRowCount() > 1) {
        // If row 8 was highlighted and 5 word rows are left, the count is 6 and row 5, the last,
        // is taken. The model's index counts from 0, hence row - 1 below.
        const int row = std::min(place, rows.GetRowCount() - 1);
        grid->SelectRow(row);
        // NoUpdate moves the current cell without touching the selection SelectRow has just made,
        // so the keyboard goes on from the highlighted row.
        grid->selectionModel()->setCurrentIndex(grid->Model()->index(row - 1, COL_WORD), QItemSelectionModel::NoUpdate);
    }
}

bool VocabularyCommands::HidesUnderstood() const
{
    return m_settings.m_hideUnderstood;
}

void VocabularyCommands::SetHideUnderstood(bool hide)
{
    // The action and the setting must agree. A call from elsewhere only flips the action, whose
    // signal enters again with both equal, and that second pass does the work once.
    if (m_hideUnderstood->isChecked() != hide) {
        m_hideUnderstood->setChecked(hide); // comes back here through toggled
        return;
    }
    if (m_settings.m_hideUnderstood == hide)
        return;
    m_settings.m_hideUnderstood = hide;
    CWordGridCtrl* grid = m_grid ? m_grid() : nullptr;
    if (!grid)
        return;
    // Hiding needs only the rows already in the grid, so they are filtered in place; showing needs
    // rows the grid no longer has.
    if (hide) {
        ApplyStatusesToGrid();
        return;
    }
    // The hidden rows come back from the document; the ticks of the rows
    // that were shown stay.
    std::vector<std::string> ticked;
    for (int row = 1; row < grid->GetRowCount(); ++row)
        if (grid->GetCheck(row))
            ticked.push_back(grid->Rows().GetWord(row));
    emit refillRequested();
    // The ticks are kept by word, not by row number, because the returning rows shift the others.
    // A word not found again is skipped.
    for (const std::string& word : ticked)
        if (const int row = grid->Rows().FindWord(word); row > 0)
            grid->SetCheck(row, true);
}

// ---------------------------------------------------------------- coverage

void VocabularyCommands::RecomputeCoverage()
{
    // Counts and statuses are filled in step, one entry for each word. Without a store or a
    // language both stay empty, and the computation still runs, so figures of an earlier state do
    // not linger.
    m_hasCoverage = m_store->IsOpen() && !m_language.empty();
    std::vector<std::int64_t> counts;
    std::vector<WordStatus> statuses;
    if (m_hasCoverage) {
        const WordMap& words = m_document.List().Words();
        counts.reserve(words.size());
        statuses.reserve(words.size());
        for (const WordEntry entry : words) {
            counts.push_back(entry.count);
            const auto found = m_statuses.find(std::string(entry.word));
            statuses.push_back(found == m_statuses.end() ? WordStatus::New : found->second);
        }
    }
    m_coverage = ComputeCoverage(counts, statuses);
}

QString VocabularyCommands::CoveredText() const
{
    // Empty when there is nothing to measure, which also keeps a total of zero out of the
    // percentage.
    if (!m_hasCoverage || m_coverage.runningWords == 0)
        return {};
    QString percent = QString::fromStdString(FormatPercent(m_coverage.runningUnderstood, m_coverage.runningWords));
    percent.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return tr("%1 %").arg(percent);
}

QString VocabularyCommands::CoverageExplanation() const
{
    if (!m_hasCoverage) {
        // m_keptOut was set when the document was last applied, while the code is read now; both
        // are needed to name the language the words were kept out of.
        if (const std::string code = FromCode(); m_keptOut && !code.empty())
            return tr("The words of this text are not kept in your vocabulary as %1 words: pick the text's language "
                      "under From")
                .arg(LanguageName(code));
        return tr("No vocabulary is open for this language");
    }
    if (m_coverage.runningWords == 0)
        return {};
    QString text = tr("You know %1 of %2 distinct words, and %3 of the words of this text")
                       .arg(Count(m_coverage.knownWords), Count(m_coverage.distinctWords), CoveredText());
    // A count of 0 adds nothing to the text, so the part about 95 % appears only while there are
    // words to go.
    if (m_coverage.wordsTo95 > 0)
        text += QStringLiteral("; ") + (m_coverage.wordsTo95 == 1
                                            ? tr("1 more word takes you to 95 %")
                                            : tr("%1 more words take you to 95 %").arg(Count(m_coverage.wordsTo95)));
    return text;
}

void VocabularyCommands::ShowCoverageChart()
{
    const bool vocabulary = EnsureStore() && !LanguageCode().empty();
    // The store may be opened by this very call, but the figures are those of the last
    // RecomputeCoverage, so both are checked. The first flag only decides which of the two
    // messages is told.
    if (!vocabulary || !m_hasCoverage || m_coverage.runningWords == 0) {
        PromptService::Current().Message(
            m_window,
            vocabulary ? tr("There are no words to chart yet: paste or import a text first.")
                       : tr("The chart needs the vocabulary of the From language, and none is open."),
            PromptService::Buttons::Ok, PromptService::Icon::Information);
        return;
    }
    CCoverageChartDlg dialog(m_coverage, m_document.GetTitle(), m_window);
    PromptService::Current().RunModal(dialog);
}
