#include "import/XmlParsing.h"

#include "import/ImportJob.h"
#include "import/Utf8Text.h"
#include "import/XmlAttributes.h"
#include "import/XmlHandler.h"

#include <libxml/HTMLparser.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace {

// Bytes handed to the parser between two looks at the cancel button.
constexpr std::size_t kParseChunk = std::size_t{256} << 10;

std::string_view View(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

// An HTML entity offered to the XML parser as if it were predefined, so that
// it becomes its character and never more.
struct OfferedEntity {
    xmlEntity entity{};
    std::string name;
    std::string content;
};

struct ParseState {
    XmlHandler& handler;
    ImportJob& job;
    xmlParserCtxtPtr context = nullptr;
    bool htmlEntities = false;
    int maxDepth = 0;
    int depth = 0;
    XmlOutcome::Kind stop = XmlOutcome::Kind::Ok;
    std::map<std::string, std::unique_ptr<OfferedEntity>, std::less<>> offered;

    void Stop(XmlOutcome::Kind why)
    {
        if (stop == XmlOutcome::Kind::Ok)
            stop = why;
        xmlStopParser(context);
    }
    bool Enter()
    {
        if (stop != XmlOutcome::Kind::Ok)
            return false;
        if (++depth > maxDepth) {
            Stop(XmlOutcome::Kind::TooDeep);
            return false;
        }
        return true;
    }
};

ParseState& State(void* user)
{
    return *static_cast<ParseState*>(user);
}

void OnCharacters(void* user, const xmlChar* text, int length)
{
    ParseState& state = State(user);
    if (state.stop == XmlOutcome::Kind::Ok && length > 0)
        state.handler.Text(std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)));
}

void OnStartElementNs(void* user, const xmlChar* localName, const xmlChar*, const xmlChar*, int, const xmlChar**,
                      int attributeCount, int, const xmlChar** attributes)
{
    ParseState& state = State(user);
    if (state.Enter())
        state.handler.StartElement(View(localName), XmlAttributes::FromXml(attributes, attributeCount));
}

void OnEndElementNs(void* user, const xmlChar* localName, const xmlChar*, const xmlChar*)
{
    ParseState& state = State(user);
    --state.depth;
    if (state.stop == XmlOutcome::Kind::Ok)
        state.handler.EndElement(View(localName));
}

void OnHtmlStart(void* user, const xmlChar* name, const xmlChar** attributes)
{
    ParseState& state = State(user);
    if (state.Enter())
        state.handler.StartElement(View(name), XmlAttributes::FromHtml(attributes));
}

void OnHtmlEnd(void* user, const xmlChar* name)
{
    ParseState& state = State(user);
    --state.depth;
    if (state.stop == XmlOutcome::Kind::Ok)
        state.handler.EndElement(View(name));
}

// Any declaration of an entity: books have no use for them, and refusing
// them all is the sure way past every kind of entity expansion attack.
void OnEntityDeclaration(void* user, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    State(user).Stop(XmlOutcome::Kind::DeclaresEntities);
}

void OnUnparsedEntity(void* user, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*)
{
    State(user).Stop(XmlOutcome::Kind::DeclaresEntities);
}

xmlEntityPtr OnGetEntity(void* user, const xmlChar* name)
{
    if (xmlEntityPtr predefined = xmlGetPredefinedEntity(name))
        return predefined;
    ParseState& state = State(user);
    if (!state.htmlEntities)
        return nullptr;
    const std::string_view key = View(name);
    if (auto found = state.offered.find(key); found != state.offered.end())
        return &found->second->entity;
    const htmlEntityDesc* html = htmlEntityLookup(name);
    if (!html)
        return nullptr;
    auto offered = std::make_unique<OfferedEntity>();
    offered->name = key;
    AppendCodePoint(offered->content, html->value);
    xmlEntity& entity = offered->entity;
    entity.type = XML_ENTITY_DECL;
    entity.etype = XML_INTERNAL_PREDEFINED_ENTITY;
    entity.name = reinterpret_cast<const xmlChar*>(offered->name.c_str());
    entity.content = reinterpret_cast<xmlChar*>(offered->content.data());
    entity.orig = entity.content;
    entity.length = static_cast<int>(offered->content.size());
    xmlEntityPtr result = &entity;
    state.offered.emplace(offered->name, std::move(offered));
    return result;
}

void Silent(void*, xmlErrorPtr)
{
}

void InitialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

