/*
 * Imports a book from a path or from bytes in memory, and words the result for the user.
 * ImportFile reads the file and passes its bytes to ImportBytes, which sets up the job and the
 * progress display and lets Dispatch pick a reader or a reason to refuse. Failures travel as an
 * ImportResult with a status and a message. PrepareForAnalysis and FormatImportSummary work on the
 * result afterwards.
 */
#include "import/BookImport.h"

#include "core/ProgressSink.h"
#include "core/Unicode.h"
#include "import/BookReaders.h"
#include "import/FileBytes.h"
#include "import/ImportJob.h"
#include "import/TextDecoding.h"
#include "import/Utf8Text.h"

#include <array>
#include <cstring>

namespace {

using Status = ImportResult::Status;

// The name as a message shows it: without its folder, and valid UTF-8 even
// when the file system's name is not.
std::string DisplayName(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of('/');
    // A name that ends in "/" is kept whole, since cutting after that slash would leave nothing to
    // show.
    if (slash != std::string_view::npos && slash + 1 < fileName.size())
        fileName.remove_prefix(slash + 1);
    return RepairUtf8(fileName);
}

std::string Extension(std::string_view fileName)
{
    const std::string name = DisplayName(fileName);
    // The last dot counts, so "a.tar.gz" gives "gz". A name that only starts with a dot, such as
    // ".epub", has no extension.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return {};
    return LowerAscii(std::string_view(name).substr(dot + 1));
}

// Kinds of file that are no text and have a name the user knows.
struct Signature {
    std::size_t offset;
    // Built from a plain literal, so it ends at the first zero byte; a signature that contains one
    // would be cut short there.
    std::string_view magic;
    const char* what;
};
// Two of the literals are split after their hex escape because the next character, "7" or "E", is
// itself a hex digit and would be read as part of the escape.
constexpr std::array<Signature, 15> kForeign = {{
    {0, "\x89PNG\r\n\x1A\n", "it is a PNG picture"},
    {0, "\xFF\xD8\xFF", "it is a JPEG picture"},
    {0, "GIF8", "it is a GIF picture"},
    {0, "\x1F\x8B", "it is compressed with gzip; unpack it first (gunzip)"},
    {0, "BZh", "it is compressed with bzip2; unpack it first (bunzip2)"},
    {0,
     "\xFD"
     "7zXZ",
     "it is compressed with xz; unpack it first (unxz)"},
    {0, "7z\xBC\xAF\x27\x1C", "it is a 7-Zip archive"},
    {0, "Rar!\x1A\x07", "it is a RAR archive"},
    {0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "it is an old Office document (.doc); save it as DOCX or ODT"},
    {0,
     "\x7F"
     "ELF",
     "it is a program"},
    {60, "BOOKMOBI", "it is a Kindle book (MOBI or AZW); convert it to EPUB first"},
    {0, "{\\rtf", "it is an RTF document; save it as DOCX, ODT or text"},
    {0, "SQLite format 3", "it is an SQLite database"},
    {0, "AT&TFORM", "it is a DjVu document"},
    {4, "ftyp", "it is a video or sound file"},
}};

const char* ForeignKind(std::string_view bytes)
{
    // The size is tested before substr, which throws when its offset lies past the end. "BOOKMOBI"
    // at offset 60 thus needs at least 68 bytes.
    for (const Signature& s : kForeign)
        if (bytes.size() >= s.offset + s.magic.size() && bytes.substr(s.offset, s.magic.size()) == s.magic) {
            // "BZh" must be followed by its block size to be bzip2.
            if (s.magic == "BZh" && (bytes.size() < 4 || bytes[3] < '1' || bytes[3] > '9'))
                continue;
            return s.what;
        }
    return nullptr;
}

bool IsZip(std::string_view bytes)
{
    // Besides the usual local file header, a zip may start with the end record, when it is empty,
    // or with the marker of a split archive.
    return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06") || bytes.starts_with("PK\x07\x08");
}

// A PDF may carry a few bytes of rubbish before its header.
bool IsPdf(std::string_view bytes)
{
    // The whole marker must lie within the first 1024 bytes, so it can start at offset 1019 at the
    // latest. Shorter input is searched to its end.
    return bytes.substr(0, 1024).find("%PDF-") != std::string_view::npos;
}

ImportResult Dispatch(std::string bytes, const std::string& extension, ImportJob& job)
{
    // Content is tested before the extension, so a zip named "book.txt" still goes to the zip
    // reader, and an RTF file named "book.docx" is reported as RTF rather than as a damaged
    // archive.
    const ImportLimits& limits = job.Limits();
    if (bytes.size() > limits.maxInputBytes)
        return job.Fail(Status::TooLarge, "it holds " + FormatByteSize(bytes.size()),
                        FormatByteSize(limits.maxInputBytes));
    if (IsZip(bytes))
        return ReadZippedBook(bytes, job);
    if (IsPdf(bytes))
        return ReadPdf(bytes, job);
    if (const char* kind = ForeignKind(bytes))
        return job.Fail(Status::Unsupported, kind);
    // Zip and PDF content has returned by now, so a file with one of these extensions cannot be
    // what its name says. Without these two tests it could be imported as text.
    if (extension == "epub" || extension == "docx" || extension == "odt")
        return job.Fail(Status::Damaged, "an ." + extension + " file is a zip archive, and this one is not");
    if (extension == "pdf")
        return job.Fail(Status::Damaged, "it has no PDF header");
    if (LooksBinary(bytes))
        return job.Fail(Status::Unsupported, "it does not look like text");
    return ReadTextFile(std::move(bytes), extension, job);
}

ImportResult FromFileBytes(const FileBytes& read, const std::string& name, const ImportLimits& limits)
{
    ImportResult result;
    result.fileName = name;
    if (read.status == FileBytes::Status::TooLarge) {
        result.status = Status::TooLarge;
        // A regular file that grew while it was read comes with its size at opening, which is not
        // above the limit. With a limit of 100 and 90 bytes at opening, all that is known is "90
        // or more".
        result.reason = "it holds " + FormatByteSize(read.size) + (read.size > limits.maxInputBytes ? "" : " or more");
        result.limit = FormatByteSize(limits.maxInputBytes);
    } else {
        result.status = Status::CannotOpen;
        result.reason = read.reason;
    }
    // No ImportJob exists at this point, so the message is put together here.
    result.message = ImportMessage(result.status, result.fileName, result.reason, result.limit);
    return result;
}

// Ends the progress display however the import ends.
class ProgressScope {
public:
    ProgressScope(ProgressSink& progress, const std::string& name) : m_progress(progress)
    {
        m_progress.Begin("Importing...", true);
        m_progress.SetMessage("Reading \"" + name + "\"...");
    }
    ~ProgressScope() { m_progress.End(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    // Held by reference: the sink must outlive the scope, whose destructor still calls it.
    ProgressSink& m_progress;
};

} // namespace

ImportResult ImportBytes(std::string bytes, std::string_view fileName, ProgressSink& progress,
                         const ImportLimits& limits)
{
    const std::string name = DisplayName(fileName);
    // The size has to be taken here, before the bytes are moved into Dispatch.
    ImportJob job(progress, limits, name, bytes.size());
    ProgressScope scope(progress, name);
    ImportResult result = Dispatch(std::move(bytes), Extension(fileName), job);
    // A text result keeps the count its reader set; for the other formats the finished text is
    // counted here.
    if (result.ok() && result.imported.format != BookFormat::Text)
        result.imported.characters = ScanUtf8(result.imported.text).characters;
    return result;
}

std::size_t PrepareForAnalysis(ImportedText& imported)
{
    // Each branch returns the total of replaced sequences, but imported.replaced itself stays as
    // the import left it.
    if (imported.inNfc)
        return imported.replaced;
    // This path only normalizes and adds nothing to the count, so the text must already be valid
    // UTF-8.
    if (imported.hasNonStarters) {
        Unicode::NormalizeValid(imported.text);
        return imported.replaced;
    }
    return imported.replaced + Unicode::PrepareText(imported.text).replaced;
}

ImportResult ImportFile(const std::string& path, ProgressSink& progress, const ImportLimits& limits)
{
    FileBytes read = ReadFileBytes(path, limits.maxInputBytes);
    // A file that cannot be read returns before any progress display has begun.
    if (read.status != FileBytes::Status::Ok)
        return FromFileBytes(read, DisplayName(path), limits);
    return ImportBytes(std::move(read.bytes), path, progress, limits);
}

const char* BookFormatName(BookFormat format)
{
    // There is no default case, so a compiler can warn about a format that has no name here. The
    // return after the switch covers values outside the enumeration.
    switch (format) {
    case BookFormat::Text: return "text";
    case BookFormat::Html: return "HTML";
    case BookFormat::Epub: return "EPUB";
    case BookFormat::Pdf: return "PDF";
    case BookFormat::Srt: return "SRT";
    case BookFormat::Vtt: return "VTT";
    case BookFormat::Odt: return "ODT";
    case BookFormat::Docx: return "DOCX";
    }
    return "text";
}

std::string UnitName(BookFormat format, std::uint64_t count)
{
    const char* unit = nullptr;
    switch (format) {
    case BookFormat::Epub: unit = "chapter"; break;
    case BookFormat::Pdf: unit = "page"; break;
    case BookFormat::Srt:
    case BookFormat::Vtt: unit = "cue"; break;
    // Returning here keeps the null unit from reaching the std::string constructor below.
    default: return {};
    }
    // Zero takes the plural: "0 chapters".
    return count == 1 ? std::string(unit) : std::string(unit) + "s";
}

std::string FormatCount(std::uint64_t count)
{
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three, except at the front.
        // For "91204" that is at i = 2, with 5 - 2 = 3 digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string FormatImportSummary(const ImportResult& result)
{
    if (!result.ok())
        return result.message;
    const ImportedText& t = result.imported;
    std::string line = "Read \"" + result.fileName + "\": " + BookFormatName(t.format);
    // An empty name means that the format has no units, and the count is then left out as well.
    const std::string unit = UnitName(t.format, t.units);
    if (!unit.empty())
        line += ", " + FormatCount(t.units) + " " + unit;
    // The encoding is worth a word for a text file always, and for a page or
    // subtitles when it is not plain UTF-8.
    if (!t.encoding.empty() && (t.format == BookFormat::Text || t.encoding != "UTF-8" || t.encodingDetected))
        line += std::string(", ") + (t.encodingDetected ? "detected " : "") + t.encoding;
    line += ", " + FormatCount(t.characters) + (t.characters == 1 ? " character" : " characters");
    if (t.replaced > 0)
        line += ", " + FormatCount(t.replaced) + (t.replaced == 1 ? " bad byte" : " bad bytes") + " replaced";
    return line;
}
