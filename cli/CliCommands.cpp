#include "cli/CliCommands.h"

#include "archive/ArchiveError.h"
#include "archive/FileIdentity.h"
#include "archive/FileInput.h"
#include "archive/FileResult.h"
#include "cli/RowOptions.h"
#include "cli/TerminalProgress.h"
#include "core/GridColumn.h"
#include "archive/PhaseTimer.h"
#include "core/ProgressSink.h"
#include "core/SampleAnalysis.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "export/ContextPageDocument.h"
#include "export/HtmlReport.h"
#include "export/QuizListExport.h"
#include "export/TextFile.h"
#include "persist/AnalysisFile.h"
#include "platform/AppPaths.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsExportOptions.h"
#include "settings/SettingsStorage.h"
#include "settings/VersionStamp.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <new>
#include <unistd.h>
#include <vector>

namespace CliCommands {

namespace {

constexpr char kProgram[] = "lexivore-cli";

void ReportError(CliContext& context, const std::string& name, const std::string& what)
{
    context.err.Write(std::string(kProgram) + ": " + name + ": " + what + "\n");
}

std::string WithReason(std::string what, const std::string& reason)
{
    if (!reason.empty())
        what += " (" + reason + ")";
    return what;
}

std::string FormatSize(std::uint64_t bytes)
{
    char text[32];
    if (bytes >= (std::uint64_t{1} << 30))
        std::snprintf(text, sizeof text, "%.1f GiB", static_cast<double>(bytes) / (1u << 30));
    else
        std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1u << 20));
    return text;
}

// The one place that puts a failed file operation into words for standard
// error.
std::string DescribeFailure(const FileResult& result, bool writing)
{
    switch (result.status) {
    case FileResult::Status::Ok: return {};
    case FileResult::Status::Damaged:
        if (result.archiveError)
            return std::string("unexpected file format (") + ArchiveErrorKindName(*result.archiveError) + ")";
        return "unexpected file format";
    case FileResult::Status::CannotOpen:
        return WithReason(writing ? "cannot create file" : "cannot open file", result.SystemReason());
    case FileResult::Status::WriteFailed: return WithReason("cannot write file", result.SystemReason());
    case FileResult::Status::TooLarge:
        return "the file is larger than " + FormatSize(result.limit) + ", the most " + kProgram +
               " reads on this machine";
    case FileResult::Status::NotAFile: return "is a folder or a device, not a file";
    case FileResult::Status::HardLinked:
        return "the file has " + std::to_string(result.links) +
               " names (hard links), and replacing it would leave the others with the old content; write to "
               "another name, or remove the other links first";
    case FileResult::Status::SameFile: return "is the input file " + result.otherPath + "; choose another output";
    case FileResult::Status::OutOfMemory: return "not enough memory";
    }
    return "failed";
}

void ReportFailure(CliContext& context, const FileResult& result, bool writing)
{
    ReportError(context, result.path, DescribeFailure(result, writing));
}

std::string InputName(const std::string& path)
{
    return path == "-" ? "standard input" : path;
}

// Reads a named file or standard input whole, within the memory limit.
FileResult ReadInputBytes(const std::string& path, CliContext& context, std::string& bytes)
{
    const PhaseTimer timer("read");
    FileResult read = path == "-" ? FileInput::ReadDescriptor(context.inputFd, InputName(path), bytes)
                                  : FileInput::ReadFile(path, bytes, FileInput::Accept::Streams);
    return read;
}

bool LoadAnalysis(const std::string& path, WordDataList& list, CliContext& context)
{
    std::string bytes;
    FileResult result = ReadInputBytes(path, context, bytes);
    if (result.ok()) {
        result = AnalysisFile::LoadBytes(std::move(bytes), InputName(path), list);
    }
    if (result.ok())
        return true;
    ReportFailure(context, result, false);
    return false;
}

// The identity of what the command reads, for the same-file check.
std::optional<FileIdentity> InputIdentity(const std::string& path, const CliContext& context)
{
    return path == "-" ? FileIdentity::OfDescriptor(context.inputFd) : FileIdentity::OfPath(path);
}

// Refuses, before anything is read or written, an output that is one of the
// inputs under any name: "analyze a.cool -o a.cool" or "export-html a.cool
// -o a.cool" would destroy the analysis.
bool OutputIsAnInput(const std::string& output, const std::vector<std::string>& inputs, CliContext& context)
{
    if (output == "-")
        return false;
    const std::optional<FileIdentity> written = FileIdentity::OfPath(output);
    if (!written)
        return false;
    for (const std::string& input : inputs) {
        if (InputIdentity(input, context) == written) {
            FileResult r = FileResult::Failure(FileResult::Status::SameFile, output);
            r.otherPath = InputName(input);
            ReportFailure(context, r, true);
            return true;
        }
    }
    return false;
}

