#include "cli/CliCommands.h"

#include "archive/FileInput.h"
#include "archive/FileResult.h"
#include "archive/PhaseTimer.h"
#include "cli/CliFiles.h"
#include "cli/CliHelp.h"
#include "cli/DictionaryCommands.h"
#include "cli/LanguageCommand.h"
#include "cli/RowOptions.h"
#include "cli/TerminalProgress.h"
#include "cli/VocabCommands.h"
#include "cli/WordListing.h"
#include "cli/WordOrder.h"
#include "core/ProgressSink.h"
#include "core/SampleAnalysis.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "export/ContextPageDocument.h"
#include "export/HtmlReport.h"
#include "export/QuizListExport.h"
#include "export/TextFile.h"
#include "import/BookImport.h"
#include "messages/ImportMessages.h"
#include "persist/AnalysisFile.h"
#include "platform/AppPaths.h"
#include "platform/MessageText.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsExportOptions.h"
#include "settings/SettingsStorage.h"
#include "settings/VersionStamp.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <new>
#include <span>
#include <vector>

#include <sys/stat.h>

namespace CliCommands {

namespace {

struct CliCommandMessages {
    Q_DECLARE_TR_FUNCTIONS(CliCommandMessages)
};

using CliFiles::InputName;
using CliFiles::kProgram;
using CliFiles::LoadAnalysis;
using CliFiles::OutputDestination;
using CliFiles::OutputIsAnInput;
using CliFiles::ReadInputBytes;
using CliFiles::ReportError;
using CliFiles::ReportFailure;

// A plain text in UTF-8 or the Western code page: read as lexivore-cli has
// always read text files, so nothing is said of it beyond bytes that had to be
// replaced, and scripts that read standard error see what they always saw.
bool ReadAsAlways(const ImportedText& text)
{
    return text.format == BookFormat::Text &&
           (text.encoding == "UTF-8" || text.encoding == "windows-1252" || text.encoding == "ISO-8859-1");
}

// Reads the input through the book import (EPUB, PDF, HTML, subtitles,
// office documents, text in any encoding) into the sample; false (after
// reporting why) when it cannot be read or holds no text. declared takes the
// language the file declares, in the program's codes (empty: none).
bool ReadSample(const std::string& path, CliContext& context, WordDataList& list, std::string& declared)
{
    const ImportLimits limits;
    std::string raw;
    // A file the import would refuse is refused before it is read.
    const std::uint64_t cap = std::min<std::uint64_t>(FileInput::DefaultLimit(), limits.maxInputBytes);
    // The threads that will work on a book start while it is read.
    struct stat st;
    if ((path == "-" ? ::fstat(context.inputFd, &st) : ::stat(path.c_str(), &st)) == 0 && S_ISREG(st.st_mode))
        SampleAnalysis::PrepareThreadsFor(static_cast<std::size_t>(std::min<std::uint64_t>(st.st_size, cap)));
    if (const FileResult read = ReadInputBytes(path, context, raw, cap); !read.ok()) {
        ReportFailure(context, read, false);
        return false;
    }
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()};
    if (AnalysisFile::LooksLikeAnalysis(bytes)) {
        ReportError(
            context, InputName(path),
            MessageText::Fill(CliCommandMessages::tr("this is a Lexivore document (an analysis), not a text; read it "
                                                     "with '%1 stats', 'words' or 'sentences', or open it in Lexivore"),
                              {kProgram}));
        return false;
    }
    if (LooksLikeQuizList(bytes)) {
        ReportError(context, InputName(path),
                    MessageText::Fill(CliCommandMessages::tr("this is a Recallio quiz list (.fly), not a text")));
        return false;
    }
    // The bytes are moved through: a UTF-8 text becomes the sample in place,
    // so a book is held once, not twice, through the analysis.
    const PhaseTimer timer("decode");
    ImportResult imported;
    if (context.progressTerminal) {
        TerminalProgress progress(context.progressTerminal);
        imported = ImportBytes(std::move(raw), InputName(path), progress, limits);
    } else {
        NullProgress progress;
        imported = ImportBytes(std::move(raw), InputName(path), progress, limits);
    }
    if (!imported.ok()) {
        context.err.Write(std::string(kProgram) + ": " + ImportMessages::Failure(imported) + "\n");
        return false;
    }
    ImportedText& text = imported.imported;
    declared = text.language;
    const std::size_t replaced = PrepareForAnalysis(text);
    if (!ReadAsAlways(text))
        context.err.Write(ImportMessages::Summary(imported) + "\n");
    else if (replaced > 0)
        context.err.Write(
            MessageText::Fill(CliCommandMessages::tr("%n invalid byte sequence(s) were replaced by U+FFFD", nullptr,
                                                     MessageText::Count(replaced))) +
            "\n");
    list.Sample().m_text = std::move(text.text);
    return true;
}

// The user's settings as the desktop program would start with them. The
// store is only read; nothing here is ever saved.
AppSettings LoadUserSettings(CliContext& context)
{
    AppSettings settings;
    if (context.settings)
        LoadSettings(*context.settings, settings, SettingsDefaults{});
    // The same rule as the desktop's: an installation that names its folder
    // wins, otherwise the data next to the executable.
    if (settings.m_installFolder.empty())
        settings.m_installFolder = QFile::encodeName(FindInstallFolder()).toStdString();
    return settings;
}

// The From language of the saved settings, as a code.
std::string SettingLanguage(CliContext& context)
{
    return LanguageList().GetLanguage(LoadUserSettings(context).m_langFrom).m_code;
}

// The request of a vocabulary command, with the export options of
// export-anki laid over the saved settings.
VocabRequest MakeVocabRequest(const CliRequest& request, CliContext& context)
{
    VocabRequest vocab;
    vocab.storePath = request.storePath.value_or(std::string());
    vocab.language = request.language.value_or(std::string());
    const bool readsDocument = request.command == "coverage" || request.command == "export-anki" ||
                               (request.command == "words" && (request.showStatus || request.hideKnown));
    if (!request.language && readsDocument)
        vocab.fallbackLanguage = SettingLanguage(context);
    vocab.words = request.words;
    vocab.status = request.status;
    vocab.file = request.path;
    vocab.output = request.outputPath;
    vocab.deck = request.deck;
    vocab.importOptions = request.importOptions;
    vocab.showStatus = request.showStatus;
    vocab.hideKnown = request.hideKnown;
    vocab.json = request.json;
    vocab.rows = request.rows;
    if (request.command == "export-anki")
        vocab.exportOptions = request.exportOverrides.ApplyTo(ExportOptionsFromSettings(LoadUserSettings(context)));
    return vocab;
}

} // namespace

