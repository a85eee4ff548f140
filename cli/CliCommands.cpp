#include "cli/CliCommands.h"

#include "archive/ArchiveError.h"
#include "archive/FileResult.h"
#include "cli/RowOptions.h"
#include "cli/TerminalProgress.h"
#include "core/CodePage.h"
#include "core/GridColumn.h"
#include "core/ProgressSink.h"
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
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace CliCommands {

namespace {

constexpr char kProgram[] = "lexivore-cli";
// The shortest sample the analysis accepts is one character longer than this,
// the same rule as for a pasted text.
constexpr int kMinimumSampleLength = 100;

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

std::string DescribeFailure(const FileResult& result, bool writing)
{
    switch (result.status) {
    case FileResult::Status::Ok:
        return {};
    case FileResult::Status::Damaged:
        if (result.archiveError)
            return std::string("unexpected file format (") + ArchiveErrorKindName(*result.archiveError) + ")";
        return "unexpected file format";
    case FileResult::Status::CannotOpen:
        return WithReason(writing ? "cannot create file" : "cannot open file", result.detail);
    case FileResult::Status::WriteFailed:
        return WithReason("cannot write file", result.detail);
    }
    return "failed";
}

bool LoadAnalysis(const std::string& path, WordDataList& list, CliContext& context)
{
    const FileResult result = AnalysisFile::Load(path, list);
    if (result.ok())
        return true;
    ReportError(context, path, DescribeFailure(result, false));
    return false;
}

// The raw bytes of the input, read straight into one buffer that is neither
// zero-filled nor copied again, so that a book costs one pass of read(2).
class RawInput {
public:
    // False with errno set when the bytes cannot be read.
    bool ReadAll(int fd)
    {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return false;
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return false;
        }
        // One byte more than the file's size, so the end shows in the same
        // read instead of needing a larger buffer.
        std::size_t capacity = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1
                                                                   : std::size_t{1} << 16;
        m_bytes.reset(new char[capacity]);
        m_size = 0;
        for (;;) {
            if (m_size == capacity) {
                // A pipe, or a file that grew while we read it.
                std::unique_ptr<char[]> larger(new char[capacity * 2]);
                std::memcpy(larger.get(), m_bytes.get(), m_size);
                m_bytes = std::move(larger);
                capacity *= 2;
            }
            const ssize_t n = ::read(fd, m_bytes.get() + m_size, capacity - m_size);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (n == 0)
                return true;
            m_size += static_cast<std::size_t>(n);
        }
    }
    std::string_view View() const { return {m_bytes.get(), m_size}; }
    void Release()
    {
        m_bytes.reset();
        m_size = 0;
    }

private:
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
};

// Reads the input into the sample as the program's own text; false (after
// reporting why) when it cannot be read.
bool ReadSample(const std::string& path, CliContext& context, WordDataList& list, std::size_t& replaced)
{
    const bool fromStdin = path == "-";
    const std::string name = fromStdin ? "standard input" : path;
    const int fd = fromStdin ? context.inputFd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ReportError(context, name, WithReason("cannot open file", std::strerror(errno)));
        return false;
    }
    RawInput raw;
    const bool read = raw.ReadAll(fd);
    const int error = errno;
    if (!fromStdin)
        ::close(fd);
    if (!read) {
        ReportError(context, name, WithReason("cannot read file", std::strerror(error)));
        return false;
    }
    CodePage::Converted text = CodePage::DecodeTextFile(raw.View());
    // The raw bytes are not needed any more; on a large book that halves what
    // the sentence split has to share memory with.
    raw.Release();
    replaced = text.replaced;
    list.m_pTextSample->m_text = std::move(text.text);
    return true;
}

// One field of a tab-separated line. A translation is free text, and a tab or
// line break in it would shift or split the line for whoever reads the list,
// so those become spaces here (the JSON listing keeps them).
void AppendField(std::string& line, std::string_view text)
{
    const std::size_t from = line.size();
    line += CodePage::ToUtf8(text);
    for (std::size_t i = from; i < line.size(); ++i)
        if (line[i] == '\t' || line[i] == '\r' || line[i] == '\n')
            line[i] = ' ';
}