Destination OutputDestination(const std::string& output)
{
    if (output == "-")
        return Destination::Descriptor(STDOUT_FILENO, "standard output");
    return output;
}

// Reads the input into the sample as the program's own text; false (after
// reporting why) when it cannot be read or is no text.
bool ReadSample(const std::string& path, CliContext& context, WordDataList& list, std::size_t& replaced)
{
    std::string raw;
    if (const FileResult read = ReadInputBytes(path, context, raw); !read.ok()) {
        ReportFailure(context, read, false);
        return false;
    }
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()};
    if (AnalysisFile::LooksLikeAnalysis(bytes)) {
        ReportError(context, InputName(path),
                    "this is a Lexivore document (an analysis), not a text; read it with 'lexivore-cli stats', "
                    "'words' or 'sentences', or open it in Lexivore");
        return false;
    }
    if (LooksLikeQuizList(bytes)) {
        ReportError(context, InputName(path), "this is a Recallio quiz list (.fly), not a text");
        return false;
    }
    // The bytes become the text in place when they are UTF-8 already, so a
    // book is held once, not twice, through the analysis.
    const PhaseTimer timer("decode");
    list.m_pTextSample->m_text = Unicode::DecodeTextFile(std::move(raw), &replaced);
    return true;
}

// One field of a tab-separated line. A translation is free text, and a tab or
// line break in it would shift or split the line for whoever reads the list,
// so those become spaces here (the JSON listing keeps them).
void AppendField(std::string& line, std::string_view text)
{
    const std::size_t from = line.size();
    line += text;
    for (std::size_t i = from; i < line.size(); ++i)
        if (line[i] == '\t' || line[i] == '\r' || line[i] == '\n')
            line[i] = ' ';
}

// A JSON string literal of code-page text.
void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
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

// Settings and the store hold UTF-8; the exports work in the code page.

} // namespace

std::string FormatStatistics(const WordDataList& list)
{
    return "Distinct words: " + std::to_string(list.GetCount()) + "\n" +
           "Total words: " + std::to_string(list.GetTotal()) + "\n" +
           "Sentences: " + std::to_string(list.m_pTextSample->m_sentences.size()) + "\n";
}

namespace {

// The table's codes, as "en, it, ... or ko".
std::string LanguageCodeList()
{
    const LanguageList languages;
    std::string text;
    for (int i = 0; i < languages.GetCount(); ++i) {
        if (i > 0)
            text += i + 1 == languages.GetCount() ? " or " : ", ";
        text += languages.GetLanguage(i).m_code;
    }
    return text;
}

} // namespace

