#include "cli/VocabCommands.h"

#include "archive/ArchiveError.h"
#include "archive/AtomicFile.h"
#include "archive/FileInput.h"
#include "archive/FileResult.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "export/AnkiDeck.h"
#include "export/AnkiSelection.h"
#include "persist/AnalysisFile.h"
#include "vocab/ContextSentences.h"
#include "vocab/Coverage.h"
#include "vocab/TranslationPrefill.h"
#include "vocab/VocabularyPaths.h"
#include "vocab/VocabularyStore.h"
#include "vocab/WordListText.h"
#include "vocab/WordText.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace VocabCommands {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitFile = 2;
constexpr char kProgram[] = "lexivore-cli";

void Report(CliContext& context, const std::string& what)
{
    context.err.Write(std::string(kProgram) + ": " + what + "\n");
}

std::string StorePath(const VocabRequest& request)
{
    if (!request.storePath.empty())
        return request.storePath;
    return VocabularyPaths::DefaultStore(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// The usage checks every command shares; false after reporting.
bool CheckLanguage(const VocabRequest& request, const char* command, CliContext& context)
{
    if (request.language.empty()) {
        Report(context, std::string(command) + ": --lang CODE is required (the language of the words, such as en)");
        return false;
    }
    if (!VocabularyStore::IsLanguageCode(request.language)) {
        Report(context, std::string(command) + ": \"" + request.language +
                            "\" is not a language code (two letters, such as en or es)");
        return false;
    }
    return true;
}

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
            Report(context, std::string(command) + ": unknown status \"" + std::string(name) +
                                "\" (use new, learning, known or ignored)");
            return std::nullopt;
        }
        statuses.push_back(*status);
        start = comma + 1;
    }
    return statuses;
}

// Opens the store; false after reporting. A store of a newer version can be
// read, with a warning, but not changed.
bool OpenStore(const VocabRequest& request, VocabularyStore& store, bool writing, CliContext& context)
{
    const std::string path = StorePath(request);
    if (path.empty()) {
        Report(context, "no place for the vocabulary: set HOME or XDG_DATA_HOME, or give --store PATH");
        return false;
    }
    const StoreResult result =
        store.Open(path, writing ? VocabularyStore::Access::ReadWrite : VocabularyStore::Access::ReadOnly);
    if (result.ok())
        return true;
    if (result.kind == StoreResult::Kind::NewerVersion && store.IsOpen() && !writing) {
        Report(context, "warning: " + result.Describe());
        return true;
    }
    Report(context, result.Describe());
    return false;
}

// A store error, reported; the exit status for it.
int StoreFailure(const StoreResult& result, CliContext& context)
{
    Report(context, result.Describe());
    return result.kind == StoreResult::Kind::BadInput ? kExitUsage : kExitFile;
}

// A failed file operation, for standard error. The general commands have a
// fuller account of every status; these commands meet few of them.
void ReportFile(CliContext& context, const FileResult& result, bool writing)
{
    std::string what;
    switch (result.status) {
    case FileResult::Status::Damaged: what = "unexpected file format"; break;
    case FileResult::Status::NotAFile: what = "is a folder or a device, not a file"; break;
    case FileResult::Status::TooLarge: what = "the file is too large to read"; break;
    case FileResult::Status::OutOfMemory: what = "not enough memory"; break;
    default: what = writing ? "cannot write file" : "cannot open file"; break;
    }
    const std::string reason = result.SystemReason().empty() ? result.detail : result.SystemReason();
    if (!reason.empty())
        what += " (" + reason + ")";
    Report(context, (result.path.empty() ? std::string("file") : result.path) + ": " + what);
}

bool LoadAnalysis(const std::string& path, WordDataList& list, CliContext& context)
{
    const FileResult result = AnalysisFile::Load(path, list);
    if (result.ok())
        return true;
    ReportFile(context, result, false);
    return false;
}

