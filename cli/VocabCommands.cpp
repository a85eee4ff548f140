/*
 * Carries out the vocabulary commands: changing, listing, importing, exporting, backing up and
 * restoring the learner's words, and setting a document's words against them. Known picks the
 * handler for a subcommand, while Coverage, Words and ExportAnki load a document, settle its
 * language and look its words up in batches. The usual course is to check the usage, open the
 * store through OpenStore, do the work and turn the result into an exit status. OpenStore also
 * sets up the waiting notice, whose callback shares two globals with the interrupt handler so that
 * Ctrl+C can end a wait.
 */
#include "cli/VocabCommands.h"

#include "archive/ArchiveError.h"
#include "archive/AtomicFile.h"
#include "archive/BlockInput.h"
#include "archive/FileResult.h"
#include "cli/CliFiles.h"
#include "cli/ImportCommand.h"
#include "cli/LanguageCommand.h"
#include "cli/TerminalProgress.h"
#include "cli/WordListing.h"
#include "cli/WordOrder.h"
#include "core/WordDataList.h"
#include "core/WordMap.h"
#include "export/AnkiDeck.h"
#include "export/AnkiSelection.h"
#include "messages/StoreMessages.h"
#include "platform/MessageText.h"
#include "vocab/ContextSentences.h"
#include "vocab/Coverage.h"
#include "vocab/TranslationPrefill.h"
#include "vocab/VocabularyPaths.h"
#include "vocab/VocabularyStore.h"
#include "vocab/WordListText.h"
#include "vocab/WordText.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <time.h>

