// The formats that are a zip archive of XML documents: EPUB, ODT and DOCX.
#include "import/BookReaders.h"

#include "import/BookPath.h"
#include "import/ImportJob.h"
#include "import/TextDecoding.h"
#include "import/XmlAttributes.h"
#include "import/XmlHandler.h"
#include "import/XmlParsing.h"
#include "import/ZipBook.h"
#include "language/LanguageCode.h"

#include <map>
#include <set>
#include <vector>

namespace {

using Status = ImportResult::Status;

// The languages a document's parts declare, counted, to name the one most of
// it is in: a Spanish book quotes English here and there.
class LanguageTally {
public:
    void Add(std::string_view tag, std::size_t times = 1)
    {
        std::string code = ProgramLanguageCode(tag);
        if (!code.empty())
            m_counts[std::move(code)] += times;
    }
    // The most frequent code; ties go to the code that sorts first, so that
    // the answer never depends on the order of the parts.
    std::string Most() const
    {
        std::string most;
        std::size_t best = 0;
        for (const auto& [code, count] : m_counts) {
            if (count > best) {
                best = count;
                most = code;
            }
        }
        return most;
    }
    bool Empty() const { return m_counts.empty(); }

private:
    std::map<std::string, std::size_t> m_counts;
};

// The result of unpacking and decoding one XML document of the archive.
struct Document {
    std::optional<ImportResult> failure;
    std::string utf8;
    std::size_t replaced = 0;
};

Document ReadDocument(ZipBook& zip, std::uint64_t index, ImportJob& job)
{
    Document document;
    std::string bytes;
    if (auto failure = zip.Read(index, bytes, job)) {
        document.failure = std::move(failure);
        return document;
    }
    // XML in a book is UTF-8 or UTF-16 by its rules; a declaration of
    // anything else is honoured all the same.
    std::string declared;
    if (bytes.starts_with("<?xml")) {
        const std::size_t close = bytes.find("?>");
        const std::size_t at = bytes.find("encoding", 5);
        if (at != std::string::npos && at < close) {
            std::size_t from = bytes.find_first_of("\"'", at);
            if (from != std::string::npos) {
                const std::size_t to = bytes.find(bytes[from], from + 1);
                if (to != std::string::npos && to < close)
                    declared = bytes.substr(from + 1, to - from - 1);
            }
        }
    }
    std::optional<DecodedText> decoded = DecodeText(std::move(bytes), declared, job);
    if (!decoded) {
        document.failure = job.Cancelled();
        return document;
    }
    document.utf8 = std::move(decoded->text);
    document.replaced = decoded->replaced;
    return document;
}

// Parses one XML document of the archive with handler.
std::optional<ImportResult> ParseEntry(ZipBook& zip, std::uint64_t index, XmlHandler& handler, ImportJob& job,
                                       std::size_t* replaced = nullptr)
{
    Document document = ReadDocument(zip, index, job);
    if (document.failure)
        return document.failure;
    if (replaced)
        *replaced += document.replaced;
    return XmlFailure(ParseXml(document.utf8, handler, job, false), zip.EntryName(index), job, false);
}

// The text of an office document, all in the one XML part at index that
// handler reads into its m_text; its language is the one handler's
// Language() finds in that part.
template <class Handler>
ImportResult ReadMainPart(ZipBook& zip, std::uint64_t index, BookFormat format, Handler& handler, ImportJob& job)
{
    job.ShowBytes();
    ImportedText imported;
    imported.format = format;
    if (auto failure = ParseEntry(zip, index, handler, job, &imported.replaced))
        return *failure;
    imported.text = std::move(handler.m_text);
    imported.language = handler.Language();
    return job.Succeed(std::move(imported));
}

// Parses an optional part of an office document for what it declares; a part
// that is missing or cannot be read leaves handler as it was, since the text
// is in the main part whatever becomes of this one.
void ParseOptionalPart(ZipBook& zip, std::string_view name, XmlHandler& handler, ImportJob& job)
{
    if (std::optional<std::uint64_t> index = zip.Find(name))
        ParseEntry(zip, *index, handler, job);
}

// ---- EPUB

// META-INF/container.xml: where the package document is.
class ContainerHandler : public XmlHandler {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name != "rootfile" || !m_path.empty())
            return;
        const std::optional<std::string> type = attributes.Value("media-type");
        if (type && *type != "application/oebps-package+xml")
            return;
        if (std::optional<std::string> path = attributes.Value("full-path"))
            m_path = *path;
    }
    void EndElement(std::string_view) override {}
    void Text(std::string_view) override {}

    std::string m_path;
};

