#include "ui/BookImportCommands.h"

#include "platform/NumberText.h"

#include "core/ProgressSink.h"
#include "core/Unicode.h"
#include "import/BookImport.h"
#include "platform/PromptService.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

namespace BookImportCommands {

namespace {

// The context of this file's texts in the catalogues.
struct BookImportText {
    Q_DECLARE_TR_FUNCTIONS(BookImportText)
};

QString FromProgram(const std::string& text)
{
    return QString::fromStdString(text);
}

// Counts with the user's digit grouping; English grouping where the locale
// has none (the "C" locale of a bare session).
QString Count(std::uint64_t n)
{
    return GroupedCount(n);
}

QString FormatName(BookFormat format)
{
    return format == BookFormat::Text ? BookImportText::tr("text") : QString::fromLatin1(BookFormatName(format));
}

QString Units(BookFormat format, std::uint64_t n)
{
    switch (format) {
    case BookFormat::Epub:
        return n == 1 ? BookImportText::tr("1 chapter") : BookImportText::tr("%1 chapters").arg(Count(n));
    case BookFormat::Pdf: return n == 1 ? BookImportText::tr("1 page") : BookImportText::tr("%1 pages").arg(Count(n));
    case BookFormat::Srt:
    case BookFormat::Vtt: return n == 1 ? BookImportText::tr("1 cue") : BookImportText::tr("%1 cues").arg(Count(n));
    default: return {};
    }
}

} // namespace

QString Summary(const ImportResult& result)
{
    const ImportedText& t = result.imported;
    QString line = BookImportText::tr("Read \"%1\": %2").arg(FromProgram(result.fileName), FormatName(t.format));
    if (const QString units = Units(t.format, t.units); !units.isEmpty())
        line += QStringLiteral(", ") + units;
    // A text file always says how it was read; a page or subtitles only
    // when it is not plain UTF-8.
    if (!t.encoding.empty() && (t.format == BookFormat::Text || t.encoding != "UTF-8" || t.encodingDetected))
        line +=
            QStringLiteral(", ") + (t.encodingDetected ? BookImportText::tr("detected %1").arg(FromProgram(t.encoding))
                                                       : FromProgram(t.encoding));
    line += QStringLiteral(", ") + (t.characters == 1 ? BookImportText::tr("1 character")
                                                      : BookImportText::tr("%1 characters").arg(Count(t.characters)));
    if (t.replaced > 0)
        line += QStringLiteral(", ") + (t.replaced == 1
                                            ? BookImportText::tr("1 bad byte replaced")
                                            : BookImportText::tr("%1 bad bytes replaced").arg(Count(t.replaced)));
    return line;
}

QString FailureMessage(const ImportResult& result)
{
    const QString name = QStringLiteral("\"%1\"").arg(FromProgram(result.fileName));
    const QString reason = FromProgram(result.reason);
    const QString limit = FromProgram(result.limit);
    using Status = ImportResult::Status;
    switch (result.status) {
    case Status::Ok: return {};
    case Status::CannotOpen: return BookImportText::tr("Cannot open %1: %2.").arg(name, reason);
    case Status::TooLarge:
        return BookImportText::tr("%1 is too large to import: %2, and the limit is %3.").arg(name, reason, limit);
    case Status::Damaged: return BookImportText::tr("%1 cannot be read because it is damaged: %2.").arg(name, reason);
    case Status::Encrypted:
        return BookImportText::tr(
                   "%1 is protected: %2. Lexivore cannot read its text; remove the protection in the program that "
                   "made it and import it again.")
            .arg(name, reason);
    case Status::NoText: return BookImportText::tr("%1 has no text to read: %2.").arg(name, reason);
    case Status::Unsupported:
        return BookImportText::tr(
                   "Lexivore cannot read %1: %2. It reads EPUB, PDF, HTML, SRT and VTT subtitles, ODT, DOCX and text "
                   "files.")
            .arg(name, reason);
    case Status::Cancelled: return BookImportText::tr("The import of %1 was cancelled.").arg(name);
    case Status::LimitExceeded:
        return BookImportText::tr(
                   "%1 was not read: %2, beyond the limit of %3. Files made to exhaust a computer's memory look like "
                   "this.")
            .arg(name, reason, limit);
    }
    return {};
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
    book.text = std::move(result.imported.text);
    // The readers give valid UTF-8; the program keeps its text in NFC as
    // well, as a pasted one is.
    book.replaced = result.imported.replaced + Unicode::PrepareText(book.text).replaced;
    return book;
}

} // namespace BookImportCommands
