#include "ui/BookImportCommands.h"

#include "messages/ImportMessages.h"

#include "core/ProgressSink.h"
#include "import/BookImport.h"
#include "platform/PromptService.h"

#include <QCoreApplication>
#include <QFile>

namespace BookImportCommands {

namespace {

// The context of this file's texts in the catalogues.
struct BookImportText {
    Q_DECLARE_TR_FUNCTIONS(BookImportText)
};

} // namespace

QString Summary(const ImportResult& result)
{
    return QString::fromStdString(ImportMessages::Summary(result));
}

QString FailureMessage(const ImportResult& result)
{
    return QString::fromStdString(ImportMessages::Failure(result));
}

QString FileFilter()
{
    return BookImportText::tr(
        "Books and texts (*.epub *.pdf *.html *.htm *.xhtml *.srt *.vtt *.odt *.docx *.txt *.text);;"
        "EPUB e-books (*.epub);;PDF documents (*.pdf);;Web pages (*.html *.htm *.xhtml);;"
        "Subtitles (*.srt *.vtt);;Office documents (*.odt *.docx);;Text files (*.txt *.text);;All files (*)");
}

std::optional<BookText> ReadBook(QWidget* window, const QString& path, const ProgressFactory& progress,
                                 QString* cancelled)
{
    ImportResult result;
    {
        // The window goes before any message: a box must not sit under it.
        const std::unique_ptr<ProgressSink> sink = progress ? progress() : std::make_unique<NullProgress>();
        result = ImportFile(QFile::encodeName(path).toStdString(), *sink);
    }
    if (result.status == ImportResult::Status::Cancelled) {
        if (cancelled)
            *cancelled = FailureMessage(result);
        return std::nullopt;
    }
    if (!result.ok()) {
        PromptService::Current().Message(window, FailureMessage(result), PromptService::Buttons::Ok,
                                         PromptService::Icon::Warning);
        return std::nullopt;
    }
    BookText book;
    book.summary = Summary(result);
    book.declaredLanguage = result.imported.language;
    // The readers give valid UTF-8; the program keeps its text in NFC as
    // well, as a pasted one is.
    book.replaced = PrepareForAnalysis(result.imported);
    book.text = std::move(result.imported.text);
    return book;
}

} // namespace BookImportCommands