struct ManifestItem {
    std::string href;
    std::string mediaType;
};

// The package document: the manifest of files and the spine that orders the
// chapters.
class PackageHandler : public XmlHandler {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name == "item") {
            std::optional<std::string> id = attributes.Value("id");
            std::optional<std::string> href = attributes.Value("href");
            if (id && href)
                m_manifest.emplace(*id, ManifestItem{*href, attributes.Value("media-type").value_or("")});
        } else if (name == "language" && m_languages.empty()) {
            m_inLanguage = true;
        } else if (name == "itemref") {
            if (std::optional<std::string> idref = attributes.Value("idref")) {
                // Chapters outside the reading order (linear="no": notes,
                // answers) follow the others.
                if (attributes.Value("linear").value_or("yes") == "no")
                    m_aside.push_back(*idref);
                else
                    m_spine.push_back(*idref);
            }
        }
    }
    void EndElement(std::string_view name) override
    {
        if (name == "language" && m_inLanguage) {
            m_inLanguage = false;
            m_languages.push_back(std::move(m_language));
        }
    }
    void Text(std::string_view text) override
    {
        if (m_inLanguage)
            m_language.append(text);
    }

    // The dc:language elements of the metadata, in order: the first is the
    // book's main language.
    std::vector<std::string> m_languages;
    std::map<std::string, ManifestItem> m_manifest;
    std::vector<std::string> m_spine;
    std::vector<std::string> m_aside;

private:
    bool m_inLanguage = false;
    std::string m_language;
};

// META-INF/encryption.xml: which files are encrypted.
class EncryptionHandler : public XmlHandler {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name == "CipherReference")
            if (std::optional<std::string> uri = attributes.Value("URI"))
                if (std::optional<std::string> path = ResolveBookPath("", *uri))
                    m_encrypted.insert(*path);
    }
    void EndElement(std::string_view) override {}
    void Text(std::string_view) override {}

    std::set<std::string> m_encrypted;
};

bool IsChapterType(std::string_view type)
{
    return type == "application/xhtml+xml" || type == "text/html" || type == "application/x-dtbook+xml" ||
           type == "text/x-oeb1-document" || type.empty();
}

