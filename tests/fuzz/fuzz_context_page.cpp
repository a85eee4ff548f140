#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzTargets.h"

#include "core/ContextPageLinks.h"
#include "core/TextSample.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;

// Every link the page can have, with a dictionary template that also holds a
// second "%s", a "%d" and a "%%", none of which may be read as a format.
const ContextPageLinks kAllLinks{"en", "it", "https://dict.example/%s?x=%s&n=%d&p=100%%",
                                 "https://translate.example/?sl=%s&tl=%s&text=%s&op=translate"};
const ContextPageLinks kNoLinks{};

// The tags the page is built from. The sentences come from anywhere, web page
// sources included, so any other '<' in the page is markup the learner's text
// smuggled in.
constexpr std::string_view kOwnTags[] = {
    "<font color=\"blue\"><b>", "</font>", "<b>", "</b>", "<br>", "<p>", "</p>", "<hr>", "<a href=\"", "</a>",
};

std::size_t CountOf(std::string_view text, std::string_view piece)
{
    std::size_t n = 0;
    for (std::size_t p = text.find(piece); p != std::string_view::npos; p = text.find(piece, p + piece.size()))
        ++n;
    return n;
}

// Checks the markup of a page and returns its number of entries.
std::size_t CheckPage(std::string_view page)
{
    for (std::size_t p = page.find('<'); p != std::string_view::npos; p = page.find('<', p + 1)) {
        bool own = false;
        for (std::string_view tag : kOwnTags)
            own = own || page.substr(p).starts_with(tag);
        FuzzCheck(own, "every tag of the page is one of its own");
        if (page.substr(p).starts_with("<a href=\"")) {
            // A link address is percent-encoded: a quote, a space or a
            // non-ASCII byte in it would end or break the attribute.
            const std::size_t begin = p + 9;
            const std::size_t end = page.find('"', begin);
            FuzzCheck(end != std::string_view::npos, "a link address is closed");
            for (std::size_t k = begin; k < end; ++k) {
                const auto c = static_cast<unsigned char>(page[k]);
                FuzzCheck(c > 0x20 && c < 0x7F && c != '<' && c != '>' && c != '\'',
                          "a link address holds printable ASCII only");
            }
            FuzzCheck(page.substr(end).starts_with("\" target=\"_blank\">"), "a link opens a new window");
        }
    }
    return CountOf(page, "<hr>");
}

} // namespace

int FuzzContextPage(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxInput)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view word = input.substr(0, newline);
    TextSample sample;
    if (newline != std::string_view::npos)
        sample.m_text = std::string(input.substr(newline + 1));
    sample.SplitIntoSentences();

    const std::string page = sample.BuildContextPage(word, kAllLinks);
    const std::string bare = sample.BuildContextPage(word, kNoLinks);
    FuzzCheck(!word.empty() || (page.empty() && bare.empty()), "an empty word occurs nowhere");

    const std::size_t entries = CheckPage(page);
    FuzzCheck(CheckPage(bare) == entries, "the links do not change which sentences are listed");
    FuzzCheck(entries <= sample.m_sentences.size(), "a sentence is listed at most once");
    FuzzCheck(entries > 0 || page.empty(), "a page without entries is empty");
    FuzzCheck(CountOf(bare, "<br></p><hr>") == entries, "without links an entry ends with its paragraph");
    FuzzCheck(CountOf(page, "Explain word</a>") == entries && CountOf(page, "Translate word</a>") == entries &&
                  CountOf(page, "Translate the entire sentence</a>") == entries,
              "every entry has each of its links");
    return 0;
}