QString JsonText(std::string_view text)
{
    const std::string utf8 = CodePage::ToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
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

// Collects what an export would show in a message box, for standard error.
class Messages {
public:
    ShowMessageFn Sink()
    {
        return [this](const std::string& message) { m_messages.push_back(message); };
    }
    bool Empty() const { return m_messages.empty(); }
    void Report(CliContext& context) const
    {
        for (const std::string& message : m_messages)
            context.err.Write(std::string(kProgram) + ": " + message + "\n");
    }

private:
    std::vector<std::string> m_messages;
};

// Settings and the store hold UTF-8; the exports work in the code page.
std::string ProgramText(const std::string& utf8)
{
    return CodePage::FromUtf8(utf8).text;
}

} // namespace

std::string FormatStatistics(const WordDataList& list)
{
    return "Distinct words: " + std::to_string(list.GetCount()) + "\n" +
           "Total words: " + std::to_string(list.GetTotal()) + "\n" +
           "Sentences: " + std::to_string(list.m_pTextSample->m_sentences.size()) + "\n";
}

std::string HelpText()
{
    return "Usage: lexivore-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "Commands:\n"
           "  analyze INPUT [-o OUT]     analyse a text file (- reads standard input), print its statistics, save it with -o\n"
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
           "COLUMN is index, word, translation or count. LANG is en, it or es.\n"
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
           "  --version                  show the version\n";
}

int Analyze(const CliRequest& request, CliContext& context)
{
    WordDataList list;
    std::size_t replaced = 0;
    if (!ReadSample(request.path, context, list, replaced))
        return kExitFile;
    if (replaced == 1)
        context.err.Write("1 character could not be represented in Windows-1252 and was replaced\n");
    else if (replaced > 1)
        context.err.Write(std::to_string(replaced) +
                          " characters could not be represented in Windows-1252 and were replaced\n");

    TextSample& sample = *list.m_pTextSample;
    if (sample.m_text.size() <= static_cast<std::size_t>(kMinimumSampleLength)) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "There are only %d characters in this text sample.  \n"
                      "Sorry, text sample should contain more than %d characters.\n",
                      static_cast<int>(sample.m_text.size()), kMinimumSampleLength);
        context.err.Write(message);
        return kExitFile;
    }

    sample.SplitIntoSentences();
    if (context.progressTerminal) {
        TerminalProgress progress(context.progressTerminal);
        list.ExtractWords(progress);
    } else {
        NullProgress progress;
        list.ExtractWords(progress);
    }

    // Saved before anything is printed: statistics on standard output mean the
    // analysis was also stored.
    if (request.outputPath) {
        std::string savedPath;
        const FileResult result = AnalysisFile::Save(*request.outputPath, list, &savedPath);
        if (!result.ok()) {
            ReportError(context, savedPath, DescribeFailure(result, true));
            return kExitFile;
        }
    }
    context.out.Write(FormatStatistics(list));
    return kExitOk;
}

int Stats(const CliRequest& request, CliContext& context)
{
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

    if (request.json) {
        QJsonArray array;
        for (int row = 1; row < rowCount; ++row) {
            QJsonObject entry;
            entry.insert("word", JsonText(rows.GetItemText(row, COL_WORD)));
            entry.insert("translation", JsonText(rows.GetItemText(row, COL_TRANSLATION)));
            entry.insert("count", WordRows::ParseInt(rows.GetItemText(row, COL_COUNT)));
            array.append(entry);
        }
        const QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Indented);
        context.out.Write({json.constData(), static_cast<std::size_t>(json.size())});
        return kExitOk;
    }

    std::string line;
    for (int row = 1; row < rowCount; ++row) {
        line.clear();
        AppendField(line, rows.GetItemText(row, COL_WORD));
        line += '\t';
        AppendField(line, rows.GetItemText(row, COL_TRANSLATION));
        line += '\t';
        line += rows.GetItemText(row, COL_COUNT);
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
    context.out.Write(CodePage::ToUtf8(list.m_pTextSample->GetNumberedSentences()));
    return kExitOk;
}