ImportResult ReadEpub(ZipBook& zip, ImportJob& job)
{
    // Where the package document is; a book without a usable container
    // file is read from its only package document all the same.
    std::string packagePath;
    if (std::optional<std::uint64_t> container = zip.Find("META-INF/container.xml")) {
        ContainerHandler handler;
        if (auto failure = ParseEntry(zip, *container, handler, job))
            return *failure;
        packagePath = handler.m_path;
    }
    if (packagePath.empty() || !zip.Find(packagePath)) {
        packagePath.clear();
        for (std::uint64_t i = 0; i < zip.EntryCount(); ++i) {
            const std::string name = zip.EntryName(i);
            if (name.size() > 4 && name.ends_with(".opf")) {
                packagePath = name;
                break;
            }
        }
    }
    if (packagePath.empty())
        return job.Fail(Status::Damaged, "it has no package document (content.opf) that lists its chapters");
    const std::optional<std::string> resolvedPackage = ResolveBookPath("", packagePath);
    if (!resolvedPackage)
        return job.Fail(Status::Damaged, "its container points outside the book, at " + packagePath);

    const std::optional<std::uint64_t> packageIndex = zip.Find(*resolvedPackage);
    if (!packageIndex)
        return job.Fail(Status::Damaged, "its package document " + *resolvedPackage + " is missing");
    PackageHandler package;
    if (auto failure = ParseEntry(zip, *packageIndex, package, job))
        return *failure;
    const std::string folder = resolvedPackage->substr(0, resolvedPackage->rfind('/') + 1);

    std::set<std::string> encrypted;
    if (std::optional<std::uint64_t> encryption = zip.Find("META-INF/encryption.xml")) {
        EncryptionHandler handler;
        if (auto failure = ParseEntry(zip, *encryption, handler, job))
            return *failure;
        encrypted = std::move(handler.m_encrypted);
    }
    const bool rights = zip.Has("META-INF/rights.xml");

    // The chapters to read, in reading order, checked before any is read.
    std::vector<std::string> chapters;
    std::set<std::string> listed;
    std::vector<std::string> order = package.m_spine;
    order.insert(order.end(), package.m_aside.begin(), package.m_aside.end());
    for (const std::string& idref : order) {
        const auto item = package.m_manifest.find(idref);
        if (item == package.m_manifest.end() || !IsChapterType(item->second.mediaType))
            continue;
        std::optional<std::string> path = ResolveBookPath(folder, item->second.href);
        if (!path)
            return job.Fail(Status::Damaged, "its table of contents points outside the book, at " + item->second.href);
        if (encrypted.count(*path) || rights)
            return job.Fail(Status::Encrypted, "the book is locked with DRM (copy protection)");
        // Some books list one document many times, once per section in it
        // (with a #fragment); its text is read once.
        if (listed.insert(*path).second)
            chapters.push_back(std::move(*path));
    }
    if (chapters.empty())
        return job.Fail(Status::Damaged, "its package document lists no chapters");

    ImportedText imported;
    imported.format = BookFormat::Epub;
    if (!package.m_languages.empty())
        imported.language = ProgramLanguageCode(package.m_languages.front());
    // A book whose metadata names no language the program knows may still say
    // it in its chapters.
    LanguageTally chapterLanguages;
    job.SetUnits(static_cast<int>(chapters.size()));
    std::size_t missing = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (job.CancelRequested())
            return job.Cancelled();
        const std::optional<std::uint64_t> index = zip.Find(chapters[i]);
        if (!index) {
            ++missing;
            continue;
        }
        Document document = ReadDocument(zip, *index, job);
        if (document.failure)
            return *document.failure;
        MarkupResult markup = XhtmlText(document.utf8, job, chapters[i]);
        if (!markup.ok)
            return markup.failure;
        imported.text += markup.text;
        chapterLanguages.Add(markup.language, markup.text.size());
        imported.replaced += document.replaced;
        ++imported.units;
        job.SetPosition(static_cast<int>(i + 1));
    }
    if (imported.units == 0)
        return job.Fail(Status::Damaged, "none of its " + std::to_string(missing) + " chapters is in the archive");
    if (imported.language.empty())
        imported.language = chapterLanguages.Most();
    if (imported.text.find_first_not_of(" \t\r\n") == std::string::npos)
        return job.Fail(Status::NoText, "its chapters hold no text, only pictures or nothing at all");
    return job.Succeed(std::move(imported));
}

// ---- DOCX

// _rels/.rels: where the main document part is.
class RelationshipsHandler : public XmlHandler {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name != "Relationship" || !m_target.empty())
            return;
        const std::string type = attributes.Value("Type").value_or("");
        if (type.ends_with("/officeDocument"))
            m_target = attributes.Value("Target").value_or("");
    }
    void EndElement(std::string_view) override {}
    void Text(std::string_view) override {}

    std::string m_target;
};

// word/document.xml: the text of the runs, paragraphs (also those of table
// cells and text boxes) on lines of their own. Deleted text of tracked
// changes, field codes and the fallback copy of a text box are left out.
class WordHandler : public XmlHandler {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes) override
    {
        // <w:lang w:val="es-ES"/> in the properties of runs and paragraphs.
        if (name == "lang")
            m_languages.Add(attributes.Value("val").value_or(""));
        if (name == "delText" || name == "instrText" || name == "Fallback") {
            ++m_hidden;
        } else if (m_hidden) {
        } else if (name == "t") {
            m_inText = true;
        } else if (name == "tab") {
            m_text += '\t';
        } else if (name == "br" || name == "cr") {
            m_text += '\n';
        } else if (name == "noBreakHyphen") {
            m_text += '-';
        }
    }
    void EndElement(std::string_view name) override
    {
        if (name == "delText" || name == "instrText" || name == "Fallback") {
            if (m_hidden)
                --m_hidden;
        } else if (m_hidden) {
        } else if (name == "t") {
            m_inText = false;
        } else if (name == "p") {
            m_text += '\n';
        }
    }
    void Text(std::string_view text) override
    {
        if (m_inText && !m_hidden)
            m_text.append(text);
    }

    // The body's most frequent language, else the document's default one.
    std::string Language() const { return m_languages.Empty() ? m_defaultLanguage : m_languages.Most(); }

    std::string m_text;
    std::string m_defaultLanguage;

private:
    LanguageTally m_languages;
    int m_hidden = 0;
    bool m_inText = false;
};