std::string FormatStatistics(const WordDataList& list)
{
    return "Distinct words: " + std::to_string(list.GetCount()) + "\n" +
           "Total words: " + std::to_string(list.GetTotal()) + "\n" +
           "Sentences: " + std::to_string(list.Sample().m_sentences.size()) + "\n";
}

int Analyze(const CliRequest& request, CliContext& context)
{
    const PhaseTimer timer("analyze");
    // The suffix rule first, so the check sees the file that would be written.
    const std::optional<std::string> output =
        request.outputPath ? std::optional(AnalysisFile::ApplyCoolSuffix(*request.outputPath)) : std::nullopt;
    if (output && OutputIsAnInput(*output, {request.path}, context))
        return kExitFile;

    WordDataList list;
    std::string declared;
    if (!ReadSample(request.path, context, list, declared))
        return kExitFile;

    // Elided words are cut by the text's language: the one asked for, else
    // the one the book declares or its text shows, else the From language of
    // the saved settings.
    const AppSettings settings = LoadUserSettings(context);
    const LanguageList languages;
    std::string language = languages.GetLanguage(request.fromLanguage.value_or(settings.m_langFrom)).m_code;
    if (!request.fromLanguage) {
        const std::string setting = language;
        const PhaseTimer timer("language");
        const TextLanguage found = FindTextLanguage(list.Sample().m_text, declared, setting);
        language = found.code;
        LanguageCommand::SayIfNotTheSetting(found, setting, context);
    }
    SampleAnalysis::Result analysed;
    if (context.progressTerminal) {
        TerminalProgress progress(context.progressTerminal);
        analysed = SampleAnalysis::Analyse(list, progress, language);
    } else {
        NullProgress progress;
        analysed = SampleAnalysis::Analyse(list, progress, language);
    }
    switch (analysed.outcome) {
    case SampleAnalysis::Outcome::TooShort: {
        const int characters = MessageText::Count(analysed.characters);
        // Two sentences, each with its own count, as the desktop says it.
        context.err.Write(
            MessageText::Fill(
                CliCommandMessages::tr("There are only %n characters in this text sample.  ", nullptr, characters)) +
            "\n" +
            MessageText::Fill(CliCommandMessages::tr("Sorry, text sample should contain more than %n characters.",
                                                     nullptr, MessageText::Count(SampleAnalysis::kMinimumLength))) +
            "\n");
        return kExitTooShort;
    }
    case SampleAnalysis::Outcome::OutOfMemory:
        ReportError(context, InputName(request.path),
                    MessageText::Fill(CliCommandMessages::tr("not enough memory to analyse this text")));
        return kExitFile;
    case SampleAnalysis::Outcome::Analysed:
    case SampleAnalysis::Outcome::Cancelled: break;
    }

    // Saved before anything is printed: statistics on standard output mean the
    // analysis was also stored.
    if (output) {
        const FileResult result = AnalysisFile::Save(*output, list);
        if (!result.ok()) {
            ReportFailure(context, result, true);
            return kExitFile;
        }
    }
    context.out.Write(FormatStatistics(list));
    return kExitOk;
}