std::string HelpText()
{
    return "Usage: lexivore-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "Commands:\n"
           "  analyze INPUT [-o OUT] [--from LANG]\n"
           "                             analyse a text file (- reads standard input), print its statistics, save it "
           "with -o;\n"
           "                             LANG is the text's language (default: the saved From language)\n"
           "  stats FILE                 print the statistics of a saved analysis (.cool)\n"
           "  words FILE [--sort COLUMN[:asc|:desc]] [--json]\n"
           "                             list the words of a saved analysis: word, translation, count\n"
           "  sentences FILE             list the sentences of a saved analysis, numbered\n"
           "  export-html FILE -o REPORT [--template T] [--sort COLUMN[:asc|:desc]] [EXPORT OPTIONS]\n"
           "                             write the HTML report of a saved analysis from the report template\n"
           "                             (default: the installed browser/lv_template.html)\n"
           "  export-fly FILE -o QUIZ [--sort COLUMN[:asc|:desc]] [EXPORT OPTIONS]\n"
           "                             write the words of a saved analysis as a Recallio quiz list (.fly)\n"
           "  context FILE WORD [-o PAGE] [--from LANG] [--to LANG]\n"
           "                             write the page of every sentence that uses WORD (to standard output\n"
           "                             without -o), with dictionary and translation links\n"
           "\n"
           "FILE may be - for standard input, and REPORT, QUIZ and PAGE may be - for standard output.\n"
           "COLUMN is index, word, translation or count.\n"
           "LANG is " +
           LanguageCodeList() +
           ".\n"
           "\n"
           "Export options (the saved settings apply unless these change them for this run):\n"
           "  --min N                    leave out words counted fewer than N times (N <= 0: no minimum)\n"
           "  --max N                    leave out words counted more than N times (N <= 0: no maximum)\n"
           "  --max-entries N            write at most N words (N <= 0: no limit)\n"
           "  --no-max-entries           write every word that passes the counts\n"
           "  --translations, --no-translations\n"
           "                             include or leave out each word's translation\n"
           "\n"
           "Options:\n"
           "  -h, --help                 show this help\n"
           "  --version                  show the version\n"
           "\n"
           "Exit status: 0 success, 1 usage error, 2 a file that cannot be read, written or is damaged\n"
           "(or not enough memory), 3 a text too short to analyse.\n";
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
    std::size_t replaced = 0;
    if (!ReadSample(request.path, context, list, replaced))
        return kExitFile;
    if (replaced == 1)
        context.err.Write("1 invalid byte sequence was replaced by U+FFFD\n");
    else if (replaced > 1)
        context.err.Write(std::to_string(replaced) + " invalid byte sequences were replaced by U+FFFD\n");

    // Elided words are cut by the text's language: the one asked for, or the
    // From language of the saved settings.
    const AppSettings settings = LoadUserSettings(context);
    const LanguageList languages;
    const std::string language = languages.GetLanguage(request.fromLanguage.value_or(settings.m_langFrom)).m_code;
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
        char message[160];
        std::snprintf(message, sizeof message,
                      "There are only %zu characters in this text sample.  \n"
                      "Sorry, text sample should contain more than %zu characters.\n",
                      analysed.characters, SampleAnalysis::kMinimumLength);
        context.err.Write(message);
        return kExitTooShort;
    }
    case SampleAnalysis::Outcome::OutOfMemory:
        ReportError(context, InputName(request.path), "not enough memory to analyse this text");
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
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    const WordRows rows = RowsFromOptions(list, request.rows);
    const int rowCount = rows.GetRowCount();

    // Both forms go out line by line as they are made, so a list of millions
    // of words needs no second copy of itself in memory.
    std::string line;
    if (request.json) {
        context.out.Write("[");
        for (int row = 1; row < rowCount; ++row) {
            line.assign(row == 1 ? "\n    {\n        \"count\": " : ",\n    {\n        \"count\": ");
            line += std::to_string(rows.GetCount(row));
            line += ",\n        \"translation\": ";
            AppendJsonString(line, rows.GetTranslation(row));
            line += ",\n        \"word\": ";
            AppendJsonString(line, rows.GetWord(row));
            line += "\n    }";
            context.out.Write(line);
        }
        context.out.Write(rowCount > 1 ? "\n]\n" : "]\n");
        return kExitOk;
    }

    for (int row = 1; row < rowCount; ++row) {
        line.clear();
        AppendField(line, rows.GetWord(row));
        line += '\t';
        AppendField(line, rows.GetTranslation(row));
        line += '\t';
        line += std::to_string(rows.GetCount(row));
        line += '\n';
        context.out.Write(line);
    }
    return kExitOk;
}

int Sentences(const CliRequest& request, CliContext& context)
{
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    const SentenceList& sentences = list.m_pTextSample->m_sentences;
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
    context.err.Write(std::string(kProgram) + ": " + (output == "-" ? "standard output" : output) +
                      ": No word meets the export limits; the file holds no words\n");
}

void ReportExportFailure(CliContext& context, const ExportResult& result)
{
    switch (result.status) {
    case ExportResult::Status::Written:
    case ExportResult::Status::Cancelled: return;
    case ExportResult::Status::TemplateUnreadable: ReportFailure(context, result.file, false); return;
    case ExportResult::Status::TemplateEmpty:
        ReportError(context, result.file.path, "the report template is empty");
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
        context.err.Write(std::to_string(replaced) + " invalid byte sequence(s) of the word were replaced by U+FFFD\n");

    // The links the word context dialog gives, from the same settings.
    const ContextPageLinks links = languages.MakeContextPageLinks(settings, from, to);
    const std::string page =
        WrapContextPage(list.m_pTextSample->BuildContextPage(word, links, languages.GetLanguage(from).m_code));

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

namespace {

int Dispatch(const CliRequest& request, CliContext& context)
{
    switch (request.action) {
    case CliRequest::Action::Help: context.out.Write(HelpText()); return kExitOk;
    case CliRequest::Action::Version:
        context.out.Write(std::string(kProgram) + " " + LEXIVORE_VERSION + "\n");
        return kExitOk;
    case CliRequest::Action::UsageError:
        context.err.Write(std::string(kProgram) + ": " + request.error + "\n\n" + HelpText());
        return kExitUsage;
    case CliRequest::Action::Run: break;
    }
    using Command = int (*)(const CliRequest&, CliContext&);
    static const std::pair<const char*, Command> commands[] = {
        {"analyze", &Analyze},          {"stats", &Stats},          {"words", &Words},     {"sentences", &Sentences},
        {"export-html", &ExportReport}, {"export-fly", &ExportFly}, {"context", &Context},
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
        ReportError(context, request.command + " " + InputName(request.path), "not enough memory for this file");
        return kExitFile;
    }
    // A full disk behind a redirection must not pass for success.
    if (!context.out.Flush()) {
        ReportError(context, "standard output", "cannot write");
        return kExitFile;
    }
    return status;
}

int Run(const std::vector<std::string>& arguments, CliContext& context)
{
    return Run(ParseCliRequest(arguments), context);
}

} // namespace CliCommands