std::string LastError(xmlParserCtxtPtr context)
{
    const xmlError* error = xmlCtxtGetLastError(context);
    if (!error || !error->message)
        return "the XML is not well-formed";
    std::string message = error->message;
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return "line " + std::to_string(error->line) + ": " + message;
}

struct ContextFree {
    bool html;
    void operator()(xmlParserCtxtPtr context) const
    {
        // The parser makes itself a document to keep declared entities in
        // even when a SAX handler takes them ("for expat compatibility").
        if (context->myDoc) {
            xmlFreeDoc(context->myDoc);
            context->myDoc = nullptr;
        }
        if (html)
            htmlFreeParserCtxt(context);
        else
            xmlFreeParserCtxt(context);
    }
};

// Feeds the parser the parts of a document one after another, as if they
// were one text.
XmlOutcome Run(std::span<const std::string_view> parts, ParseState& state, bool html)
{
    const auto feed = [&](const char* data, int size, int terminate) {
        return html ? htmlParseChunk(state.context, data, size, terminate)
                    : xmlParseChunk(state.context, data, size, terminate);
    };
    std::size_t total = 0;
    for (const std::string_view part : parts)
        total += part.size();
    std::size_t done = 0;
    std::size_t part = 0;
    std::size_t offset = 0;
    do {
        while (part + 1 < parts.size() && offset == parts[part].size()) {
            ++part;
            offset = 0;
        }
        const std::string_view text = parts[part];
        const std::size_t size = std::min(kParseChunk, text.size() - offset);
        done += size;
        const bool last = done == total;
        feed(text.data() + offset, static_cast<int>(size), last ? 1 : 0);
        offset += size;
        state.job.BytesDone(done, total);
        if (state.stop != XmlOutcome::Kind::Ok)
            break;
        if (!html && !state.context->wellFormed)
            break;
        if (!last && state.job.CancelRequested()) {
            state.stop = XmlOutcome::Kind::Cancelled;
            break;
        }
    } while (done < total);

    XmlOutcome outcome;
    outcome.kind = state.stop;
    if (outcome.kind == XmlOutcome::Kind::Ok && !html && !state.context->wellFormed) {
        outcome.kind = XmlOutcome::Kind::Malformed;
        outcome.error = LastError(state.context);
    }
    return outcome;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The place of the text after the first end after from, or npos.
std::size_t After(std::string_view text, std::string_view end, std::size_t from)
{
    const std::size_t at = text.find(end, from);
    return at == std::string_view::npos ? at : at + end.size();
}

// The place after the quoted string that begins at from, or npos.
std::size_t AfterQuoted(std::string_view text, std::size_t from)
{
    const std::size_t close = text.find(text[from], from + 1);
    return close == std::string_view::npos ? close : close + 1;
}

// The place after the declaration that begins at from ("<!ENTITY x '>'>"),
// or npos.
std::size_t AfterDeclaration(std::string_view text, std::size_t from)
{
    for (std::size_t i = from + 1; i < text.size();) {
        if (text[i] == '>')
            return i + 1;
        i = text[i] == '"' || text[i] == '\'' ? AfterQuoted(text, i) : i + 1;
        if (i == std::string_view::npos)
            break;
    }
    return std::string_view::npos;
}

// Runs the XML or the HTML parser with the element handlers in sax.
XmlOutcome Parse(std::span<const std::string_view> parts, xmlSAXHandler& sax, ParseState& state, bool html)
{
    InitialiseOnce();
    // The magic makes libxml2 report errors to serror (silently) instead of
    // standard error; the HTML parser calls startElement all the same.
    sax.initialized = XML_SAX2_MAGIC;
    sax.characters = OnCharacters;
    sax.cdataBlock = OnCharacters;
    sax.ignorableWhitespace = OnCharacters;
    sax.serror = Silent;
    xmlParserCtxtPtr created = html
                                   ? htmlCreatePushParserCtxt(&sax, &state, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8)
                                   : xmlCreatePushParserCtxt(&sax, &state, nullptr, 0, nullptr);
    std::unique_ptr<xmlParserCtxt, ContextFree> context(created, ContextFree{html});
    if (!context)
        return {XmlOutcome::Kind::Malformed, "out of memory"};
    state.context = created;
    if (html)
        htmlCtxtUseOptions(created, HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                                        HTML_PARSE_IGNORE_ENC);
    else
        xmlCtxtUseOptions(created, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC);
    return Run(parts, state, html);
}

} // namespace