// A field of a tab-separated line: UTF-8 on one line.
std::string Field(std::string_view text)
{
    std::string field(text);
    for (char& c : field)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return field;
}

// "books/Emma.cool" -> "Emma": how the document is named in the deck and
// on the cards.
std::string DocumentName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".cool") == 0)
        name.resize(name.size() - 5);
    return name;
}

bool EndsWith(const std::string& text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

bool ReadInput(const std::string& file, CliContext& context, std::string& bytes)
{
    const FileResult read = file == "-" ? FileInput::ReadDescriptor(context.inputFd, "standard input", bytes)
                                        : FileInput::ReadFile(file, bytes, FileInput::Accept::Streams);
    if (read.ok())
        return true;
    ReportFile(context, read, false);
    return false;
}

int ChangeStatus(const VocabRequest& request, CliContext& context, const char* command, WordStatus status)
{
    if (!CheckLanguage(request, command, context))
        return kExitUsage;
    if (request.words.empty()) {
        Report(context, std::string(command) + ": give at least one WORD");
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
    text = WordListText::Format(words);
    return kExitOk;
}

// The listing's rows with what the store says of each word.
struct StatusRows {
    WordRows rows;
    std::vector<StoredWord> stored; // stored[i] for row i + 1
};

bool LookUpRows(const VocabRequest& request, const WordDataList& list, CliContext& context, StatusRows& out)
{
    out.rows = RowsFromOptions(list, request.rows);
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(out.rows.GetRowCount()));
    for (int row = 1; row < out.rows.GetRowCount(); ++row)
        words.emplace_back(out.rows.GetWord(row));
    VocabularyStore store;
    if (!OpenStore(request, store, false, context))
        return false;
    const StoreResult result = store.Lookup(request.language, words, out.stored);
    if (!result.ok()) {
        Report(context, result.Describe());
        return false;
    }
    return true;
}

// Loads the document and what the store says of its words, in the rows'
// order: kExitOk to go on, otherwise the exit status (already reported).
int LoadDocument(const VocabRequest& request, const char* command, CliContext& context, WordDataList& list,
                 StatusRows& rows)
{
    if (!CheckLanguage(request, command, context))
        return kExitUsage;
    if (!LoadAnalysis(request.file, list, context))
        return kExitFile;
    return LookUpRows(request, list, context, rows) ? kExitOk : kExitFile;
}

} // namespace

int KnownAdd(const VocabRequest& request, CliContext& context)
{
    return ChangeStatus(request, context, "known add", WordStatus::Known);
}

int KnownMark(const VocabRequest& request, CliContext& context)
{
    if (!request.status) {
        Report(context, "known mark: --status S is required (new, learning, known or ignored)");
        return kExitUsage;
    }
    const std::optional<WordStatus> status = ParseStatus(WordText::Trim(*request.status));
    if (!status) {
        Report(context, "known mark: unknown status \"" + *request.status + "\" (use new, learning, known or ignored)");
        return kExitUsage;
    }
    return ChangeStatus(request, context, "known mark", *status);
}