namespace VocabCommands {

namespace {

// ImportCommand.cpp asks for texts under this name, written there as a string, so renaming the
// struct here alone would cut those lookups off from their translations.
struct CliVocabularyMessages {
    Q_DECLARE_TR_FUNCTIONS(CliVocabularyMessages)
};

using MessageText::Fill;

constexpr int kExitOk = 0;
// For a request that cannot be carried out as it was given; kExitFile is for a file or a store
// that failed.
constexpr int kExitUsage = 1;
constexpr int kExitFile = 2;

// Words looked up in the store at a time: a document of millions of words
// is never copied whole for the lookup (3 million words in one lookup take
// 1.4 GB, in batches of this size 0.6 GB, the document itself), and a batch
// is large enough that reading a store of 100,000 words whole for each one
// costs little.
constexpr std::size_t kLookupBatch = 250000;

void Report(CliContext& context, const std::string& what)
{
    context.err.Write(std::string(CliFiles::kProgram) + ": " + what + "\n");
}

// The usage checks every command shares; false after reporting.
bool CheckLanguage(const VocabRequest& request, const char* command, CliContext& context)
{
    if (request.language.empty()) {
        Report(context,
               Fill(CliVocabularyMessages::tr("%1: --lang CODE is required (the language of the words, such as en)"),
                    {command}));
        return false;
    }
    if (!VocabularyStore::IsLanguageCode(request.language)) {
        Report(context,
               Fill(CliVocabularyMessages::tr("%1: \"%2\" is not a language code (two letters, such as en or es)"),
                    {command, request.language}));
        return false;
    }
    return true;
}

// Gives up at the first unknown name, after reporting it; a status named twice is kept twice. The
// loop runs while start <= size, so an empty text and a trailing comma each yield an empty name:
// "known," has 6 characters, start becomes 6 after the first name, and "" goes to ParseStatus as
// well.
std::optional<std::vector<WordStatus>> ParseStatuses(std::string_view text, const char* command, CliContext& context)
{
    std::vector<WordStatus> statuses;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        const std::string_view name = WordText::Trim(text.substr(start, comma - start));
        const std::optional<WordStatus> status = ParseStatus(name);
        if (!status) {
            Report(context,
                   Fill(CliVocabularyMessages::tr("%1: unknown status \"%2\" (use new, learning, known or ignored)"),
                        {command, name}));
            return std::nullopt;
        }
        statuses.push_back(*status);
        // After the last name comma equals the size, so start lands one past it and ends the loop.
        start = comma + 1;
    }
    return statuses;
}

// Ctrl+C while the store waits for another program's transaction ends the
// wait, and the command reports that nothing was changed; at any other time
// it ends the program as it always may, SQLite's journal undoing a change
// cut short. The store asks for news every few hundredths of a second while
// it waits, so a signal soon after the last question came during a wait.
std::atomic<std::int64_t> g_lastWaitQuestion{std::numeric_limits<std::int64_t>::min() / 2};
// Set by the signal handler and cleared by the waiting callback. This type may be written from a
// handler while the program reads it.
volatile std::sig_atomic_t g_stopWaiting = 0;
// Well above the gap between two questions, so that Ctrl+C pressed between them still counts as
// pressed during the wait.
constexpr std::int64_t kStillWaitingMs = 250;

// A monotonic clock does not jump when the system time is set, which would spoil the comparison in
// OnInterrupt. clock_gettime may also be called from a signal handler.
std::int64_t MonotonicMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void OnInterrupt(int signal)
{
    // Before the first question the stored time is half the smallest value, not the smallest
    // itself, so this subtraction does not overflow and gives a huge age.
    if (MonotonicMs() - g_lastWaitQuestion.load() < kStillWaitingMs) {
        g_stopWaiting = 1;
        return;
    }
    // Outside a wait the default action is put back and the signal raised again, so the program
    // ends by the signal itself and its parent process can see that it did.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Says once on standard error that the store waits, and lets Ctrl+C end the
// wait.
void WaitWithNotice(VocabularyStore& store, const std::string& path, CliContext& context)
{
    // Returning true goes on waiting, false gives up. path is copied into the callback because the
    // string in OpenStore is gone once that returns, while the store lives on; context is only
    // referred to and must outlive the store's use.
    store.SetWaiting([&context, path, told = false](std::chrono::milliseconds) mutable {
        // Noted before the handler is installed, so OnInterrupt finds a recent time from its first
        // call on.
        g_lastWaitQuestion = MonotonicMs();
        if (!told) {
            told = true;
            // The handler is installed at the first question only, so a command that never has to
            // wait keeps the ordinary Ctrl+C.
            struct sigaction action {};
            action.sa_handler = OnInterrupt;
            sigemptyset(&action.sa_mask);
            ::sigaction(SIGINT, &action, nullptr);
            Report(context,
                   Fill(CliVocabularyMessages::tr("waiting for another program to finish with the vocabulary %1..."),
                        {path}));
        }
        if (g_stopWaiting == 0)
            return true;
        // Cleared so that one Ctrl+C ends one wait and does not also end a later one at its first
        // question.
        g_stopWaiting = 0;
        return false;
    });
}

// Opens the store; false after reporting. A store of a newer version can be
// read, with a warning, but not changed.
bool OpenStore(const VocabRequest& request, VocabularyStore& store, bool writing, CliContext& context)
{
    const std::string path = StorePath(request);
    if (path.empty()) {
        Report(context, Fill(CliVocabularyMessages::tr(
                            "no place for the vocabulary: set HOME or XDG_DATA_HOME, or give --store PATH")));
        return false;
    }
    // Set before Open, so that a wait during the opening itself is announced and can be ended too.
    WaitWithNotice(store, path, context);
    const StoreResult result =
        store.Open(path, writing ? VocabularyStore::Access::ReadWrite : VocabularyStore::Access::ReadOnly);
    if (result.ok())
        return true;
    if (result.kind == StoreResult::Kind::NewerVersion && store.IsOpen() && !writing) {
        Report(context, Fill(CliVocabularyMessages::tr("warning: %1"), {StoreMessages::Describe(result)}));
        return true;
    }
    Report(context, StoreMessages::Describe(result));
    return false;
}

// A store error, reported; the exit status for it.
int StoreFailure(const StoreResult& result, CliContext& context)
{
    Report(context, StoreMessages::Describe(result));
    // Input the store refuses counts as a usage mistake and gives 1; every other failure gives 2.
    return result.kind == StoreResult::Kind::BadInput ? kExitUsage : kExitFile;
}

// "books/Emma.cool" -> "Emma": how the document is named in the deck and
// on the cards.
std::string DocumentName(const std::string& path)
{
    if (path == "-")
        return CliFiles::InputName(path);
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The size must be above 5, not equal to it, so that a file called just ".cool" keeps its name
    // instead of ending up with none. The case must match too: "Emma.COOL" stays whole.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".cool") == 0)
        name.resize(name.size() - 5);
    return name;
}

bool EndsWith(const std::string& text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    // Only text is lowercased, so suffix must be given in lowercase.
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

// The common part of known add and known mark. The usage checks come before OpenStore because
// opening for writing can create the store, which a mistaken command should not do.
int ChangeStatus(const VocabRequest& request, CliContext& context, const char* command, WordStatus status)
{
    if (!CheckLanguage(request, command, context))
        return kExitUsage;
    if (request.words.empty()) {
        // WORD is passed as an argument so that it stays out of the sentence to be translated.
        Report(context, Fill(CliVocabularyMessages::tr("%1: give at least one %2"), {command, "WORD"}));
        return kExitUsage;
    }
    VocabularyStore store;
    if (!OpenStore(request, store, true, context))
        return kExitFile;
    const StoreResult result = store.Mark(request.language, request.words, status);
    return result.ok() ? kExitOk : StoreFailure(result, context);
}

// The store's words of the language, as list and export print them.
int ListTo(const VocabRequest& request, CliContext& context, const char* command, std::string& text)
{
    if (!CheckLanguage(request, command, context))
        return kExitUsage;
    std::vector<WordStatus> statuses;
    if (request.status) {
        const auto parsed = ParseStatuses(*request.status, command, context);
        if (!parsed)
            return kExitUsage;
        statuses = *parsed;
    }
    VocabularyStore store;
    if (!OpenStore(request, store, false, context))
        return kExitFile;
    std::vector<StoredWord> words;
    const StoreResult result = store.List(request.language, statuses, words);
    if (!result.ok())
        return StoreFailure(result, context);
    // Set only after everything has succeeded, so the callers have no partial list to print.
    text = WordListText::Format(words);
    return kExitOk;
}

// What the store says of each of words, handed to take a batch at a time
// (found[j] for words[first + j]); false after reporting a failure.
bool LookUpWords(const VocabRequest& request, std::span<const WordEntry> words, CliContext& context,
                 const std::function<void(std::size_t first, std::vector<StoredWord>& found)>& take)
{
    // One store serves all the batches. It is opened even when words is empty, so a store that
    // cannot be opened is reported for a document without words as well.
    VocabularyStore store;
    if (!OpenStore(request, store, false, context))
        return false;
    std::vector<std::string> batch;
    std::vector<StoredWord> found;
    for (std::size_t first = 0; first < words.size(); first += kLookupBatch) {
        // The last batch may be shorter: 600,000 words are looked up from 0, from 250,000 and from
        // 500,000, and the third batch holds 100,000.
        const std::size_t count = std::min(kLookupBatch, words.size() - first);
        batch.clear();
        for (std::size_t i = 0; i < count; ++i)
            batch.push_back(std::string(words[first + i].word));
        if (const StoreResult result = store.Lookup(request.language, batch, found); !result.ok()) {
            Report(context, StoreMessages::Describe(result));
            return false;
        }
        // take may move the records out of found, as ExportAnki does, so nothing here reads them
        // afterwards.
        take(first, found);
    }
    return true;
}

WordStatus StatusOf(const StoredWord& stored)
{
    // The status of a record that was not found is not read; such a word counts as new.
    return stored.found ? stored.status : WordStatus::New;
}

// Each word's status, in the order of words.
bool LookUpStatuses(const VocabRequest& request, std::span<const WordEntry> words, CliContext& context,
                    std::vector<WordStatus>& statuses)
{
    // Given its full size first, because the batches write by index, starting at first. After a
    // failure the words not yet reached are still New, so the callers drop the result when this
    // returns false.
    statuses.assign(words.size(), WordStatus::New);
    return LookUpWords(request, words, context, [&](std::size_t first, std::vector<StoredWord>& found) {
        for (std::size_t j = 0; j < found.size(); ++j)
            statuses[first + j] = StatusOf(found[j]);
    });
}

// Whether the request leaves the language to the document.
bool LanguageFromDocument(const VocabRequest& request)
{
    // With neither a language nor a fallback this is false, and CheckLanguage then reports the
    // missing --lang.
    return request.language.empty() && !request.fallbackLanguage.empty();
}

// Loads the document (a file or standard input) after the usage checks, and
// without --lang takes its language into request: kExitOk to go on,
// otherwise the exit status (already reported).
int LoadDocument(VocabRequest& request, const char* command, CliContext& context, WordDataList& list)
{
    // Settled before anything is loaded, because filling in request.language below would change
    // the answer.
    const bool fromDocument = LanguageFromDocument(request);
    if (!fromDocument && !CheckLanguage(request, command, context))
        return kExitUsage;
    if (!CliFiles::LoadAnalysis(request.file, list, context))
        return kExitFile;
    if (fromDocument) {
        const TextLanguage found =
            LanguageCommand::OfDocument(request.file, list, request.storePath, request.fallbackLanguage);
        // The store lookups that follow use this language. Because it is written into request, the
        // callers hand in a copy of their own.
        request.language = found.code;
        LanguageCommand::SayIfNotTheSetting(found, request.fallbackLanguage, context);
    }
    return kExitOk;
}

} // namespace

// A path given in the request wins over the environment. The result can be empty when no place is
// found, which OpenStore reports.
std::string StorePath(const VocabRequest& request)
{
    if (!request.storePath.empty())
        return request.storePath;
    return VocabularyPaths::DefaultStore(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

int KnownAdd(const VocabRequest& request, CliContext& context)
{
    return ChangeStatus(request, context, "known add", WordStatus::Known);
}

int KnownMark(const VocabRequest& request, CliContext& context)
{
    if (!request.status) {
        Report(context, Fill(CliVocabularyMessages::tr("%1: --status S is required (new, learning, known or ignored)"),
                             {"known mark"}));
        return kExitUsage;
    }
    // Words are marked with a single status, so the value is not split at commas as it is for list
    // and export.
    const std::optional<WordStatus> status = ParseStatus(WordText::Trim(*request.status));
    if (!status) {
        Report(context,
               Fill(CliVocabularyMessages::tr("%1: unknown status \"%2\" (use new, learning, known or ignored)"),
                    {"known mark", *request.status}));
        return kExitUsage;
    }
    return ChangeStatus(request, context, "known mark", *status);
}

int KnownRemove(const VocabRequest& request, CliContext& context)
{
    if (!CheckLanguage(request, "known remove", context))
        return kExitUsage;
    if (request.words.empty()) {
        Report(context, Fill(CliVocabularyMessages::tr("%1: give at least one %2"), {"known remove", "WORD"}));
        return kExitUsage;
    }
    VocabularyStore store;
    if (!OpenStore(request, store, true, context))
        return kExitFile;
    // Looked up before the removal, as afterwards the words that were there could not be told from
    // those that never were. before[i] must answer for request.words[i], since the messages below
    // pair them by index.
    std::vector<StoredWord> before;
    if (const StoreResult r = store.Lookup(request.language, request.words, before); !r.ok())
        return StoreFailure(r, context);
    const StoreResult result = store.Remove(request.language, request.words);
    if (!result.ok())
        return StoreFailure(result, context);
    // Removing a word the store never had is no error, but worth a word: it
    // is most often a typing mistake.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!before[i].found)
            Report(context, Fill(CliVocabularyMessages::tr("%1: \"%2\" was not in the vocabulary"),
                                 {"known remove", request.words[i]}));
    return kExitOk;
}

int KnownList(const VocabRequest& request, CliContext& context)
{
    std::string text;
    const int status = ListTo(request, context, "known list", text);
    if (status == kExitOk)
        context.out.Write(text);
    return status;
}

int KnownExport(const VocabRequest& request, CliContext& context)
{
    // Asked before the store is read, so that the list is not written over the vocabulary it comes
    // from.
    if (request.output && CliFiles::OutputIsAnInput(*request.output, {StorePath(request)}, context))
        return kExitFile;
    std::string text;
    const int status = ListTo(request, context, "known export", text);
    if (status != kExitOk)
        return status;
    if (!request.output || *request.output == "-") {
        context.out.Write(text);
        return kExitOk;
    }
    // text is complete before the output is touched, so a store failure leaves an earlier export
    // as it was. An empty list skips the write, and a failed write leaves the callback as an
    // exception.
    const FileResult result = WriteFileAtomically(*request.output, [&](ArchiveOutput& out) {
        if (!text.empty() && !out.Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
            throw ArchiveException(ArchiveErrorKind::WriteFailed, "write failed");
    });
    if (!result.ok()) {
        CliFiles::ReportFailure(context, result, true);
        return kExitFile;
    }
    return kExitOk;
}

// The blocks a word list is read in: the list is never held whole, and a
// line without end is refused at the first block that takes it past the cap.
constexpr std::size_t kListBlock = std::size_t{256} << 10;

// A word list read a block at a time, as the store asks for the next batch.
class ListStream {
public:
    // A plain list of words is a list of words the learner knows.
    // firstBlock is the list's start, already read from input.
    ListStream(BlockInput& input, std::string source, std::string firstBlock)
        : m_input(input), m_reader(WordStatus::Known, std::move(source)), m_block(std::move(firstBlock)),
          m_primed(true)
    {
    }

    // The entries of the next blocks that hold any; none at the end.
    StoreResult Next(std::vector<WordListText::Entry>& batch)
    {
        // An empty batch tells the caller that the list is over, so a block that yields no entry,
        // for instance one holding only part of a long line, must lead on to the next block. batch
        // has to come in empty, otherwise nothing is read.
        while (batch.empty() && !m_ended) {
            if (m_primed) {
                m_primed = false;
            } else if (const FileResult read = m_input.Next(m_block, kListBlock); !read.ok()) {
                // Kept beside the general error returned here, so that KnownImport can report what
                // went wrong with the file itself.
                m_readFailure = read;
                return StoreResult::Error(StoreResult::Kind::Failed, "the list could not be read");
            }
            m_read += m_block.size();
            // An empty block is the end of the input. The reader is then told through Finish
            // instead of Add, and only once, as m_ended stops the loop here and in later calls.
            m_ended = m_block.empty();
            StoreResult parsed = m_ended ? m_reader.Finish(batch) : m_reader.Add(m_block, batch);
            if (!parsed.ok()) {
                m_refused = true;
                return parsed;
            }
            // Told only after the block was parsed, so a refused block does not move the progress
            // on.
            if (m_onBlock)
                m_onBlock(m_read);
        }
        return StoreResult::Success();
    }

    // KnownImport sets this after its first Next. The blocks read until then are not announced one
    // by one, but the running total passed on includes them.
    void OnBlock(std::function<void(std::uint64_t read)> onBlock) { m_onBlock = std::move(onBlock); }
    // Why a failed Next failed: the input could not be read, or a line of it
    // could not be used.
    const std::optional<FileResult>& ReadFailure() const { return m_readFailure; }
    bool Refused() const { return m_refused; }

private:
    // Borrowed: the input must outlive the stream, and nothing else may read from it meanwhile, or
    // the list would lose a piece.
    BlockInput& m_input;
    WordListText::Reader m_reader;
    std::string m_block;
    bool m_primed = false; // m_block holds a block not yet parsed
    std::uint64_t m_read = 0;
    bool m_ended = false;
    // Tells a list whose lines were rejected from a failure of the store, which KnownImport
    // reports with another exit status.
    bool m_refused = false;
    std::optional<FileResult> m_readFailure;
    std::function<void(std::uint64_t)> m_onBlock;
};

int KnownImport(const VocabRequest& request, CliContext& context)
{
    if (!CheckLanguage(request, "known import", context))
        return kExitUsage;
    if (request.file.empty()) {
        Report(context,
               Fill(CliVocabularyMessages::tr("%1: give the FILE to import (- for standard input)"), {"known import"}));
        return kExitUsage;
    }
    const std::string source = CliFiles::InputName(request.file);
    BlockInput input;
    if (const FileResult opened = request.file == "-" ? input.Adopt(context.inputFd, source) : input.Open(request.file);
        !opened.ok()) {
        CliFiles::ReportFailure(context, opened, false);
        return kExitFile;
    }
    // Read here so that the kind of file can be judged by its content. A pipe cannot be read
    // again, so the block is handed on to whichever importer takes over.
    std::string firstBlock;
    if (const FileResult read = input.Next(firstBlock, kListBlock); !read.ok()) {
        CliFiles::ReportFailure(context, read, false);
        return kExitFile;
    }
    // OpenStore and StoreFailure are local to this file, so the other importer gets them as
    // callbacks and opens and reports just as the commands here do.
    if (ImportCommand::Takes(request, firstBlock))
        return ImportCommand::Run(request, context, input, std::move(firstBlock),
                                  {[&](VocabularyStore& store, bool writing) {
                                       return OpenStore(request, store, writing, context);
                                   },
                                   [&](const StoreResult& failure) { return StoreFailure(failure, context); }});
    ListStream list(input, source, std::move(firstBlock));
    // The first lines are read before the store is opened: a list refused at
    // its start leaves the store untouched, not even created.
    std::vector<WordListText::Entry> first;
    StoreResult result = list.Next(first);
    VocabularyStore::ImportSummary summary;
    if (result.ok()) {
        VocabularyStore store;
        if (!OpenStore(request, store, true, context))
            return kExitFile;
        // Hands the store the batch read ahead first. The store passes in an empty batch, so the
        // swap leaves first empty and later calls go on to the stream. For an empty list first is
        // empty from the start, and Next returns at once with nothing.
        const VocabularyStore::ImportSource batches = [&](std::vector<WordListText::Entry>& batch) {
            if (!first.empty()) {
                batch.swap(first);
                return StoreResult::Success();
            }
            return list.Next(batch);
        };
        if (context.progressTerminal) {
            // A list of a hundred thousand words takes a few seconds. It is
            // measured in the bytes read of it, in thousandths; a pipe's
            // length is known only at its end.
            TerminalProgress progress(context.progressTerminal);
            progress.Begin(Fill(CliVocabularyMessages::tr("Importing...")), false);
            constexpr int kScale = 1000;
            const std::uint64_t size = input.Size();
            // A size of 0 stands for an unknown length. The range 0 to 1 then keeps the bar at 0%
            // until End, as no position is set in between.
            progress.SetBounds(0, size > 0 ? kScale : 1, 1);
            // With 3 MiB read of 12 MiB the position is 3 * 1000 / 12 = 250, shown as 25%.
            // Multiplying first keeps the integer division from giving 0 until the end, and read
            // is capped because a file may grow while it is read.
            list.OnBlock([&](std::uint64_t read) {
                if (size > 0)
                    progress.SetPosition(static_cast<int>(std::min(read, size) * kScale / size));
            });
            result = store.Import(request.language, batches, &summary);
            // Closes the bar's line before result is looked at, so that an error message starts on
            // a line of its own.
            progress.End();
        } else {
            result = store.Import(request.language, batches, &summary);
        }
    }
    if (!result.ok()) {
        // Where the failure arose decides how it is told. A read error is asked for first, because
        // Next turned it into a general store error that does not say what happened to the file.
        if (list.ReadFailure()) {
            CliFiles::ReportFailure(context, *list.ReadFailure(), false);
            return kExitFile;
        }
        // Exits with 2 whatever kind the result has, since the trouble lies in the file;
        // StoreFailure would give 1 for BadInput.
        if (list.Refused()) {
            Report(context, StoreMessages::Describe(result));
            return kExitFile;
        }
        return StoreFailure(result, context);
    }
    // Two counts, two plurals: the sentence is put together from two halves.
    context.out.Write(
        Fill(
            CliVocabularyMessages::tr("%1 (%2)"),
            {Fill(CliVocabularyMessages::tr("Imported %n words", nullptr, MessageText::Count(summary.words))),
             Fill(CliVocabularyMessages::tr("%n new to the vocabulary", nullptr, MessageText::Count(summary.added)))}) +
        "\n");
    return kExitOk;
}

int KnownHistory(const VocabRequest& request, CliContext& context)
{
    if (!CheckLanguage(request, "known history", context))
        return kExitUsage;
    VocabularyStore store;
    if (!OpenStore(request, store, false, context))
        return kExitFile;
    std::vector<HistoryDay> days;
    if (const StoreResult result = store.History(request.language, days); !result.ok())
        return StoreFailure(result, context);
    // One line for each day, with the date, the known words and the learning words separated by
    // tabs. There is no heading, so without any history nothing is printed.
    std::string text;
    for (const HistoryDay& day : days)
        text += day.date + '\t' + std::to_string(day.known) + '\t' + std::to_string(day.learning) + '\n';
    context.out.Write(text);
    return kExitOk;
}

// A copy needs a store to copy: a path where none is yet holds no words.
bool StoreExists(const VocabRequest& request, const char* command, CliContext& context)
{
    // Only asks the file system and never opens the path, so the question itself cannot create a
    // store.
    struct stat st {};
    if (::stat(StorePath(request).c_str(), &st) == 0)
        return true;
    Report(context,
           Fill(CliVocabularyMessages::tr("%1: there is no vocabulary at %2 yet"), {command, StorePath(request)}));
    return false;
}

int KnownBackup(const VocabRequest& request, CliContext& context)
{
    // request.output must be set by the time this is called, as it is used without being asked
    // for. A copy onto the store itself is refused first.
    if (CliFiles::OutputIsAnInput(*request.output, {StorePath(request)}, context))
        return kExitFile;
    // Asked before OpenStore, so that a path without a vocabulary gets this plain message and not
    // an error from the opening.
    if (!StoreExists(request, "known backup", context))
        return kExitFile;
    VocabularyStore store;
    if (!OpenStore(request, store, false, context))
        return kExitFile;
    const StoreResult result = store.BackUpTo(*request.output);
    return result.ok() ? kExitOk : StoreFailure(result, context);
}

int KnownBackups(const VocabRequest& request, CliContext& context)
{
    std::vector<VocabularyStore::Backup> backups;
    // Works from the path alone without opening the store, so the backups can still be listed when
    // the store itself cannot be opened, which is when they are needed.
    if (const StoreResult result = VocabularyStore::ListBackups(StorePath(request), backups); !result.ok())
        return StoreFailure(result, context);
    // Each line holds the time, the number of words and the path. A backup that cannot be read
    // shows "-" for its number, which keeps the three columns in place.
    std::string text;
    for (const VocabularyStore::Backup& backup : backups)
        text += backup.time + '\t' + (backup.readable ? std::to_string(backup.words) : std::string("-")) + '\t' +
                backup.path + '\n';
    context.out.Write(text);
    return kExitOk;
}

int KnownRestore(const VocabRequest& request, CliContext& context)
{
    VocabularyStore store;
    if (!OpenStore(request, store, true, context))
        return kExitFile;
    std::vector<std::pair<std::string, std::int64_t>> languages;
    std::string savedTo;
    if (const StoreResult result = store.Restore(request.file, &languages, &savedTo); !result.ok())
        return StoreFailure(result, context);
    std::string text = Fill(CliVocabularyMessages::tr("Restored the vocabulary from %1"), {request.file}) + '\n';
    for (const auto& [language, words] : languages)
        text += language + '\t' + std::to_string(words) + '\n';
    // savedTo stays empty when no replaced vocabulary was kept, and the line is then left out.
    if (!savedTo.empty())
        text += Fill(CliVocabularyMessages::tr("The vocabulary it replaced is kept in %1"), {savedTo}) + '\n';
    context.out.Write(text);
    return kExitOk;
}

// The names must match exactly, letter case included, so "backup" and "backups" stay apart. Each
// handler makes its own checks, and its exit status is returned as it is.
int Known(std::string_view subcommand, const VocabRequest& request, CliContext& context)
{
    if (subcommand == "history")
        return KnownHistory(request, context);
    if (subcommand == "backup")
        return KnownBackup(request, context);
    if (subcommand == "backups")
        return KnownBackups(request, context);
    if (subcommand == "restore")
        return KnownRestore(request, context);
    if (subcommand == "add")
        return KnownAdd(request, context);
    if (subcommand == "remove")
        return KnownRemove(request, context);
    if (subcommand == "mark")
        return KnownMark(request, context);
    if (subcommand == "list")
        return KnownList(request, context);
    if (subcommand == "import")
        return KnownImport(request, context);
    if (subcommand == "export")
        return KnownExport(request, context);
    Report(context,
           Fill(CliVocabularyMessages::tr("%1: unknown command \"%2\" (use add, remove, mark, list, import or export)"),
                {"known", subcommand}));
    return kExitUsage;
}

int Coverage(const VocabRequest& given, CliContext& context)
{
    // A copy, because LoadDocument may write the document's language into it.
    VocabRequest request = given;
    WordDataList list;
    if (const int status = LoadDocument(request, "coverage", context, list); status != kExitOk)
        return status;
    // The order does not matter to the figures, but counts and statuses must both follow this one
    // list, as they are paired by index.
    const std::vector<WordEntry> words = OrderWords(list, {});
    std::vector<WordStatus> statuses;
    if (!LookUpStatuses(request, words, context, statuses))
        return kExitFile;
    std::vector<std::int64_t> counts;
    counts.reserve(words.size());
    for (const WordEntry& word : words)
        counts.push_back(word.count);
    // The leading :: names the type; Coverage alone would mean this function.
    const ::Coverage coverage = ComputeCoverage(counts, statuses);
    context.out.Write("Known words: " + std::to_string(coverage.knownWords) + " of " +
                      std::to_string(coverage.distinctWords) + "\n" +
                      "Text covered: " + FormatPercent(coverage.runningUnderstood, coverage.runningWords) + "%\n" +
                      "Words to 95%: " + std::to_string(coverage.wordsTo95) + "\n");
    return kExitOk;
}

int Words(const VocabRequest& given, CliContext& context)
{
    VocabRequest request = given;
    WordDataList list;
    if (const int status = LoadDocument(request, "words", context, list); status != kExitOk)
        return status;
    const std::vector<WordEntry> words = OrderWords(list, request.rows);
    // Looked up whether or not the statuses are to be printed, since hiding the known words
    // depends on them too. They follow the order of words, which request.rows has set.
    std::vector<WordStatus> statuses;
    if (!LookUpStatuses(request, words, context, statuses))
        return kExitFile;
    WriteWordListing(words, {.json = request.json, .withStatus = request.showStatus, .hideKnown = request.hideKnown},
                     &statuses, context.out);
    return kExitOk;
}

int ExportAnki(const VocabRequest& given, CliContext& context)
{
    VocabRequest request = given;
    // LoadDocument makes the same check, but only after the output and the statuses have been
    // judged; made here, a missing language is reported first.
    if (!LanguageFromDocument(request) && !CheckLanguage(request, "export-anki", context))
        return kExitUsage;
    if (!request.output || request.output->empty()) {
        Report(context, Fill(CliVocabularyMessages::tr("%1: -o OUT.apkg or -o OUT.txt is required"), {"export-anki"}));
        return kExitUsage;
    }
    const bool toStandardOutput = *request.output == "-";
    // "-" has no suffix, so this is false for standard output, which therefore gets the text form.
    const bool package = EndsWith(*request.output, ".apkg");
    if (!package && !toStandardOutput && !EndsWith(*request.output, ".txt")) {
        Report(context,
               Fill(CliVocabularyMessages::tr("%1: %2: the deck is written as .apkg (a deck package) or .txt (text "
                                              "import); name one"),
                    {"export-anki", *request.output}));
        return kExitUsage;
    }
    AnkiSelection selection;
    if (request.status) {
        const auto statuses = ParseStatuses(*request.status, "export-anki", context);
        if (!statuses)
            return kExitUsage;
        // A given --status replaces the statuses the selection starts with instead of adding to
        // them.
        selection.statuses.clear();
        for (WordStatus status : *statuses)
            selection.statuses.emplace_back(StatusName(status));
    }
    // The deck may overwrite neither the document nor the vocabulary, as both are read for it.
    // This comes before the loading, so a refused output costs no work.
    if (CliFiles::OutputIsAnInput(*request.output, {request.file, StorePath(request)}, context))
        return kExitFile;

    WordDataList list;
    if (const int status = LoadDocument(request, "export-anki", context, list); status != kExitOk)
        return status;
    const std::vector<WordEntry> words = OrderWords(list, request.rows);
    // One slot for each word, so that stored[i] belongs to words[i] throughout. Each batch moves
    // its records in from first on, which relies on the lookup giving no more records than it was
    // asked words.
    std::vector<StoredWord> stored(words.size());
    if (!LookUpWords(request, words, context, [&](std::size_t first, std::vector<StoredWord>& found) {
            std::move(found.begin(), found.end(), stored.begin() + static_cast<std::ptrdiff_t>(first));
        }))
        return kExitFile;

    const std::string document = DocumentName(request.file);
    std::vector<AnkiNote> candidates;
    std::vector<std::string> documentTranslations;
    candidates.reserve(words.size());
    documentTranslations.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        AnkiNote note;
        note.word = words[i].word;
        note.key = WordText::Key(note.word);
        note.translation = words[i].translation;
        note.count = words[i].count;
        note.status = StatusName(StatusOf(stored[i]));
        note.source = document;
        // Copied before note is moved into candidates on the next step. Both lists grow together,
        // so that fill.index below names the same word in each.
        documentTranslations.push_back(note.translation);
        candidates.push_back(std::move(note));
    }
    // The cards carry what the learner typed in any document, never replacing
    // what this one says.
    for (const TranslationFill& fill : TranslationsToFill(documentTranslations, stored))
        candidates[fill.index].translation = fill.translation;

    AnkiDeck deck;
    deck.language = WordText::Key(request.language);
    // Without a deck name the document's own is used: "books/Emma.cool" makes a deck called
    // "Emma".
    deck.name = request.deck ? *request.deck : document;
    deck.modified = std::time(nullptr);
    deck.includeTranslation = request.exportOptions.includeTranslation;
    // Comes after the translations were filled in, so the selection sees the notes as the cards
    // will carry them.
    deck.notes = SelectAnkiNotes(candidates, {}, selection, request.exportOptions);

    const std::vector<std::string> sentences = list.Sample().m_sentences.Strings();
    std::vector<std::string> wanted;
    for (const AnkiNote& note : deck.notes)
        wanted.push_back(note.word);
    // Sentences are sought only for the notes that were selected. html[i] is taken for
    // deck.notes[i], so the notes must not be reordered or removed between building wanted and the
    // loop below.
    const std::vector<std::string> html = ContextSentences::FirstSentencesHtml(sentences, wanted);
    for (std::size_t i = 0; i < deck.notes.size(); ++i)
        deck.notes[i].sentenceHtml = html[i];

    if (toStandardOutput) {
        context.out.Write(FormatAnkiText(deck));
    } else {
        const FileResult result =
            package ? WriteAnkiPackage(*request.output, deck) : WriteAnkiText(*request.output, deck);
        if (!result.ok()) {
            CliFiles::ReportFailure(context, result, true);
            return kExitFile;
        }
    }
    // An empty deck has still been written, and the command succeeds; the notice goes to the error
    // stream, apart from a deck sent to standard output.
    if (deck.notes.empty())
        Report(context, Fill(CliVocabularyMessages::tr("%1: no word of %2 has the chosen status; the deck is empty"),
                             {"export-anki", CliFiles::InputName(request.file)}));
    return kExitOk;
}

} // namespace VocabCommands
