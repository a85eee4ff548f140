#include "core/TextSample.h"

#include "core/CodePage.h"
#include "core/HtmlEscape.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kHighlightOpen = "<font color='blue'><b> ";
constexpr std::string_view kHighlightClose = "</b></font>";

// The text of one entry before it becomes HTML: our own header followed by the
// sentence, with a mark on every byte that belongs to one of the header's tags.
// The highlight is searched in this raw text, so a token with '&' or '<' beside
// the word is found exactly as the learner wrote it; only afterwards is each
// piece escaped. The header's tags are ours and stay live, but a token that
// happens to spell one of them ("<b>" around the word "b") is never looked for
// inside them: that would tear the header apart.
class EntryText {
public:
    void AddTag(std::string_view tag) { Add(tag, true); }
    void AddText(std::string_view text) { Add(text, false); }

    // Every occurrence of token, left to right, each replaced by the highlight
    // with the token inside it; the rest escaped unless it is one of our tags.
    void AppendHighlighted(std::string& out, std::string_view token) const
    {
        std::size_t done = 0;
        std::size_t from = 0;
        for (;;) {
            const std::size_t p = m_raw.find(token, from);
            if (p == std::string::npos)
                break;
            if (TouchesTag(p, token.size())) {
                from = p + 1;
                continue;
            }
            AppendPlain(out, done, p);
            out += kHighlightOpen;
            out += EscapeHtml(token);
            out += kHighlightClose;
            done = from = p + token.size();
        }
        AppendPlain(out, done, m_raw.size());
    }

private:
    void Add(std::string_view piece, bool tag)
    {
        m_raw += piece;
        m_tag.insert(m_tag.end(), piece.size(), tag);
    }

    bool TouchesTag(std::size_t begin, std::size_t length) const
    {
        for (std::size_t k = begin; k < begin + length; ++k)
            if (m_tag[k])
                return true;
        return false;
    }

    void AppendPlain(std::string& out, std::size_t begin, std::size_t end) const
    {
        for (std::size_t k = begin; k < end; ++k) {
            if (m_tag[k])
                out.push_back(m_raw[k]);
            else
                AppendEscapedHtml(out, m_raw[k]);
        }
    }

    std::string m_raw;
    std::vector<bool> m_tag;
};

void AppendLink(std::string& page, std::string_view address, std::string_view label)
{
    // The address holds the service's own '&' between query arguments; as an
    // attribute value it is escaped like any text, and the browser reads it
    // back as the plain address.
    page += "<br><a href='";
    page += EscapeHtml(address);
    page += "' target='_blank'>";
    page += label;
    page += "</a>";
}

// One try of form on sentence s. The form's first occurrence decides: when it
// stands inside a longer word, the sentence is not listed for this form even if
// a later occurrence would stand alone.
void TryForm(std::string& page, int& entries, const std::string& s, std::size_t index, const std::string& form,
             std::string_view word, const ContextPageLinks& links)
{
    const std::size_t p = s.find(form);
    if (p == std::string::npos)
        return;
    const std::size_t end = p + form.size();
    const bool hasBefore = p > 0;
    const bool hasAfter = end < s.size();
    if ((hasBefore && CodePage::IsLetter(s[p - 1])) || (hasAfter && CodePage::IsLetter(s[end])))
        return;

    ++entries;
    EntryText entry;
    entry.AddTag("<b>");
    entry.AddText(std::to_string(entries));
    entry.AddTag("</b>");
    entry.AddText(" (");
    entry.AddText(std::to_string(index + 1));
    entry.AddText(") ");
    entry.AddTag("<br>");
    entry.AddText(s);

    // The neighbours go into the highlight with the word.
    const std::size_t tokenBegin = hasBefore ? p - 1 : p;
    const std::size_t tokenEnd = hasAfter ? end + 1 : end;
    entry.AppendHighlighted(page, std::string_view(s).substr(tokenBegin, tokenEnd - tokenBegin));
    page += "<p>";

    const std::string encodedWord = PercentEncodeText(word);
    if (!links.dictionaryTemplate.empty())
        AppendLink(page, FillUrlTemplate(links.dictionaryTemplate, {encodedWord}), "Explain word");
    if (!links.languagePair.empty()) {
        const std::string encodedPair = PercentEncodeText(links.languagePair);
        AppendLink(page, FillUrlTemplate(links.translationTemplate, {encodedWord, encodedPair}), "Translate word");
        AppendLink(page, FillUrlTemplate(links.translationTemplate, {PercentEncodeText(s), encodedPair}),
                   "Translate the entire sentence");
    }
    page += "<hr>";
}

} // namespace

std::string TextSample::BuildContextPage(std::string_view word, const ContextPageLinks& links) const
{
    std::string page;
    // An empty word would "occur" at the start of every sentence.
    if (word.empty())
        return page;

    // The form is deliberately carried from one sentence to the next: each
    // sentence is tried with the word's two written forms, in alternating order.
    std::string form(word);
    int entries = 0;
    for (std::size_t i = 0; i < m_sentences.size(); ++i) {
        const std::string& s = m_sentences[i];
        TryForm(page, entries, s, i, form, word, links);
        std::string other = IsLowerCase(form) ? Capitalize(form) : CodePage::ToLowerCase(form);
        // A word whose case cannot change ("ß...", "º") has one form only;
        // trying it again would list the same occurrence a second time.
        const bool sameForm = other == form;
        form = std::move(other);
        if (!sameForm)
            TryForm(page, entries, s, i, form, word, links);
    }
    return page;
}