// word/styles.xml: the document's default language (w:docDefaults), for a
// body that marks none of its runs.
class WordDefaultsHandler : public XmlHandler {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name == "rPrDefault")
            m_inDefaults = true;
        else if (name == "lang" && m_inDefaults && m_language.empty())
            m_language = ProgramLanguageCode(attributes.Value("val").value_or(""));
    }
    void EndElement(std::string_view name) override
    {
        if (name == "rPrDefault")
            m_inDefaults = false;
    }
    void Text(std::string_view) override {}

    std::string m_language;

private:
    bool m_inDefaults = false;
};

ImportResult ReadDocx(ZipBook& zip, ImportJob& job)
{
    std::string part = "word/document.xml";
    if (std::optional<std::uint64_t> rels = zip.Find("_rels/.rels")) {
        RelationshipsHandler handler;
        if (auto failure = ParseEntry(zip, *rels, handler, job))
            return *failure;
        if (!handler.m_target.empty()) {
            // Office packages name their parts from the package's root,
            // "/word/document.xml" as well as "word/document.xml".
            const std::string_view target =
                std::string_view(handler.m_target).substr(handler.m_target.starts_with('/') ? 1 : 0);
            std::optional<std::string> path = ResolveBookPath("", target);
            if (!path)
                return job.Fail(Status::Damaged, "it points outside the document, at " + handler.m_target);
            part = *path;
        }
    }
    const std::optional<std::uint64_t> index = zip.Find(part);
    if (!index)
        return job.Fail(Status::Damaged, "its main part " + part + " is missing");
    WordDefaultsHandler defaults;
    ParseOptionalPart(zip, "word/styles.xml", defaults, job);
    WordHandler handler;
    handler.m_defaultLanguage = defaults.m_language;
    return ReadMainPart(zip, *index, BookFormat::Docx, handler, job);
}

// ---- ODT

// The languages of an OpenDocument's styles (styles.xml, and the automatic
// styles of content.xml): a paragraph or a span is in the language of the
// style it names, or of that style's parents, or of the default paragraph
// style.
class OdfStyles {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes)
    {
        if (name == "style") {
            m_current = attributes.Value("name").value_or("");
            m_isDefault = false;
            if (!m_current.empty())
                m_styles[m_current].parent = attributes.Value("parent-style-name").value_or("");
        } else if (name == "default-style") {
            m_current.clear();
            m_isDefault = attributes.Value("family").value_or("") == "paragraph";
        } else if (name == "text-properties") {
            // fo:language is the Western text's; a style that sets only the
            // Asian or the complex script's language is in that one.
            std::string language = attributes.Value("language").value_or("");
            if (language.empty())
                language = attributes.Value("language-asian").value_or("");
            if (language.empty())
                language = attributes.Value("language-complex").value_or("");
            if (language.empty())
                return;
            if (m_isDefault && m_default.empty())
                m_default = language;
            else if (!m_current.empty())
                m_styles[m_current].language = language;
        }
    }
    void EndElement(std::string_view name)
    {
        if (name == "style")
            m_current.clear();
        else if (name == "default-style")
            m_isDefault = false;
    }

    // The language a style's text is in, as written ("es", "zxx" for none).
    std::string LanguageOf(const std::string& style) const
    {
        std::string name = style;
        // Parents are followed a bounded number of steps: a loop of parents
        // in a damaged file must not hang the reader.
        for (int step = 0; step < 32 && !name.empty(); ++step) {
            const auto found = m_styles.find(name);
            if (found == m_styles.end())
                break;
            if (!found->second.language.empty())
                return found->second.language;
            name = found->second.parent;
        }
        return m_default;
    }

private:
    struct Style {
        std::string parent;
        std::string language;
    };
    std::map<std::string, Style> m_styles;
    std::string m_default;
    std::string m_current;
    bool m_isDefault = false;
};

// styles.xml: its styles' languages.
class OdfStylesHandler : public XmlHandler {
public:
    explicit OdfStylesHandler(OdfStyles& styles) : m_styles(styles) {}
    void StartElement(std::string_view name, const XmlAttributes& attributes) override
    {
        m_styles.StartElement(name, attributes);
    }
    void EndElement(std::string_view name) override { m_styles.EndElement(name); }
    void Text(std::string_view) override {}

private:
    OdfStyles& m_styles;
};

