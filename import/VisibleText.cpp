/*
 * Turns a parser's element and text events into plain text. Spaces and the breaks around blocks
 * are not written when met: the handlers note them as pending, and Flush writes at most one
 * character for them just before the next visible one, so runs collapse. The start and end
 * handlers also count open hidden and preformatted elements, and Text goes by those counts. Take
 * closes the text once the document is parsed.
 */
#include "import/VisibleText.h"

#include "import/Utf8Text.h"
#include "import/XmlAttributes.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

template <std::size_t N>
bool OneOf(const std::string& name, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements whose content a reader never sees as text. The head holds the
// title, which an e-book repeats in every chapter; rt and rp hold the
// readings of ruby text, which would count every such word twice.
constexpr std::array<std::string_view, 12> kHidden = {"head", "title", "script", "style",  "noscript", "template",
                                                      "rt",   "rp",    "desc",   "object", "iframe",   "select"};

constexpr std::array<std::string_view, 44> kBlocks = {
    "address", "article", "aside",   "blockquote", "body",  "caption",  "center",     "dd",     "details",
    "dialog",  "dir",     "div",     "dl",         "dt",    "fieldset", "figcaption", "figure", "footer",
    "form",    "h1",      "h2",      "h3",         "h4",    "h5",       "h6",         "header", "hgroup",
    "hr",      "html",    "legend",  "li",         "main",  "menu",     "nav",        "ol",     "p",
    "pre",     "section", "summary", "table",      "tbody", "thead",    "tr",         "ul"};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

} // namespace

void VisibleText::StartElement(std::string_view rawName, const XmlAttributes& attributes)
{
    const std::string name = LowerAscii(rawName);
    if (name == "html" && m_language.empty())
        m_language = attributes.Value("lang").value_or("");
    if (OneOf(name, kHidden)) {
        // Counted, not flagged: a title inside the head brings this to 2, and the end of the title
        // must not reveal the rest of the head.
        ++m_hidden;
        return;
    }
    if (m_hidden)
        return;
    if (name == "br") {
        // Written at once instead of left pending, so two in a row leave an empty line; this break
        // also stands in for one still pending.
        m_pendingSpace = false;
        m_pendingBreak = false;
        if (!m_text.empty())
            m_text += '\n';
    } else if (OneOf(name, kBlocks)) {
        m_pendingBreak = true;
        if (name == "pre")
            ++m_preformatted;
    } else if (name == "td" || name == "th") {
        m_pendingSpace = true;
    }
}

void VisibleText::EndElement(std::string_view rawName)
{
    const std::string name = LowerAscii(rawName);
    if (OneOf(name, kHidden)) {
        // An end without a start must not take the count below zero, since Text treats any nonzero
        // count as hidden.
        if (m_hidden)
            --m_hidden;
        return;
    }
    if (m_hidden)
        return;
    if (OneOf(name, kBlocks)) {
        m_pendingBreak = true;
        if (name == "pre" && m_preformatted)
            --m_preformatted;
    } else if (name == "td" || name == "th") {
        m_pendingSpace = true;
    }
}

void VisibleText::Flush()
{
    if (!m_text.empty()) {
        const char last = m_text.back();
        // A break outranks a space, and neither is added after a line break: "a ", then a new
        // paragraph "b", gives "a" and "b" on two lines without a trailing space.
        if (m_pendingBreak && last != '\n')
            m_text += '\n';
        else if (m_pendingSpace && last != '\n' && last != ' ')
            m_text += ' ';
    }
    m_pendingBreak = false;
    m_pendingSpace = false;
}

void VisibleText::Text(std::string_view text)
{
    if (m_hidden)
        return;
    if (m_preformatted) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c == '\r') {
                // The CR of a CR LF pair is dropped and the LF writes the break; a lone CR becomes
                // a break itself.
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    continue;
                c = '\n';
            }
            if (c == '\n') {
                m_pendingSpace = false;
                m_pendingBreak = false;
                if (!m_text.empty())
                    m_text += '\n';
                continue;
            }
            Flush();
            m_text += c;
        }
        return;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSpace(text[i])) {
            // The flag outlives the call, so the pieces "foo " and "bar" give "foo bar", while
            // "fo" and "o" join as "foo".
            m_pendingSpace = true;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        Flush();
        m_text.append(text.data() + i, end - i);
        i = end;
    }
}

std::string VisibleText::Take()
{
    if (!m_text.empty() && m_text.back() != '\n')
        m_text += '\n';
    m_pendingBreak = false;
    m_pendingSpace = false;
    // The move takes the text but leaves m_language, so Language can still be read afterwards.
    return std::move(m_text);
}
