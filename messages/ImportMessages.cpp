#include "messages/ImportMessages.h"

#include "import/BookImport.h"
#include "platform/MessageText.h"

#include <QCoreApplication>

namespace ImportMessages {

namespace {

struct ImportMessageText {
    Q_DECLARE_TR_FUNCTIONS(ImportMessageText)
};

using MessageText::Count;
using MessageText::Fill;
using MessageText::Number;

std::string FormatName(BookFormat format)
{
    // The other formats are known by their acronyms in every language.
    if (format == BookFormat::Text)
        //: The kind of file read: a plain text file.
        return Fill(ImportMessageText::tr("text"));
    return BookFormatName(format);
}

// "27 chapters", "1 page", "540 cues"; empty for a format without units.
std::string Units(BookFormat format, std::size_t units)
{
    switch (format) {
    case BookFormat::Epub: return Fill(ImportMessageText::tr("%1 chapter(s)", nullptr, Count(units)), {Number(units)});
    case BookFormat::Pdf: return Fill(ImportMessageText::tr("%1 page(s)", nullptr, Count(units)), {Number(units)});
    case BookFormat::Srt:
    case BookFormat::Vtt:
        //: The numbered pieces of a subtitle file.
        return Fill(ImportMessageText::tr("%1 cue(s)", nullptr, Count(units)), {Number(units)});
    default: return {};
    }
}

// The file's name in quotes, as every message about a book shows it.
std::string Quoted(const ImportResult& result)
{
    //: A file's name quoted in a message.
    return Fill(ImportMessageText::tr("\"%1\""), {result.fileName});
}

} // namespace

std::string Summary(const ImportResult& result)
{
    if (!result.ok())
        return Failure(result);
    const ImportedText& t = result.imported;
    std::vector<std::string> parts{FormatName(t.format)};
    if (std::string units = Units(t.format, t.units); !units.empty())
        parts.push_back(std::move(units));
    // The encoding is worth a word for a text file always, and for a page or
    // subtitles when it is not plain UTF-8.
    if (!t.encoding.empty() && (t.format == BookFormat::Text || t.encoding != "UTF-8" || t.encodingDetected))
        parts.push_back(t.encodingDetected ? Fill(ImportMessageText::tr("detected %1"), {t.encoding}) : t.encoding);
    parts.push_back(
        Fill(ImportMessageText::tr("%1 character(s)", nullptr, Count(t.characters)), {Number(t.characters)}));
    if (t.replaced > 0)
        parts.push_back(
            Fill(ImportMessageText::tr("%1 bad byte(s) replaced", nullptr, Count(t.replaced)), {Number(t.replaced)}));
    std::string list = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        list += ", " + parts[i];
    //: %1 is the file's name, %2 what was read: "EPUB, 27 chapters, 91,204 characters".
    return Fill(ImportMessageText::tr("Read %1: %2"), {Quoted(result), list});
}

std::string Failure(const ImportResult& result)
{
    using Status = ImportResult::Status;
    const std::string name = Quoted(result);
    const std::string& reason = result.reason;
    switch (result.status) {
    case Status::Ok: return {};
    case Status::CannotOpen: return Fill(ImportMessageText::tr("Cannot open %1: %2."), {name, reason});
    case Status::TooLarge:
        return Fill(ImportMessageText::tr("%1 is too large to import: %2, and the limit is %3."),
                    {name, reason, result.limit});
    case Status::Damaged:
        return Fill(ImportMessageText::tr("%1 cannot be read because it is damaged: %2."), {name, reason});
    case Status::Encrypted:
        return Fill(
            ImportMessageText::tr("%1 is protected: %2. Lexivore cannot read its text; remove the protection in "
                                  "the program that made it and import it again."),
            {name, reason});
    case Status::NoText: return Fill(ImportMessageText::tr("%1 has no text to read: %2."), {name, reason});
    case Status::Unsupported:
        return Fill(ImportMessageText::tr("Lexivore cannot read %1: %2. It reads EPUB, PDF, HTML, SRT and VTT "
                                          "subtitles, ODT, DOCX and text files."),
                    {name, reason});
    case Status::Cancelled: return Fill(ImportMessageText::tr("The import of %1 was cancelled."), {name});
    case Status::LimitExceeded:
        return Fill(ImportMessageText::tr("%1 was not read: %2, beyond the limit of %3. Files made to exhaust a "
                                          "computer's memory look like this."),
                    {name, reason, result.limit});
    case Status::TooSlow:
        //: %2 says what took too long: "page 3 takes more than 1 second to read ...".
        return Fill(ImportMessageText::tr("%1 was not read: %2. This PDF takes too long to read; it may be damaged or "
                                          "built to slow readers down."),
                    {name, reason});
    }
    return result.message;
}

} // namespace ImportMessages
