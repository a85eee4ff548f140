#include "core/TextSample.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Sentences as the split leaves them: the given ones and the empty terminator.
TextSample Sample(std::vector<std::string> sentences)
{
    TextSample sample;
    sample.m_sentences = std::move(sentences);
    sample.m_sentences.emplace_back();
    sample.m_split = true;
    return sample;
}

const ContextPageLinks kNoLinks{"", "", "https://tr.example/translate_t?text=%s&langpair=%s"};
const ContextPageLinks kAllLinks{"en|it", "https://dict.example/lookup?w=%s",
                                 "https://tr.example/translate_t?text=%s&langpair=%s"};

std::string Hl(const std::string& token) { return "<font color='blue'><b> " + token + "</b></font>"; }

struct PageCase {
    const char* name;
    std::vector<std::string> sentences;
    std::string word;
    std::string expected; // built without links, so only entries and highlights show
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class ContextPageEntries : public ::testing::TestWithParam<PageCase> {};

TEST_P(ContextPageEntries, BuildsExactPage)
{
    const PageCase& c = GetParam();
    EXPECT_EQ(Sample(c.sentences).BuildContextPage(c.word, kNoLinks), c.expected);
}

const PageCase kPageCases[] = {
    {"NoSentenceHoldsTheWord", {"A cat sat.", "Dogs ran."}, "house", ""},
    {"EmptySampleOnlyTerminator", {}, "house", ""},
    {"EmptyWordListsNothing", {"A cat sat.", "Dogs ran."}, "", ""},
    // The neighbours are part of the highlight, and the literal's own blank
    // makes two blanks before the word.
    {"NeighboursInsideHighlight",
     {"A cat sat.", "Dogs ran.", "The house, she said."},
     "house",
     "<b>1</b> (3) <br>The" + Hl(" house,") + " she said.<p><hr>"},
    {"SecondFormFindsCapital",
     {"House prices rose."},
     "house",
     "<b>1</b> (1) <br>" + Hl("House ") + "prices rose.<p><hr>"},
    {"BothFormsInOneSentenceListTwice",
     {"House by the house."},
     "house",
     "<b>1</b> (1) <br>House by the" + Hl(" house.") + "<p><hr>" + "<b>2</b> (1) <br>" + Hl("House ") +
         "by the house.<p><hr>"},
    {"FirstOccurrenceInsideLongerWord", {"The party art show."}, "art", ""},
    // USA, usa | usa, Usa | Usa, usa: the stored capitals are tried in the
    // first sentence only.
    {"FormCarriesOverBetweenSentences",
     {"The USA won.", "The USA lost.", "Go usa now."},
     "USA",
     "<b>1</b> (1) <br>The" + Hl(" USA ") + "won.<p><hr>" + "<b>2</b> (3) <br>Go" + Hl(" usa ") + "now.<p><hr>"},
    {"AccentedLetterIsANeighbourLetter", {"Le caf\xE9 noir."}, "caf", ""},
    {"AccentedLetterBeforeTheWord", {"Un \xE9te ici."}, "te", ""},
    // Guillemets are bytes above 127 but no letters.
    {"HighNonLetterBytesAreNoLetters",
     {"Il dit \xAB" "caf\xBB."},
     "caf",
     "<b>1</b> (1) <br>Il dit " + Hl("\xAB" "caf\xBB") + ".<p><hr>"},
    {"WordEndsTheSentenceWithoutNeighbour", {"Whole"}, "Whole", "<b>1</b> (1) <br>" + Hl("Whole") + "<p><hr>"},
    // The header's own text is highlighted like the sentence's, and a word
    // without letter case is tried once per sentence, not listed twice.
    {"HeaderTextIsHighlightedToo",
     {"A.", "B.", "See (3) now."},
     "3",
     "<b>1</b> " + Hl("(3)") + " <br>See " + Hl("(3)") + " now.<p><hr>"},
    {"CaselessWordListedOnce", {"Le 1\xBA un."}, "\xBA", "<b>1</b> (1) <br>Le " + Hl("1\xBA ") + "un.<p><hr>"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContextPageEntries, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a sentence pasted from a web page's source holds must show as text.
struct EscapeCase {
    const char* name;
    std::string sentence;
    std::string word;
    std::string expected;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class ContextPageEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ContextPageEscaping, SentenceTextNeverBecomesMarkup)
{
    const EscapeCase& c = GetParam();
    const std::string page = Sample({c.sentence}).BuildContextPage(c.word, kNoLinks);
    EXPECT_EQ(page, c.expected);
}

const EscapeCase kEscapeCases[] = {
    {"ScriptIsShownAsText",
     "Run <script>alert(1)</script> now.",
     "alert",
     "<b>1</b> (1) <br>Run &lt;script" + Hl("&gt;alert(") + "1)&lt;/script&gt; now.<p><hr>"},
    {"AmpersandBesideText",
     "Tom & Jerry ran.",
     "Jerry",
     "<b>1</b> (1) <br>Tom &amp;" + Hl(" Jerry ") + "ran.<p><hr>"},
    // The token holds the '&': it is matched in the raw text, then escaped.
    {"AmpersandInsideToken",
     "We fund R&D here.",
     "d",
     "<b>1</b> (1) <br>We fund R" + Hl("&amp;D ") + "here.<p><hr>"},
    // "<b>" around the word "b" also spells the header's bold tag; the header
    // must stay intact and only the sentence's "<b>" is highlighted.
    {"TokenSpellingHeaderTagLeavesHeaderAlone",
     "Use <b> tags.",
     "b",
     "<b>1</b> (1) <br>Use " + Hl("&lt;b&gt;") + " tags.<p><hr>"},
    {"QuotesEscaped",
     "He said \"hi\" and 'bye' now.",
     "now",
     "<b>1</b> (1) <br>He said &quot;hi&quot; and &#39;bye&#39;" + Hl(" now.") + "<p><hr>"},
    {"RefreshTagInAnyCaseStaysAsText",
     "Go <META HTTP-EQUIV=\"refresh\" content=\"0\"> <meta http-equiv=\"Refresh\"> home.",
     "home",
     "<b>1</b> (1) <br>Go &lt;META HTTP-EQUIV=&quot;refresh&quot; content=&quot;0&quot;&gt; &lt;meta "
     "http-equiv=&quot;Refresh&quot;&gt;" +
         Hl(" home.") + "<p><hr>"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContextPageEscaping, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Which links follow "<p>" depends on the dictionary and the language pair.
struct LinkCase {
    const char* name;
    ContextPageLinks links;
    std::string expectedLinks; // between "<p>" and "<hr>"
};

const std::string kExplain =
    "<br><a href='https://dict.example/lookup?w=house' target='_blank'>Explain word</a>";
const std::string kTranslate =
    "<br><a href='https://tr.example/translate_t?text=house&amp;langpair=en%7Cit' target='_blank'>Translate "
    "word</a>"
    "<br><a href='https://tr.example/translate_t?text=The%20house%2C%20she%20said.&amp;langpair=en%7Cit' "
    "target='_blank'>Translate the entire sentence</a>";

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ContextPageLinkSet : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ContextPageLinkSet, EntryEndsWithTheLinksThatApply)
{
    const LinkCase& c = GetParam();
    const std::string page = Sample({"The house, she said."}).BuildContextPage("house", c.links);
    EXPECT_EQ(page, "<b>1</b> (1) <br>The" + Hl(" house,") + " she said.<p>" + c.expectedLinks + "<hr>");
}

const LinkCase kLinkCases[] = {
    {"DictionaryAndTranslation", kAllLinks, kExplain + kTranslate},
    {"SameLanguageNoTranslation", {"", kAllLinks.dictionaryTemplate, kAllLinks.translationTemplate}, kExplain},
    {"NoDictionaryNoExplain", {"en|it", "", kAllLinks.translationTemplate}, kTranslate},
    {"NeitherGivesBareEntry", {"", "", kAllLinks.translationTemplate}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContextPageLinkSet, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The address between the quotes of href='...' for the given link label.
std::string LinkAddress(const std::string& page, const std::string& label, std::size_t entry = 0)
{
    std::size_t at = 0;
    for (std::size_t k = 0;; ++k) {
        at = page.find("' target='_blank'>" + label + "</a>", at);
        if (at == std::string::npos)
            return "<missing>";
        if (k == entry)
            break;
        ++at;
    }
    const std::size_t open = page.rfind("href='", at);
    return page.substr(open + 6, at - open - 6);
}

TEST(ContextPageLinks, WordWithAmpersandAndHashIsPercentEncoded)
{
    const std::string page = Sample({"At R&D#1 today."}).BuildContextPage("R&D#1", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Explain word"), "https://dict.example/lookup?w=R%26D%231");
    EXPECT_EQ(LinkAddress(page, "Translate word"),
              "https://tr.example/translate_t?text=R%26D%231&amp;langpair=en%7Cit");
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence"),
              "https://tr.example/translate_t?text=At%20R%26D%231%20today.&amp;langpair=en%7Cit");
}

TEST(ContextPageLinks, SentenceIsSentAsUtf8AndCannotLeaveTheAttribute)
{
    const std::string page =
        Sample({"It's caf\xE9 time' onclick='x.", "Plain time."}).BuildContextPage("time", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence"),
              "https://tr.example/translate_t?text=It%27s%20caf%C3%A9%20time%27%20onclick%3D%27x."
              "&amp;langpair=en%7Cit");
    EXPECT_EQ(page.find("onclick='"), std::string::npos);
}

TEST(ContextPageLinks, LinksCarryTheWordAsPassedNotTheFormFound)
{
    const std::string page = Sample({"House prices rose."}).BuildContextPage("house", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Explain word"), "https://dict.example/lookup?w=house");
    EXPECT_EQ(LinkAddress(page, "Translate word"), "https://tr.example/translate_t?text=house&amp;langpair=en%7Cit");
}

TEST(ContextPageLinks, TextLookingLikeAFormatIsInsertedLiterally)
{
    // "%s" in the sentence must neither take the pair nor shift the arguments.
    const std::string page = Sample({"Use %s and %d here."}).BuildContextPage("here", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence"),
              "https://tr.example/translate_t?text=Use%20%25s%20and%20%25d%20here.&amp;langpair=en%7Cit");
}

TEST(ContextPageLinks, EveryEntryHasItsOwnSentenceLink)
{
    const std::string page = Sample({"One cat.", "No dog.", "Two cats and a cat."}).BuildContextPage("cat", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence", 0),
              "https://tr.example/translate_t?text=One%20cat.&amp;langpair=en%7Cit");
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence", 1), "<missing>");
}

} // namespace