InternalSubset FindInternalSubset(std::string_view text)
{
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // What may come before the DOCTYPE: white space, the XML declaration,
    // processing instructions and comments.
    for (;;) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--"))
            i = After(text, "-->", i + 4);
        else if (rest.starts_with("<?"))
            i = After(text, "?>", i + 2);
        else
            break;
        if (i == npos)
            return {};
    }
    // "<!DOCTYPE" in any case, as HTML allows.
    constexpr std::string_view kDoctype = "<!doctype";
    if (text.size() - i < kDoctype.size())
        return {};
    for (std::size_t k = 0; k < kDoctype.size(); ++k) {
        const char c = text[i + k];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != kDoctype[k])
            return {};
    }
    // The name and the external identifiers, whose quoted strings may hold
    // any character.
    for (i += kDoctype.size(); i < text.size() && text[i] != '[';) {
        if (text[i] == '>')
            return {};
        i = text[i] == '"' || text[i] == '\'' ? AfterQuoted(text, i) : i + 1;
        if (i == npos)
            return {};
    }
    const std::size_t begin = i;
    // The declarations, each with its quoted strings, comments, processing
    // instructions and parameter-entity references, up to the "]" that the
    // DOCTYPE's ">" follows.
    for (++i; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (text[i] == ']') {
            std::size_t close = i + 1;
            while (close < text.size() && IsSpace(text[close]))
                ++close;
            return close < text.size() && text[close] == '>' ? InternalSubset{begin, i + 1} : InternalSubset{};
        }
        if (rest.starts_with("<!--"))
            i = After(text, "-->", i + 4);
        else if (rest.starts_with("<?"))
            i = After(text, "?>", i + 2);
        else if (text[i] == '<')
            i = AfterDeclaration(text, i);
        else
            ++i;
        if (i == npos)
            return {};
    }
    return {};
}

XmlAttributes XmlAttributes::FromXml(const unsigned char** attributes, int count)
{
    XmlAttributes a;
    a.m_xml = attributes;
    a.m_count = count;
    return a;
}

XmlAttributes XmlAttributes::FromHtml(const unsigned char** attributes)
{
    XmlAttributes a;
    a.m_html = attributes;
    return a;
}

std::optional<std::string> XmlAttributes::Value(std::string_view localName) const
{
    if (m_xml) {
        for (int i = 0; i < m_count; ++i) {
            const xmlChar* const* a = m_xml + 5 * i;
            if (View(a[0]) != localName)
                continue;
            const std::string_view raw(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]));
            // Without entity substitution the parser hands "&" over as its
            // character reference.
            std::string value;
            for (std::size_t i = 0; i < raw.size(); ++i) {
                value += raw[i];
                if (raw.substr(i, 5) == "&#38;")
                    i += 4;
            }
            return value;
        }
    }
    if (m_html) {
        for (const xmlChar* const* a = m_html; a[0]; a += 2)
            if (View(a[0]) == localName)
                return std::string(View(a[1]));
    }
    return std::nullopt;
}

XmlOutcome ParseXml(std::string_view utf8, XmlHandler& handler, ImportJob& job, bool htmlEntities)
{
    xmlSAXHandler sax{};
    sax.startElementNs = OnStartElementNs;
    sax.endElementNs = OnEndElementNs;
    sax.getEntity = OnGetEntity;
    sax.entityDecl = OnEntityDeclaration;
    sax.unparsedEntityDecl = OnUnparsedEntity;
    ParseState state{handler, job, nullptr, htmlEntities, job.Limits().maxXmlDepth, 0, XmlOutcome::Kind::Ok, {}};
    const std::string_view parts[] = {utf8};
    return Parse(parts, sax, state, false);
}

XmlOutcome ParseHtml(std::string_view utf8, XmlHandler& handler, ImportJob& job)
{
    htmlSAXHandler sax{};
    sax.startElement = OnHtmlStart;
    sax.endElement = OnHtmlEnd;
    ParseState state{handler, job, nullptr, false, job.Limits().maxHtmlDepth, 0, XmlOutcome::Kind::Ok, {}};
    // The HTML parser knows no internal subset: it ends the DOCTYPE at the
    // first ">" inside it and reads the declarations after it as text. The
    // subset is left out instead, declarations, entities and all, so none of
    // it is read and no entity it declares is ever expanded.
    const InternalSubset subset = FindInternalSubset(utf8);
    const std::string_view parts[] = {utf8.substr(0, subset.begin), utf8.substr(subset.end)};
    return Parse(parts, sax, state, true);
}
