// Text, HTML and subtitle files: decoding, then the reader the content or
// the extension asks for.
#include "import/BookReaders.h"

#include "import/ImportJob.h"
#include "import/SubtitleText.h"
#include "import/TextDecoding.h"
#include "import/Utf8Text.h"
#include "import/VisibleText.h"
#include "import/XmlParsing.h"
#include "language/LanguageCode.h"

#include <cstring>

namespace {

// How far into a file its kind and its declared charset are looked for.
constexpr std::size_t kSniffBytes = 4096;

// The result is a view into the caller's buffer, empty when s is blank throughout.
std::string_view SkipSpace(std::string_view s)
{
    const std::size_t from = s.find_first_not_of(" \t\r\n\f");
    return from == std::string_view::npos ? std::string_view() : s.substr(from);
}

// The first non-blank line of text and the one after it.
bool LooksLikeSrt(std::string_view text)
{
    std::string_view rest = SkipSpace(text);
    const auto nextLine = [&rest]() {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        // Skips a whole run of line breaks, so blank lines between a cue number and its timing do
        // not matter. At the end of the text find_first_not_of gives npos, on which substr would
        // throw, hence the min.
        rest = rest.substr(std::min(rest.find_first_not_of("\r\n"), rest.size()));
        return line;
    };
    const std::string_view first = nextLine();
    if (IsSrtTiming(first))
        return true;
    // Without a timing, the first line has to be a bare cue number: "12" leads on to the check of
    // the next line, while "12 men" or an empty text ends here.
    if (first.empty() || first.find_first_not_of("0123456789 \t") != std::string_view::npos)
        return false;
    return IsSrtTiming(nextLine());
}

// Extensions are compared as they come, so they have to be in lower case and without the dot; an
// unknown one means plain text.
BookFormat FormatByExtension(std::string_view extension)
{
    if (extension == "html" || extension == "htm" || extension == "xhtml" || extension == "xht")
        return BookFormat::Html;
    if (extension == "srt")
        return BookFormat::Srt;
    if (extension == "vtt")
        return BookFormat::Vtt;
    return BookFormat::Text;
}

// The kind of a text by its first characters, then by its extension.
BookFormat ClassifyText(std::string_view start, std::string_view extension)
{
    const std::string_view text = SkipSpace(start);
    // The signature has to stand alone: "WEBVTT - Title" passes, "WEBVTTx" does not. The size test
    // comes first so that text[6] is not read past the end.
    if (text.starts_with("WEBVTT") && (text.size() == 6 || std::strchr(" \t\r\n", text[6])))
        return BookFormat::Vtt;
    const std::string lower = LowerAscii(text);
    if (lower.starts_with("<!doctype html") || lower.starts_with("<html"))
        return BookFormat::Html;
    // Other XML can open this way too, so an html tag has to follow within the part looked at; an
    // SVG file goes on to the checks below.
    if ((lower.starts_with("<?xml") || lower.starts_with("<!--") || lower.starts_with("<!doctype")) &&
        lower.find("<html") != std::string::npos)
        return BookFormat::Html;
    if (LooksLikeSrt(text))
        return BookFormat::Srt;
    return FormatByExtension(extension);
}

// The value after name= in s (quoted or not), lower-cased.
std::string AttributeAfter(std::string_view s, std::size_t at)
{
    // at is the place just past the name. The lower case comes from the callers, which pass text
    // lowered beforehand.
    std::size_t i = at;
    while (i < s.size() && (s[i] == ' ' || s[i] == '=' || s[i] == '\t'))
        ++i;
    char quote = 0;
    if (i < s.size() && (s[i] == '"' || s[i] == '\''))
        quote = s[i++];
    // A quoted value runs to the same quote, an unquoted one to a delimiter. In
    // content="text/html; charset=koi8-r" the charset is unquoted, and the closing quote of
    // content ends it, giving koi8-r.
    std::size_t end = i;
    while (end < s.size() && s[end] != quote &&
           (quote ||
            (s[end] != ' ' && s[end] != ';' && s[end] != '>' && s[end] != '/' && s[end] != '"' && s[end] != '\'')))
        ++end;
    return std::string(s.substr(i, end - i));
}

// The charset a page or an XML document names for itself near its start:
// <meta charset="...">, <meta http-equiv content="...; charset=...">, or
// the XML declaration's encoding="...".
std::string DeclaredCharset(std::string_view start)
{
    const std::string lower = LowerAscii(start.substr(0, kSniffBytes));
    if (lower.starts_with("<?xml")) {
        const std::size_t close = lower.find("?>");
        const std::size_t at = lower.find("encoding", 5);
        // A match past the "?>" lies outside the declaration and is ignored. When the declaration
        // names no encoding, the meta elements below still get their turn.
        if (at != std::string::npos && at < close)
            return AttributeAfter(lower, at + 8);
    }
    for (std::size_t meta = lower.find("<meta"); meta != std::string::npos; meta = lower.find("<meta", meta + 5)) {
        const std::size_t close = lower.find('>', meta);
        // For a tag cut off at the end of the sniffed part close is npos; the length is then huge,
        // and substr cuts it to what is left.
        const std::string_view tag = std::string_view(lower).substr(meta, close - meta);
        const std::size_t at = tag.find("charset");
        if (at != std::string_view::npos)
            return AttributeAfter(tag, at + 7);
    }
    return {};
}

MarkupResult FromOutcome(const XmlOutcome& outcome, VisibleText& visible, ImportJob& job, const std::string& entry,
                         bool html)
{
    MarkupResult result;
    if (std::optional<ImportResult> failure = XmlFailure(outcome, entry, job, html)) {
        result.failure = std::move(*failure);
        return result;
    }
    result.ok = true;
    result.text = visible.Take();
    result.language = visible.Language();
    return result;
}

} // namespace

