/*
 * Handles the vocabulary imports that are not streamed, and the preview of any import. The input
 * is first sorted into a package, a term list or a plain word list; then options that form would
 * ignore are refused, the rest of the input is gathered in memory, and the matching parser turns
 * it into entries. Only entries parsed without error reach the store, as a preview or as a real
 * import, so a file that fails to parse leaves the store unopened. The question of whether this
 * command takes a file uses the same sorting, so the caller and the import agree on it.
 */
#include "cli/ImportCommand.h"

#include "archive/BlockInput.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "cli/VocabCommands.h"
#include "messages/StoreMessages.h"
#include "platform/MessageText.h"
#include "settings/LanguageList.h"
#include "vocab/AnkiPackageImport.h"
#include "vocab/ImportPreview.h"
#include "vocab/TermListImport.h"
#include "vocab/VocabularyStore.h"

#include <QCoreApplication>

#include <algorithm>

namespace ImportCommand {
namespace {

// The struct's name is the context tr() looks the messages up under, so renaming it would detach
// their translations.
struct CliImportMessages {
    Q_DECLARE_TR_FUNCTIONS(CliImportMessages)
};

using MessageText::Fill;
using Format = ImportOptions::Format;
using CliCommands::kExitFile;
using CliCommands::kExitOk;
using CliCommands::kExitUsage;

// The blocks the rest of the file is read in.
constexpr std::size_t kBlock = std::size_t{1} << 20;
// Deck packages and term lists are read whole: one larger than this (a deck
// with years of media is a few hundred MiB) is refused rather than let fill
// memory.
constexpr std::size_t kMaxFileMiB = 2048;

void Report(CliContext& context, const std::string& what)
{
    context.err.Write(std::string(CliFiles::kProgram) + ": " + what + "\n");
}

// Only name is lowercased, so suffix must be given in lowercase: "Deck.APKG" ends with ".apkg",
// but nothing would end with ".Apkg".
bool EndsWith(const std::string& name, std::string_view suffix)
{
    if (name.size() < suffix.size())
        return false;
    std::string end = name.substr(name.size() - suffix.size());
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == suffix;
}

// What the file is, by --format, then its suffix, then its first bytes.
enum class Kind { WordList, TermList, Package };

// The order of the tests is the precedence. A Csv format or a guessed ".csv" name makes a term
// list even without a header row, while "words.txt" needs a header to be one. separator is always
// set, but means nothing for a package.
Kind KindOf(const VocabRequest& request, const std::string& firstBlock, char& separator)
{
    const Format format = request.importOptions.format;
    separator = format == Format::Csv ? ',' : '\t';
    if (format == Format::Apkg || (format == Format::Guess && EndsWith(request.file, ".apkg")))
        return Kind::Package;
    if (format == Format::Csv || (format == Format::Guess && EndsWith(request.file, ".csv"))) {
        separator = ',';
        return Kind::TermList;
    }
    // Catches a package that has no telling suffix or comes from standard input, before its bytes
    // are searched for a separator as if they were text.
    if (format == Format::Guess && AnkiPackageImport::LooksLikeZip(firstBlock))
        return Kind::Package;
    if (format == Format::Guess)
        separator = TermListImport::GuessSeparator(firstBlock);
    return TermListImport::HasHeader(firstBlock, separator) ? Kind::TermList : Kind::WordList;
}

// Which of detail, subject, field and line is read depends on the problem. None gives an empty
// text, so ask failure.ok() before calling this.
std::string Describe(const ImportFailure& failure, const std::string& source)
{
    using Problem = ImportFailure::Problem;
    switch (failure.problem) {
    case Problem::None: break;
    case Problem::ZipUnavailable:
        return Fill(CliImportMessages::tr("%1: zip archives cannot be read here (%2)"), {source, failure.detail});
    case Problem::NotAPackage: return Fill(CliImportMessages::tr("%1 is no Anki deck package (.apkg)"), {source});
    case Problem::NoCollection: return Fill(CliImportMessages::tr("%1 holds no Anki collection"), {source});
    case Problem::NewerAnki:
        return Fill(CliImportMessages::tr("%1 was made by a newer Anki; export it from Anki with \"Support older Anki "
                                          "versions\" ticked"),
                    {source});
    case Problem::CollectionUnreadable:
        return Fill(CliImportMessages::tr("the Anki collection in %1 cannot be read (%2)"), {source, failure.detail});
    case Problem::NoSuchField:
        return Fill(CliImportMessages::tr("%1: the note type \"%2\" has no field %3"),
                    {source, failure.subject, std::to_string(failure.field)});
    case Problem::NoTermColumn:
        return Fill(CliImportMessages::tr("%1: the first row names no \"term\" column"), {source});
    case Problem::UnclosedQuote:
        return Fill(CliImportMessages::tr("%1: the quoted field that starts on line %2 never ends"),
                    {source, std::to_string(failure.line)});
    case Problem::UnknownStatus:
        return Fill(CliImportMessages::tr("%1: line %2 has the unknown status \"%3\""),
                    {source, std::to_string(failure.line), failure.subject});
    case Problem::NotText:
        return Fill(CliImportMessages::tr("%1: line %2 is not UTF-8 text"), {source, std::to_string(failure.line)});
    }
    return {};
}

// A row's language names the one imported by its code or its name, in any
// letter case.
bool SameLanguage(std::string_view value, const std::string& code)
{
    const auto equal = [](std::string_view a, std::string_view b) {
        // The sizes are compared first because std::equal reads as many characters from b as a
        // has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    if (equal(value, code))
        return true;
    const LanguageList languages;
    for (int i = 0; i < languages.GetCount(); ++i) {
        const Language& language = languages.GetLanguage(i);
        // The names are compared only with the entry that has the imported code: for "de", a row
        // naming another listed language is turned down here.
        if (equal(language.m_code, code))
            return equal(value, language.m_displayName) || equal(value, language.m_nativeName);
    }
    return false;
}

void WriteCount(CliContext& context, const QString& label, std::size_t count)
{
    context.out.Write(Fill(label, {std::to_string(count)}) + "\n");
}

} // namespace

bool Takes(const VocabRequest& request, const std::string& firstBlock)
{
    // A dry run is taken before the kind is asked, so even a plain word list is previewed here.
    // The separator is dropped; Run finds it again from the same block.
    char separator = '\t';
    return request.importOptions.dryRun || KindOf(request, firstBlock, separator) != Kind::WordList;
}

// input must stand right after firstBlock, because what it yields is appended to that block. The
// language in request is used as given, so the caller checks it first.
int Run(const VocabRequest& request, CliContext& context, BlockInput& input, std::string firstBlock,
        const StoreAccess& access)
{
    const std::string source = CliFiles::InputName(request.file);
    char separator = '\t';
    // Decided before firstBlock is moved away below.
    const Kind kind = KindOf(request, firstBlock, separator);
    const ImportOptions& options = request.importOptions;
    // An option the file's form would ignore is a mistake to show, as every
    // other option a command would ignore is.
    if (kind != Kind::Package && (options.wordField || options.translationField || options.skipSuspended ||
                                  options.skipNew || options.immatureLearning)) {
        Report(context, Fill(CliImportMessages::tr("%1: --word-field, --translation-field, --skip-suspended, "
                                                   "--skip-new and --immature-learning are only for Anki deck "
                                                   "packages (.apkg), and %2 is none"),
                             {"known import", source}));
        return kExitUsage;
    }
    std::string bytes = std::move(firstBlock);
    // An empty first block was the end of the file.
    for (std::string block; !bytes.empty();) {
        if (const FileResult read = input.Next(block, kBlock); !read.ok()) {
            CliFiles::ReportFailure(context, read, false);
            return kExitFile;
        }
        if (block.empty())
            break;
        // Checked before appending, so bytes never outgrows the cap; 2048 << 20 is 2147483648
        // bytes, and a file of exactly that size still passes.
        if (bytes.size() + block.size() > kMaxFileMiB << 20) {
            Report(context, Fill(CliImportMessages::tr("%1 is larger than %2 MiB, more than known import reads"),
                                 {source, std::to_string(kMaxFileMiB)}));
            return kExitFile;
        }
        bytes += block;
    }

    ImportedTerms terms;
    ImportFailure failure;
    if (kind == Kind::Package) {
        AnkiPackageImport::Options anki;
        // The command line counts fields from 1, the package reader from 0: --word-field 3 becomes
        // 2, and no option becomes 0. The subtraction is unsigned, so it relies on a value of at
        // least 1.
        anki.wordField = options.wordField.value_or(1) - 1;
        if (options.translationField)
            anki.translationField = *options.translationField - 1;
        anki.skipSuspended = options.skipSuspended;
        anki.skipNew = options.skipNew;
        anki.immatureLearning = options.immatureLearning;
        failure = AnkiPackageImport::Read(bytes, anki, terms);
    } else if (kind == Kind::TermList) {
        failure = TermListImport::Read(
            bytes, separator, [&](std::string_view language) { return SameLanguage(language, request.language); },
            terms);
    } else {
        // Only a dry run brings a plain word list here, as Takes leaves the others to the stream.
        // Its errors are a StoreResult, so they are reported at once instead of through failure.
        const StoreResult parsed = WordListText::Parse(bytes, WordStatus::Known, source, terms.entries);
        if (!parsed.ok()) {
            Report(context, StoreMessages::Describe(parsed));
            return kExitFile;
        }
    }
    if (!failure.ok()) {
        Report(context, Describe(failure, source));
        return kExitFile;
    }

    VocabularyStore store;
    // Opened for writing only if something will be written. open has already reported its failure,
    // so the status alone is returned.
    if (!access.open(store, !options.dryRun))
        return kExitFile;
    if (options.dryRun) {
        ImportPreview preview;
        if (const StoreResult r = PreviewImport(store, request.language, terms.entries, preview); !r.ok())
            return access.fail(r);
        WriteCount(context, CliImportMessages::tr("New: %1"), preview.added);
        WriteCount(context, CliImportMessages::tr("Changed: %1"), preview.changed);
        WriteCount(context, CliImportMessages::tr("Translation replaced: %1"), preview.conflicts);
        WriteCount(context, CliImportMessages::tr("Unchanged: %1"), preview.unchanged);
    } else {
        VocabularyStore::ImportSummary summary;
        if (const StoreResult r = store.Import(request.language, terms.entries, &summary); !r.ok())
            return access.fail(r);
        // The same sentence as for a word list, and so its translations.
        const auto vocabularyText = [](const char* text, std::size_t count = 0) {
            // The context name and the texts must stay the same as those in VocabCommands.cpp; a
            // text that is not found there is shown untranslated.
            return QCoreApplication::translate("CliVocabularyMessages", text, nullptr, MessageText::Count(count));
        };
        context.out.Write(
            Fill(vocabularyText("%1 (%2)"), {Fill(vocabularyText("Imported %n words", summary.words)),
                                             Fill(vocabularyText("%n new to the vocabulary", summary.added))}) +
            "\n");
    }
    // What did not arrive, so that nothing is lost without telling.
    const std::pair<QString, std::size_t> notImported[] = {
        {CliImportMessages::tr("Left out as asked: %1"), terms.leftOut},
        {CliImportMessages::tr("Without a word that can be kept: %1"), terms.unusable},
        {CliImportMessages::tr("Of another language: %1"), terms.otherLanguage},
        {CliImportMessages::tr("Parent words not kept (the vocabulary keeps no links between words): %1"),
         terms.parentsNotKept}};
    // Runs after a preview as well as after an import; counts of zero print nothing.
    for (const auto& [label, count] : notImported)
        if (count > 0)
            WriteCount(context, label, count);
    return kExitOk;
}

} // namespace ImportCommand
