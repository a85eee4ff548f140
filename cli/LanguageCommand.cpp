/*
 * Finds the language of a text, a book or a saved document for the command line. Run reads the
 * input once and sorts it by its bytes: a saved analysis goes to OfDocument, a quiz list is
 * refused, and anything else is imported as a text or book. OfDocument puts what the vocabulary
 * recorded under the file's absolute path ahead of what the text shows. The answer goes to the
 * output stream, while errors and the language notice go to the error stream.
 */
#include "cli/LanguageCommand.h"

#include "archive/FileInput.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "cli/VocabCommands.h"
#include "core/ProgressSink.h"
#include "core/WordDataList.h"
#include "export/QuizListExport.h"
#include "import/BookImport.h"
#include "messages/ImportMessages.h"
#include "persist/AnalysisFile.h"
#include "platform/MessageText.h"
#include "vocab/VocabularyStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <span>

namespace LanguageCommand {

using CliCommands::kExitFile;
using CliCommands::kExitOk;

namespace {

// What the vocabulary remembers for the document; empty when nothing.
std::string Remembered(const std::string& path, const std::string& storePath)
{
    if (path == "-")
        return {};
    // A request with only the store path filled in is enough for StorePath to give the same place
    // the vocabulary commands use.
    VocabRequest request;
    request.storePath = storePath;
    const std::string store = VocabCommands::StorePath(request);
    std::error_code error;
    // Only read, and never made: asking a document's language creates no
    // vocabulary.
    if (store.empty() || !std::filesystem::is_regular_file(store, error))
        return {};
    VocabularyStore vocabulary;
    // Open can report a failure and still leave the store open for reading, as with one of a newer
    // version; such a store is still asked.
    if (!vocabulary.Open(store, VocabularyStore::Access::ReadOnly).ok() && !vocabulary.IsOpen())
        return {};
    std::string code;
    if (!vocabulary.DocumentLanguage(RecordedName(path), code).ok())
        return {};
    return code;
}

} // namespace

const char* SourceWord(LanguageSource source)
{
    switch (source) {
    case LanguageSource::Declared: return "declared";
    case LanguageSource::Detected: return "detected";
    case LanguageSource::Unsure: return "unsure";
    case LanguageSource::Chosen: return "chosen";
    }
    return "unsure";
}

std::string RecordedName(const std::string& path)
{
    // A relative path is completed from the current directory: "Emma.cool" in /books gives
    // "/books/Emma.cool". Symbolic links are not resolved, so a document reached through another
    // link has another name.
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absoluteFilePath().toStdString();
}

TextLanguage OfDocument(const std::string& path, const WordDataList& list, const std::string& storePath,
                        std::string_view fallback)
{
    if (std::string code = Remembered(path, storePath); !code.empty())
        return {std::move(code), LanguageSource::Declared};
    // No declared language is passed here, whereas Run passes the one the importer found in the
    // file.
    return FindTextLanguage(list.Sample().m_text, {}, fallback);
}

void SayIfNotTheSetting(const TextLanguage& found, std::string_view setting, CliContext& context)
{
    if (found.code != setting)
        context.err.Write("Language: " + found.code + " (" + SourceWord(found.source) + ")\n");
}

int Run(const std::string& path, const std::string& storePath, std::string_view fallback, CliContext& context)
{
    const ImportLimits limits;
    std::string raw;
    // The smaller limit wins, so an input too large for the importer is already refused while it
    // is read.
    const std::uint64_t cap = std::min<std::uint64_t>(FileInput::DefaultLimit(), limits.maxInputBytes);
    if (const FileResult read = CliFiles::ReadInputBytes(path, context, raw, cap); !read.ok()) {
        CliFiles::ReportFailure(context, read, false);
        return kExitFile;
    }
    // A view into raw, good only until raw is moved into one of the loaders, so both content tests
    // come before that.
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()};
    TextLanguage found;
    if (AnalysisFile::LooksLikeAnalysis(bytes)) {
        WordDataList list;
        if (const FileResult loaded = AnalysisFile::LoadBytes(std::move(raw), CliFiles::InputName(path), list);
            !loaded.ok()) {
            CliFiles::ReportFailure(context, loaded, false);
            return kExitFile;
        }
        found = OfDocument(path, list, storePath, fallback);
    } else if (LooksLikeQuizList(bytes)) {
        CliFiles::ReportError(context, CliFiles::InputName(path),
                              MessageText::Fill(QCoreApplication::translate(
                                  "CliCommandMessages", "this is a Recallio quiz list (.fly), not a text")));
        return kExitFile;
    } else {
        NullProgress progress;
        const ImportResult imported = ImportBytes(std::move(raw), CliFiles::InputName(path), progress, limits);
        if (!imported.ok()) {
            context.err.Write(std::string(CliFiles::kProgram) + ": " + ImportMessages::Failure(imported) + "\n");
            return kExitFile;
        }
        found = FindTextLanguage(imported.imported.text, imported.imported.language, fallback);
    }
    context.out.Write(found.code + "\t" + SourceWord(found.source) + "\n");
    return kExitOk;
}

} // namespace LanguageCommand