int ExportReport(const CliRequest& request, CliContext& context)
{
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    const AppSettings settings = LoadUserSettings(context);
    const WordRows rows = RowsFromOptions(list, request.rows);
    const ExportOptions options = request.exportOverrides.ApplyTo(ExportOptionsFromSettings(settings));

    Messages messages;
    HtmlReportInputs in;
    in.templatePath = request.templatePath.value_or(settings.m_installFolder + "/browser/lv_template.html");
    in.outputPath = *request.outputPath;
    // The desktop's document title is the file name of the open analysis.
    in.documentTitle = ProgramText(QFileInfo(QFile::decodeName(QByteArray::fromStdString(request.path)))
                                       .fileName()
                                       .toUtf8()
                                       .toStdString());
    in.mainSiteHost = ProgramText(settings.m_webSiteHost);
    in.showMessage = messages.Sink();

    std::string result;
    if (context.progressTerminal) {
        TerminalProgress progress(context.progressTerminal);
        result = ExportHtml(rows, options, in, progress);
    } else {
        NullProgress progress;
        result = ExportHtml(rows, options, in, progress);
    }
    if (result != "-1")
        return kExitOk;
    messages.Report(context);
    // An empty template is the one refusal that comes without a message.
    if (messages.Empty())
        ReportError(context, in.templatePath, "the report template is empty");
    return kExitFile;
}

int ExportFly(const CliRequest& request, CliContext& context)
{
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
    const QuizListResult result = WriteQuizList(*request.outputPath, rows, options, MakeVersionStamp(now), now);
    if (!result.ok()) {
        ReportError(context, *request.outputPath, DescribeFailure(result, true));
        return kExitFile;
    }
    return kExitOk;
}

int Context(const CliRequest& request, CliContext& context)
{
    WordDataList list;
    if (!LoadAnalysis(request.path, list, context))
        return kExitFile;
    const AppSettings settings = LoadUserSettings(context);
    const LanguageList languages(settings.m_dictionaryHost);
    const int from = request.fromLanguage.value_or(settings.m_langFrom);
    const int to = request.toLanguage.value_or(settings.m_langTo);

    const CodePage::Converted word = CodePage::FromUtf8(request.word);
    // Such a word can only match the replacement characters of other foreign
    // text in the sample; the page is built all the same, but not silently.
    if (word.replaced == 1)
        context.err.Write("1 character of the word could not be represented in Windows-1252 and was replaced\n");
    else if (word.replaced > 1)
        context.err.Write(std::to_string(word.replaced) +
                          " characters of the word could not be represented in Windows-1252 and were replaced\n");

    // The links the word context dialog gives, from the same settings.
    ContextPageLinks links;
    links.languagePair = languages.GetLanguagePair(from, to);
    links.dictionaryTemplate = languages.GetDictionaryUrl(from);
    links.translationTemplate = settings.m_translationHost + "/translate_t?text=%s&langpair=%s";
    const std::string page = WrapContextPage(list.m_pTextSample->BuildContextPage(word.text, links));

    if (!request.outputPath) {
        context.out.Write(page);
        return kExitOk;
    }
    Messages messages;
    if (WriteUtf8TextFile(*request.outputPath, page, messages.Sink()) != 1) {
        messages.Report(context);
        return kExitFile;
    }
    return kExitOk;
}

int Run(const CliRequest& request, CliContext& context)
{
    int status = kExitUsage;
    switch (request.action) {
    case CliRequest::Action::Help:
        context.out.Write(HelpText());
        status = kExitOk;
        break;
    case CliRequest::Action::Version:
        context.out.Write(std::string(kProgram) + " " + LEXIVORE_VERSION + "\n");
        status = kExitOk;
        break;
    case CliRequest::Action::UsageError:
        context.err.Write(std::string(kProgram) + ": " + request.error + "\n\n" + HelpText());
        return kExitUsage;
    case CliRequest::Action::Run:
        if (request.command == "analyze")
            status = Analyze(request, context);
        else if (request.command == "stats")
            status = Stats(request, context);
        else if (request.command == "words")
            status = Words(request, context);
        else if (request.command == "sentences")
            status = Sentences(request, context);
        else if (request.command == "export-html")
            status = ExportReport(request, context);
        else if (request.command == "export-fly")
            status = ExportFly(request, context);
        else if (request.command == "context")
            status = Context(request, context);
        break;
    }
    // A full disk behind a redirection must not pass for success.
    if (!context.out.Flush()) {
        ReportError(context, "standard output", "cannot write");
        return kExitFile;
    }
    return status;
}

int Run(const QStringList& arguments, CliContext& context)
{
    return Run(ParseCliRequest(arguments), context);
}

} // namespace CliCommands