int Language(const CliRequest& request, CliContext& context)
{
    return LanguageCommand::Run(request.path, request.storePath.value_or(std::string()), SettingLanguage(context),
                                context);
}

int Stats(const CliRequest& request, CliContext& context)
{
    const PhaseTimer timer("stats");
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    context.out.Write(FormatStatistics(list));
    return kExitOk;
}

int Words(const CliRequest& request, CliContext& context)
{
    if (request.showStatus || request.hideKnown)
        return VocabCommands::Words(MakeVocabRequest(request, context), context);
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    // Sorted as pointers and written as they come: a list of millions of
    // words needs no second copy of itself, in rows or in output.
    const std::vector<WordEntry> words = OrderWords(list, request.rows);
    WriteWordListing(words, {.json = request.json}, nullptr, context.out);
    return kExitOk;
}

int Sentences(const CliRequest& request, CliContext& context)
{
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    const SentenceList& sentences = list.Sample().m_sentences;
    char separator[32];
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        std::snprintf(separator, sizeof separator, "\r\n=| %zu |=\r\n", i + 1);
        context.out.Write(separator);
        context.out.Write(sentences[i]);
    }
    return kExitOk;
}

// Said on standard error when an export was written without a single word.
void ReportNoWords(CliContext& context, const std::string& output)
{
    ReportError(context, CliFiles::OutputName(output),
                MessageText::Fill(CliCommandMessages::tr("No word meets the export limits; the file holds no words")));
}

void ReportExportFailure(CliContext& context, const ExportResult& result)
{
    switch (result.status) {
    case ExportResult::Status::Written:
    case ExportResult::Status::Cancelled: return;
    case ExportResult::Status::TemplateUnreadable: ReportFailure(context, result.file, false); return;
    case ExportResult::Status::TemplateEmpty:
        ReportError(context, result.file.path,
                    MessageText::Fill(CliCommandMessages::tr("the report template is empty")));
        return;
    case ExportResult::Status::CannotWrite: ReportFailure(context, result.file, true); return;
    }
}

int ExportReport(const CliRequest& request, CliContext& context)
{
    const AppSettings settings = LoadUserSettings(context);
    const std::string templatePath =
        request.templatePath.value_or(settings.m_installFolder + "/browser/lv_template.html");
    if (OutputIsAnInput(*request.outputPath, {request.path, templatePath}, context))
        return kExitFile;
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    const WordRows rows = RowsFromOptions(list, request.rows);
    const ExportOptions options = request.exportOverrides.ApplyTo(ExportOptionsFromSettings(settings));

    HtmlReportInputs in;
    in.templatePath = templatePath;
    in.output = OutputDestination(*request.outputPath);
    // The desktop's document title is the file name of the open analysis.
    const std::size_t slash = request.path.rfind('/');
    in.documentTitle = request.path == "-" ? std::string("standard input")
                                           : request.path.substr(slash == std::string::npos ? 0 : slash + 1);
    Unicode::PrepareText(in.documentTitle);
    in.mainSiteHost = settings.m_webSiteHost;

    ExportResult result;
    if (context.progressTerminal) {
        TerminalProgress progress(context.progressTerminal);
        result = ExportHtml(rows, options, in, progress);
    } else {
        NullProgress progress;
        result = ExportHtml(rows, options, in, progress);
    }
    if (!result.ok()) {
        ReportExportFailure(context, result);
        return kExitFile;
    }
    if (result.itemCount == 0)
        ReportNoWords(context, *request.outputPath);
    return kExitOk;
}

int ExportFly(const CliRequest& request, CliContext& context)
{
    if (OutputIsAnInput(*request.outputPath, {request.path}, context))
        return kExitFile;
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    const AppSettings settings = LoadUserSettings(context);
    const WordRows rows = RowsFromOptions(list, request.rows);
    const ExportOptions options = request.exportOverrides.ApplyTo(ExportOptionsFromSettings(settings));

    // One moment for the stamp and the description, so they cannot disagree
    // across a second's tick.
    const std::time_t now = std::time(nullptr);
    // When nothing passes the limits the file is still written, with 0 bytes,
    // as the desktop's export leaves it: a script sees the same result.
    const ExportResult result =
        WriteQuizList(OutputDestination(*request.outputPath), rows, options, MakeVersionStamp(now), now);
    if (!result.ok()) {
        ReportExportFailure(context, result);
        return kExitFile;
    }
    if (result.itemCount == 0)
        ReportNoWords(context, *request.outputPath);
    return kExitOk;
}

