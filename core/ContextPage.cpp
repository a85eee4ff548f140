#include "core/TextSample.h"

#include "core/HtmlEscape.h"
#include "core/Unicode.h"
#include "core/WordScanner.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kHighlightOpen = "<font color=\"blue\"><b>";
constexpr std::string_view kHighlightClose = "</b></font>";
// The learner's sentence sits between these two: a first-strong isolate and
// its end, so that the sentence's own direction (Arabic, Hebrew) and any
// bidi control characters in it stay inside it and never reorder the page's
// markup around it.
constexpr std::string_view kIsolateOpen = "\u2068";
constexpr std::string_view kIsolateClose = "\u2069";

void AppendLink(std::string& page, std::string_view address, std::string_view label)
{
    // Double quotes: the embedded view decodes the character references of
    // a double-quoted attribute ("&amp;" between the query arguments) just as
    // a web browser does.
    page += "<a href=\"";
    page += EscapeHtml(address);
    page += "\" target=\"_blank\">";
    page += label;
    page += "</a>";
}

// Where the word stands in the sentence: each whole-word occurrence of any of
// its case forms.
std::vector<std::pair<std::size_t, std::size_t>> Occurrences(WordScanner& scanner, std::string_view sentence,
                                                             std::string_view lowerWord, std::string& lower)
{
    std::vector<std::pair<std::size_t, std::size_t>> found;
    scanner.Reset(sentence);
    std::string_view token;
    while (scanner.Next(token)) {
        Unicode::ToLower(token, lower);
        if (lower == lowerWord)
            found.emplace_back(scanner.LastBegin(), scanner.LastEnd());
    }
    return found;
}

} // namespace

std::string TextSample::BuildContextPage(std::string_view word, const ContextPageLinks& links,
                                         std::string_view languageCode) const
{
    std::string page;
    // An empty word would "occur" at the start of every sentence.
    if (word.empty())
        return page;
    const std::string lowerWord = Unicode::ToLower(word);
    const std::string encodedWord = PercentEncodeText(word);
    const std::string from = PercentEncodeText(links.fromCode);
    const std::string to = PercentEncodeText(links.toCode);
    WordScanner scanner(languageCode);
    std::string lower;
    int entries = 0;
    for (std::size_t i = 0; i < m_sentences.size(); ++i) {
        const std::string_view s = m_sentences[i];
        const auto found = Occurrences(scanner, s, lowerWord, lower);
        if (found.empty())
            continue;
        ++entries;
        page += "<p><b>";
        page += std::to_string(entries);
        page += "</b> (";
        page += std::to_string(i + 1);
        page += ") ";
        page += kIsolateOpen;
        std::size_t done = 0;
        for (const auto& [begin, end] : found) {
            page += EscapeHtml(s.substr(done, begin - done));
            page += kHighlightOpen;
            page += EscapeHtml(s.substr(begin, end - begin));
            page += kHighlightClose;
            done = end;
        }
        page += EscapeHtml(s.substr(done));
        page += kIsolateClose;
        page += "<br>";

        // The links on one line below the sentence.
        bool first = true;
        auto separate = [&] {
            if (!first)
                page += " &middot; ";
            first = false;
        };
        if (!links.dictionaryTemplate.empty()) {
            separate();
            AppendLink(page, FillUrlTemplate(links.dictionaryTemplate, {encodedWord}), "Explain word");
        }
        if (links.Translates()) {
            separate();
            AppendLink(page, FillUrlTemplate(links.translationTemplate, {from, to, encodedWord}), "Translate word");
            separate();
            AppendLink(page, FillUrlTemplate(links.translationTemplate, {from, to, PercentEncodeText(s)}),
                       "Translate the entire sentence");
        }
        page += "</p><hr>";
    }
    return page;
}