// Null means the parse went through. html has to name the parser that produced the outcome, since
// it picks the depth limit the message quotes. An empty entry stands for the file itself, so the
// message says "it" instead of, say, "its chapter.xhtml".
std::optional<ImportResult> XmlFailure(const XmlOutcome& outcome, const std::string& entry, ImportJob& job, bool html)
{
    const std::string subject = entry.empty() ? "it" : "its " + entry;
    using Kind = XmlOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Ok: return std::nullopt;
    case Kind::Cancelled: return job.Cancelled();
    case Kind::TooDeep:
        return job.Fail(ImportResult::Status::LimitExceeded,
                        (entry.empty() ? std::string("its elements") : "the elements of its " + entry) +
                            " nest deeper than any book's",
                        std::to_string(html ? job.Limits().maxHtmlDepth : job.Limits().maxXmlDepth) +
                            (html ? " levels of HTML" : " levels of XML"));
    case Kind::DeclaresEntities:
        return job.Fail(ImportResult::Status::LimitExceeded,
                        subject + " declares XML entities of its own, which Lexivore never expands (the way an "
                                  "entity bomb is built)",
                        "no declared entities");
    case Kind::Malformed:
        return job.Fail(ImportResult::Status::Damaged, subject + " is broken XML (" + outcome.error + ")");
    }
    return std::nullopt;
}

MarkupResult HtmlText(std::string_view utf8, ImportJob& job)
{
    VisibleText visible;
    const XmlOutcome outcome = ParseHtml(utf8, visible, job);
    return FromOutcome(outcome, visible, job, {}, true);
}

MarkupResult XhtmlText(std::string_view utf8, ImportJob& job, const std::string& entry)
{
    VisibleText visible;
    XmlOutcome outcome = ParseXml(utf8, visible, job, true);
    if (outcome.kind == XmlOutcome::Kind::Malformed) {
        // The strict parser may have delivered text before it met the error, so the second pass
        // needs a collector of its own; reusing visible would repeat that text. Other failures,
        // such as declared entities or too deep nesting, are not retried.
        VisibleText tolerant;
        outcome = ParseHtml(utf8, tolerant, job);
        return FromOutcome(outcome, tolerant, job, entry, true);
    }
    return FromOutcome(outcome, visible, job, entry, false);
}

ImportResult ReadTextFile(std::string bytes, std::string_view extension, ImportJob& job)
{
    job.ShowBytes();
    const ByteOrderMark bom = FindByteOrderMark(bytes);
    // In UTF-16 and UTF-32 zero bytes stand between ASCII letters, so a search for "WEBVTT" would
    // miss in the raw bytes. Such a file is classified after decoding, and its mark or byte
    // pattern settles the encoding without a declared charset. A UTF-8 mark is merely skipped.
    const bool wide = (bom.encoding && std::strcmp(bom.encoding, "UTF-8") != 0) || (!bom.encoding && GuessUtf16(bytes));
    BookFormat format = BookFormat::Text;
    std::string declared;
    if (!wide) {
        const std::string_view start = std::string_view(bytes).substr(bom.length, kSniffBytes);
        format = ClassifyText(start, extension);
        if (format == BookFormat::Html)
            declared = DeclaredCharset(SkipSpace(start));
    }
    // This gives bytes away, and start was a view into them, so the declared charset and the
    // format of a file that is not wide have to be settled before.
    std::optional<DecodedText> decoded = DecodeText(std::move(bytes), declared, job);
    if (!decoded)
        return job.Cancelled();
    if (wide)
        format = ClassifyText(std::string_view(decoded->text).substr(0, kSniffBytes), extension);

    ImportedText imported;
    imported.format = format;
    imported.encoding = decoded->encoding;
    imported.encodingDetected = decoded->detected;
    imported.replaced = decoded->replaced;
    switch (format) {
    case BookFormat::Html: {
        // The text is UTF-8 by now, and ParseHtml tells the parser to ignore the charset the page
        // declares, which no longer applies.
        MarkupResult markup = HtmlText(decoded->text, job);
        if (!markup.ok)
            return markup.failure;
        imported.text = std::move(markup.text);
        imported.language = ProgramLanguageCode(markup.language);
        break;
    }
    case BookFormat::Srt:
    case BookFormat::Vtt: {
        std::optional<SubtitleText> subtitles =
            format == BookFormat::Srt ? SrtText(decoded->text, job) : VttText(decoded->text, job);
        if (!subtitles)
            return job.Cancelled();
        imported.text = std::move(subtitles->text);
        imported.units = subtitles->cues;
        break;
    }
    default:
        // characters, inNfc and hasNonStarters describe the decoded text, so they are carried over
        // here, where it is kept unchanged; markup and subtitles yield a new text they need not
        // fit.
        imported.text = std::move(decoded->text);
        imported.characters = decoded->characters;
        imported.inNfc = decoded->inNfc;
        imported.hasNonStarters = decoded->hasNonStarters;
        break;
    }
    return job.Succeed(std::move(imported));
}