int KnownRemove(const VocabRequest& request, CliContext& context)
{
    if (!CheckLanguage(request, "known remove", context))
        return kExitUsage;
    if (request.words.empty()) {
        Report(context, "known remove: give at least one WORD");
        return kExitUsage;
    }
    VocabularyStore store;
    if (!OpenStore(request, store, true, context))
        return kExitFile;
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
            Report(context, "known remove: \"" + request.words[i] + "\" was not in the vocabulary");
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
    std::string text;
    const int status = ListTo(request, context, "known export", text);
    if (status != kExitOk)
        return status;
    if (!request.output || *request.output == "-") {
        context.out.Write(text);
        return kExitOk;
    }
    const FileResult result = WriteFileAtomically(*request.output, [&](ArchiveOutput& out) {
        if (!text.empty() && !out.Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
            throw ArchiveException(ArchiveErrorKind::WriteFailed, "write failed");
    });
    if (!result.ok()) {
        ReportFile(context, result, true);
        return kExitFile;
    }
    return kExitOk;
}

int KnownImport(const VocabRequest& request, CliContext& context)
{
    if (!CheckLanguage(request, "known import", context))
        return kExitUsage;
    if (request.file.empty()) {
        Report(context, "known import: give the FILE to import (- for standard input)");
        return kExitUsage;
    }
    std::string bytes;
    if (!ReadInput(request.file, context, bytes))
        return kExitFile;
    std::vector<WordListText::Entry> entries;
    const std::string source = request.file == "-" ? "standard input" : request.file;
    // A plain list of words is a list of words the learner knows.
    if (const StoreResult parsed = WordListText::Parse(bytes, WordStatus::Known, source, entries); !parsed.ok()) {
        Report(context, parsed.Describe());
        return kExitFile;
    }
    VocabularyStore store;
    if (!OpenStore(request, store, true, context))
        return kExitFile;
    VocabularyStore::ImportSummary summary;
    const StoreResult result = store.Import(request.language, entries, &summary);
    if (!result.ok())
        return StoreFailure(result, context);
    context.out.Write("Imported " + std::to_string(summary.words) + " words (" + std::to_string(summary.added) +
                      " new to the vocabulary)\n");
    return kExitOk;
}

int Known(std::string_view subcommand, const VocabRequest& request, CliContext& context)
{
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
    Report(context, "known: unknown command \"" + std::string(subcommand) +
                        "\" (use add, remove, mark, list, import or export)");
    return kExitUsage;
}

int Coverage(const VocabRequest& request, CliContext& context)
{
    WordDataList list;
    StatusRows rows;
    if (const int status = LoadDocument(request, "coverage", context, list, rows); status != kExitOk)
        return status;
    std::vector<std::int64_t> counts;
    std::vector<WordStatus> statuses;
    for (int row = 1; row < rows.rows.GetRowCount(); ++row) {
        const StoredWord& stored = rows.stored[static_cast<std::size_t>(row - 1)];
        counts.push_back(rows.rows.GetCount(row));
        statuses.push_back(stored.found ? stored.status : WordStatus::New);
    }
    const ::Coverage coverage = ComputeCoverage(counts, statuses);
    context.out.Write("Known words: " + std::to_string(coverage.knownWords) + " of " +
                      std::to_string(coverage.distinctWords) + "\n" +
                      "Text covered: " + FormatPercent(coverage.runningUnderstood, coverage.runningWords) + "%\n" +
                      "Words to 95%: " + std::to_string(coverage.wordsTo95) + "\n");
    return kExitOk;
}

int Words(const VocabRequest& request, CliContext& context)
{
    WordDataList list;
    StatusRows rows;
    if (const int status = LoadDocument(request, "words", context, list, rows); status != kExitOk)
        return status;
    std::string line;
    for (int row = 1; row < rows.rows.GetRowCount(); ++row) {
        const StoredWord& stored = rows.stored[static_cast<std::size_t>(row - 1)];
        const WordStatus status = stored.found ? stored.status : WordStatus::New;
        if (request.hideKnown && IsUnderstood(status))
            continue;
        line = Field(rows.rows.GetWord(row));
        line += '\t';
        line += Field(rows.rows.GetTranslation(row));
        line += '\t';
        line += std::to_string(rows.rows.GetCount(row));
        if (request.showStatus) {
            line += '\t';
            line += StatusName(status);
        }
        line += '\n';
        context.out.Write(line);
    }
    return kExitOk;
}

int ExportAnki(const VocabRequest& request, CliContext& context)
{
    if (!CheckLanguage(request, "export-anki", context))
        return kExitUsage;
    if (!request.output || request.output->empty()) {
        Report(context, "export-anki: -o OUT.apkg or -o OUT.txt is required");
        return kExitUsage;
    }
    const bool package = EndsWith(*request.output, ".apkg");
    if (!package && !EndsWith(*request.output, ".txt")) {
        Report(context, "export-anki: " + *request.output +
                            ": the deck is written as .apkg (a deck package) or .txt (text import); name one");
        return kExitUsage;
    }
    AnkiSelection selection;
    if (request.status) {
        const auto statuses = ParseStatuses(*request.status, "export-anki", context);
        if (!statuses)
            return kExitUsage;
        selection.statuses.clear();
        for (WordStatus status : *statuses)
            selection.statuses.emplace_back(StatusName(status));
    }

    WordDataList list;
    StatusRows rows;
    if (const int status = LoadDocument(request, "export-anki", context, list, rows); status != kExitOk)
        return status;

    const std::string document = DocumentName(request.file);
    std::vector<AnkiNote> candidates;
    std::vector<std::string> documentTranslations;
    for (int row = 1; row < rows.rows.GetRowCount(); ++row) {
        const StoredWord& stored = rows.stored[static_cast<std::size_t>(row - 1)];
        AnkiNote note;
        note.word = rows.rows.GetWord(row);
        note.key = WordText::Key(note.word);
        note.translation = rows.rows.GetTranslation(row);
        note.count = rows.rows.GetCount(row);
        note.status = StatusName(stored.found ? stored.status : WordStatus::New);
        note.source = document;
        documentTranslations.push_back(note.translation);
        candidates.push_back(std::move(note));
    }
    // The cards carry what the learner typed in any document, never replacing
    // what this one says.
    for (const TranslationFill& fill : TranslationsToFill(documentTranslations, rows.stored))
        candidates[fill.index].translation = fill.translation;

    AnkiDeck deck;
    deck.language = WordText::Key(request.language);
    deck.name = request.deck ? *request.deck : document;
    deck.modified = std::time(nullptr);
    deck.includeTranslation = request.exportOptions.includeTranslation;
    deck.notes = SelectAnkiNotes(candidates, {}, selection, request.exportOptions);

    const std::vector<std::string> sentences = list.m_pTextSample->m_sentences.Strings();
    std::vector<std::string> wanted;
    for (const AnkiNote& note : deck.notes)
        wanted.push_back(note.word);
    const std::vector<std::string> html = ContextSentences::FirstSentencesHtml(sentences, wanted);
    for (std::size_t i = 0; i < deck.notes.size(); ++i)
        deck.notes[i].sentenceHtml = html[i];

    const FileResult result = package ? WriteAnkiPackage(*request.output, deck) : WriteAnkiText(*request.output, deck);
    if (!result.ok()) {
        ReportFile(context, result, true);
        return kExitFile;
    }
    if (deck.notes.empty())
        Report(context, "export-anki: no word of " + request.file + " has the chosen status; the deck is empty");
    return kExitOk;
}

std::string HelpText()
{
    return "  known add|remove --lang CODE WORD...\n"
           "                             mark words known, or forget them, in the vocabulary\n"
           "  known mark --lang CODE --status S WORD...\n"
           "                             give words a status: new, learning, known or ignored\n"
           "  known list --lang CODE [--status S]\n"
           "                             list the vocabulary: word, status, translation\n"
           "  known import --lang CODE FILE\n"
           "                             add a word list (one word per line, or the lines known list prints)\n"
           "  known export --lang CODE [-o FILE]\n"
           "                             write the vocabulary as known list prints it\n"
           "  coverage FILE --lang CODE  how much of a saved analysis the vocabulary covers\n"
           "  words FILE --lang CODE --status [--hide-known]\n"
           "                             list the words with their status; --hide-known leaves out known and ignored\n"
           "  export-anki FILE -o OUT.apkg|OUT.txt --lang CODE [--status S[,S]] [--deck NAME] [EXPORT OPTIONS]\n"
           "                             write flashcards for Anki (default: the new and learning words)\n"
           "  --store PATH               the vocabulary to use (default: vocabulary.sqlite in the data folder)\n";
}

} // namespace VocabCommands