// content.xml: paragraphs and headings (also in lists, tables and frames) on
// lines of their own, white space as ODF defines it (runs collapse to one
// space; <text:s/> adds spaces). Notes, comments and tracked deletions are
// left out so that sentences stay whole.
class OdfTextHandler : public XmlHandler {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes) override
    {
        m_styles.StartElement(name, attributes);
        if (IsHidden(name)) {
            ++m_hidden;
            return;
        }
        if (m_hidden)
            return;
        if (name == "p" || name == "h" || name == "span")
            ++m_styleUses[attributes.Value("style-name").value_or("")];
        if (name == "p" || name == "h") {
            ++m_paragraph;
            m_space = false;
        } else if (m_paragraph && name == "s") {
            const std::string count = attributes.Value("c").value_or("1");
            int n = 0;
            for (char c : count)
                if (c >= '0' && c <= '9' && n < 1000)
                    n = n * 10 + (c - '0');
            m_text.append(static_cast<std::size_t>(std::max(n, 1)), ' ');
            m_space = false;
        } else if (m_paragraph && name == "tab") {
            m_text += '\t';
            m_space = false;
        } else if (m_paragraph && name == "line-break") {
            m_text += '\n';
            m_space = false;
        }
    }
    void EndElement(std::string_view name) override
    {
        m_styles.EndElement(name);
        if (IsHidden(name)) {
            if (m_hidden)
                --m_hidden;
            return;
        }
        if (m_hidden)
            return;
        if ((name == "p" || name == "h") && m_paragraph) {
            --m_paragraph;
            if (m_paragraph == 0)
                m_text += '\n';
            m_space = false;
        }
    }
    void Text(std::string_view text) override
    {
        if (m_hidden || !m_paragraph)
            return;
        for (char c : text) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                m_space = true;
                continue;
            }
            if (m_space && !m_text.empty() && m_text.back() != '\n' && m_text.back() != ' ')
                m_text += ' ';
            m_space = false;
            m_text += c;
        }
    }

    // The language of the most paragraphs and spans of the body.
    std::string Language() const
    {
        LanguageTally languages;
        for (const auto& [style, uses] : m_styleUses)
            languages.Add(m_styles.LanguageOf(style), uses);
        return languages.Most();
    }

    std::string m_text;
    OdfStyles m_styles;

private:
    static bool IsHidden(std::string_view name)
    {
        return name == "note" || name == "annotation" || name == "tracked-changes" || name == "desc" || name == "title";
    }

    std::map<std::string, std::size_t> m_styleUses;

    int m_hidden = 0;
    int m_paragraph = 0;
    bool m_space = false;
};

ImportResult ReadOdt(ZipBook& zip, ImportJob& job)
{
    const std::optional<std::uint64_t> index = zip.Find("content.xml");
    if (!index)
        return job.Fail(Status::Damaged, "its content.xml is missing");
    OdfTextHandler handler;
    OdfStylesHandler styles(handler.m_styles);
    ParseOptionalPart(zip, "styles.xml", styles, job);
    return ReadMainPart(zip, *index, BookFormat::Odt, handler, job);
}

std::string Trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

} // namespace

ImportResult ReadZippedBook(std::string_view bytes, ImportJob& job)
{
    ImportResult failure;
    std::optional<ZipBook> zip = ZipBook::Open(bytes, job, failure);
    if (!zip)
        return failure;

    std::string mimetype;
    if (std::optional<std::uint64_t> index = zip->Find("mimetype"))
        mimetype = Trimmed(zip->Peek(*index, 128));
    if (mimetype == "application/epub+zip" || (mimetype.empty() && zip->Has("META-INF/container.xml")))
        return ReadEpub(*zip, job);
    if (mimetype == "application/vnd.oasis.opendocument.text" ||
        mimetype == "application/vnd.oasis.opendocument.text-template" ||
        (mimetype.empty() && zip->Has("content.xml") && zip->Has("META-INF/manifest.xml")))
        return ReadOdt(*zip, job);
    if (mimetype.starts_with("application/vnd.oasis.opendocument."))
        return job.Fail(Status::Unsupported,
                        "it is an OpenDocument file of another kind (" + mimetype + "), not a text document");
    if (zip->Has("[Content_Types].xml")) {
        if (zip->Has("word/document.xml") || zip->Has("_rels/.rels")) {
            if (!zip->Has("xl/workbook.xml") && !zip->Has("ppt/presentation.xml"))
                return ReadDocx(*zip, job);
        }
        return job.Fail(Status::Unsupported, "it is an Office file that is not a Word document");
    }
    return job.Fail(Status::Unsupported, "it is a zip archive that holds no EPUB, ODT or DOCX document");
}