int Context(const CliRequest& request, CliContext& context)
{
    if (request.outputPath && OutputIsAnInput(*request.outputPath, {request.path}, context))
        return kExitFile;
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    const AppSettings settings = LoadUserSettings(context);
    const LanguageList languages(settings.m_dictionaryHost);
    const int from = request.fromLanguage.value_or(settings.m_langFrom);
    const int to = request.toLanguage.value_or(settings.m_langTo);

    std::string word = request.word;
    // A word with bytes that are no UTF-8 can only match the replacement
    // characters of a damaged text; the page is built all the same, but not
    // silently.
    if (const std::size_t replaced = Unicode::PrepareText(word).replaced; replaced > 0)
        context.err.Write(
            MessageText::Fill(CliCommandMessages::tr("%n invalid byte sequence(s) of the word were replaced by U+FFFD",
                                                     nullptr, MessageText::Count(replaced))) +
            "\n");

    // The links the word context dialog gives, from the same settings.
    const ContextPageLinks links = languages.MakeContextPageLinks(settings, from, to);
    const std::string page =
        WrapContextPage(list.Sample().BuildContextPage(word, links, languages.GetLanguage(from).m_code));

    if (!request.outputPath || request.WritesStandardOutput()) {
        context.out.Write(page);
        return kExitOk;
    }
    if (const FileResult written = WriteTextFile(*request.outputPath, page); !written.ok()) {
        ReportFailure(context, written, true);
        return kExitFile;
    }
    return kExitOk;
}

int Known(const CliRequest& request, CliContext& context)
{
    return VocabCommands::Known(request.subcommand, MakeVocabRequest(request, context), context);
}

int Coverage(const CliRequest& request, CliContext& context)
{
    return VocabCommands::Coverage(MakeVocabRequest(request, context), context);
}

int ExportAnki(const CliRequest& request, CliContext& context)
{
    return VocabCommands::ExportAnki(MakeVocabRequest(request, context), context);
}

namespace {

int Dispatch(const CliRequest& request, CliContext& context)
{
    switch (request.action) {
    case CliRequest::Action::Help:
        context.out.Write(request.command.empty() ? CliHelp::FullText()
                                                  : CliHelp::CommandText(request.command, request.subcommand));
        return kExitOk;
    case CliRequest::Action::Version:
        context.out.Write(std::string(kProgram) + " " + LEXIVORE_VERSION + "\n");
        return kExitOk;
    case CliRequest::Action::UsageError:
        context.err.Write(std::string(kProgram) + ": " + request.error + "\n\n" + CliHelp::FullText());
        return kExitUsage;
    case CliRequest::Action::Run: break;
    }
    using Command = int (*)(const CliRequest&, CliContext&);
    static const std::pair<const char*, Command> commands[] = {
        {"analyze", &Analyze},
        {"language", &Language},
        {"stats", &Stats},
        {"words", &Words},
        {"sentences", &Sentences},
        {"export-html", &ExportReport},
        {"export-fly", &ExportFly},
        {"context", &Context},
        {"known", &Known},
        {"coverage", &Coverage},
        {"export-anki", &ExportAnki},
        {"lookup", &DictionaryCommands::Lookup},
        {"dictionaries", &DictionaryCommands::Dictionaries},
        {"suggest", &DictionaryCommands::Suggest},
    };
    for (const auto& [name, command] : commands)
        if (request.command == name)
            return command(request, context);
    return kExitUsage;
}

} // namespace

int Run(const CliRequest& request, CliContext& context)
{
    int status = kExitUsage;
    try {
        status = Dispatch(request, context);
    } catch (const std::bad_alloc&) {
        // Whatever was being built is gone with the stack; what is on disk was
        // written atomically or not at all.
        std::string what = request.command;
        if (!request.subcommand.empty())
            what += " " + request.subcommand;
        if (!request.path.empty())
            what += " " + InputName(request.path);
        ReportError(context, what, MessageText::Fill(CliCommandMessages::tr("not enough memory for this file")));
        return kExitFile;
    }
    // A full disk behind a redirection must not pass for success.
    if (!context.out.Flush()) {
        ReportError(context, CliFiles::OutputName("-"), MessageText::Fill(CliCommandMessages::tr("cannot write")));
        return kExitFile;
    }
    return status;
}

int Run(const std::vector<std::string>& arguments, CliContext& context)
{
    return Run(ParseCliRequest(arguments), context);
}

} // namespace CliCommands
