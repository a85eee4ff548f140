/*
 * Checks small string helpers by comparing their whole output with literal results, and a document
 * wrapper by searching for fragments of what it returns. The two encoders run as parameterised
 * suites over a shared pair type, while template filling and replacement loop over tables local to
 * their tests. Non-ASCII text is spelled as UTF-8 byte escapes, so the expected bytes don't depend
 * on the encoding of the source.
 */
#include "core/HtmlEscape.h"
#include "export/ContextPageDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

class EscapeHtmlCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(EscapeHtmlCases, Escapes)
{
    EXPECT_EQ(EscapeHtml(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapeHtmlCases,
                         ::testing::Values(TextCase{"", ""}, TextCase{"plain text", "plain text"},
                                           TextCase{"<a href=\"x\">T&J's</a>",
                                                    "&lt;a href=&quot;x&quot;&gt;T&amp;J&#39;s&lt;/a&gt;"},
                                           // Already escaped text is escaped again: the learner's
                                           // "&amp;" is shown as typed.
                                           TextCase{"&amp;", "&amp;amp;"},
                                           // Letters of any script pass untouched.
                                           TextCase{"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"}));

class PercentEncodeCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(PercentEncodeCases, EncodesTheUtf8Bytes)
{
    EXPECT_EQ(PercentEncodeText(GetParam().input), GetParam().expected);
}

// Each byte outside the unreserved set becomes its own %XX, so the three bytes E2 82 AC give nine
// characters. A space must give %20 and a plus %2B, which keeps the two apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentEncodeCases,
    ::testing::Values(TextCase{"", ""}, TextCase{"AZaz09-._~", "AZaz09-._~"}, TextCase{"a b+c", "a%20b%2Bc"},
                      TextCase{"&#%?=/'\"", "%26%23%25%3F%3D%2F%27%22"}, TextCase{"en|it", "en%7Cit"},
                      TextCase{"caf\xC3\xA9", "caf%C3%A9"}, TextCase{"\xE2\x82\xAC", "%E2%82%AC"},
                      TextCase{"\xD0\xBC\xD0\xB8\xD1\x80", "%D0%BC%D0%B8%D1%80"}, TextCase{"a\r\nb", "a%0D%0Ab"}));

TEST(FillUrlTemplate, SubstitutesInOrderAndLiterally)
{
    struct Case {
        std::string urlTemplate;
        // Doesn't own its elements: the backing array lives as long as cases, so a Case copied out
        // of this test would dangle.
        std::initializer_list<std::string_view> args;
        std::string expected;
    };
    // Only "%s" takes an argument and "%%" gives one percent sign; "%20" and a final "%" stay as
    // they are. A placeholder left without an argument becomes empty.
    const Case cases[] = {
        {"x?text=%s&langpair=%s", {"cat", "en%7Cit"}, "x?text=cat&langpair=en%7Cit"},
        {"x?LEMA=%s", {"casa"}, "x?LEMA=casa"},
        // An argument is never read as a format, even when it looks like one.
        {"x?t=%s&p=%s", {"%s", "%d"}, "x?t=%s&p=%d"},
        {"x?t=%s&p=%s", {"only"}, "x?t=only&p="},
        {"100%%/%s", {"a"}, "100%/a"},
        {"a%20b%s", {"c"}, "a%20bc"},
        {"trailing%", {}, "trailing%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillUrlTemplate(c.urlTemplate, c.args), c.expected) << c.urlTemplate;
}

TEST(ReplaceAll, ReplacesEveryOccurrenceWithoutRescanning)
{
    struct Case {
        std::string text, from, to, expected;
    };
    // "aaa" with "a" to "aa" must stop at six letters; searching the inserted text again would
    // never end. An empty search string changes nothing.
    const Case cases[] = {
        {"[a][a]", "[a]", "x", "xx"}, {"aaa", "a", "aa", "aaaaaa"}, {"[a]", "[a]", "[a][a]", "[a][a]"},
        {"abc", "", "x", "abc"},      {"abc", "d", "x", "abc"},
    };
    // Copied because ReplaceAll edits its first argument in place and the table is const.
    for (Case c : cases) {
        ReplaceAll(c.text, c.from, c.to);
        EXPECT_EQ(c.text, c.expected) << c.from;
    }
}

TEST(WrapContextPage, MakesAUtf8DocumentAroundTheBody)
{
    const std::string document = WrapContextPage("<b>1</b> (1) <br>caf\xC3\xA9 &amp; \xE2\x82\xAC<p><hr>");
    // With position 0, rfind can match only at the very start.
    EXPECT_EQ(document.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(document.find("<meta charset=\"utf-8\">"), std::string::npos);
    // The body goes in verbatim: "&amp;" must not be escaped a second time.
    EXPECT_NE(document.find("<body>\n<b>1</b> (1) <br>caf\xC3\xA9 &amp; \xE2\x82\xAC<p><hr>\n</body>"),
              std::string::npos);
}

TEST(WrapContextPage, EmptyPageIsAnEmptyBody)
{
    const std::string document = WrapContextPage("");
    EXPECT_NE(document.find("<body>\n\n</body>"), std::string::npos);
}

} // namespace
