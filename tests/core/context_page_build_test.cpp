#include "core/TextSample.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Sentences as the split leaves them: the given ones and the empty terminator.
void Fill(TextSample& sample, std::vector<std::string> sentences)
{
    sentences.emplace_back();
    sample.m_sentences = std::move(sentences);
    sample.m_split = true;
}

std::string PageOf(std::vector<std::string> sentences, std::string_view word, const ContextPageLinks& links,
                   std::string_view language = {})
{
    TextSample sample;
    Fill(sample, std::move(sentences));
    return sample.BuildContextPage(word, links, language);
}

const ContextPageLinks kNoLinks{"", "", "", "https://tr.example/?sl=%s&tl=%s&text=%s"};
const ContextPageLinks kAllLinks{"en", "it", "https://dict.example/lookup?w=%s",
                                 "https://tr.example/?sl=%s&tl=%s&text=%s"};

std::string Hl(const std::string& token)
{
    return "<font color=\"blue\"><b>" + token + "</b></font>";
}
// One entry without links: its number, the sentence's number, the sentence
// inside its bidi isolate.
std::string Entry(int entry, int sentence, const std::string& body)
{
    return "<p><b>" + std::to_string(entry) + "</b> (" + std::to_string(sentence) + ") \u2068" + body +
           "\u2069<br></p><hr>";
}

struct PageCase {
    const char* name;
    std::vector<std::string> sentences;
    std::string word;
    std::string expected; // built without links, so only entries and highlights show
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContextPageEntries : public ::testing::TestWithParam<PageCase> {};

TEST_P(ContextPageEntries, ListsEverySentenceWithTheWordOnceAndMarksEveryOccurrence)
{
    const PageCase& c = GetParam();
    EXPECT_EQ(PageOf(c.sentences, c.word, kNoLinks), c.expected);
}

const PageCase kPageCases[] = {
    {"NoSentenceHoldsTheWord", {"A cat sat.", "Dogs ran."}, "house", ""},
    {"EmptySampleOnlyTerminator", {}, "house", ""},
    {"EmptyWordListsNothing", {"A cat sat.", "Dogs ran."}, "", ""},
    {"OnlyTheWordIsMarked",
     {"A cat sat.", "Dogs ran.", "The house, she said."},
     "house",
     Entry(1, 3, "The " + Hl("house") + ", she said.")},
    {"AnyCaseFormCounts", {"House prices rose."}, "house", Entry(1, 1, Hl("House") + " prices rose.")},
    {"BothFormsInOneSentenceListItOnce",
     {"House by the house."},
     "house",
     Entry(1, 1, Hl("House") + " by the " + Hl("house") + ".")},
    // An occurrence inside a longer word neither lists the sentence nor hides
    // the whole-word one after it.
    {"FirstOccurrenceInsideALongerWord",
     {"El hermano no vino."},
     "no",
     Entry(1, 1, "El hermano " + Hl("no") + " vino.")},
    {"OnlyInsideLongerWords", {"The party art show."}, "par", ""},
    {"AllCapitalsStoredWordInEverySentence",
     {"The USA won.", "The USA lost.", "Go usa now."},
     "USA",
     Entry(1, 1, "The " + Hl("USA") + " won.") + Entry(2, 2, "The " + Hl("USA") + " lost.") +
         Entry(3, 3, "Go " + Hl("usa") + " now.")},
    {"WordAtTheVeryEnd", {"Whole"}, "Whole", Entry(1, 1, Hl("Whole"))},
    {"AccentedLetterIsPartOfTheWord", {"Le caf\u00e9 noir."}, "caf", ""},
    {"AccentedWordIsFound", {"Le CAF\u00c9 noir."}, "caf\u00e9", Entry(1, 1, "Le " + Hl("CAF\u00c9") + " noir.")},
    {"HyphenatedWordIsOneWord", {"A well-known well."}, "well", Entry(1, 1, "A well-known " + Hl("well") + ".")},
    {"CyrillicCaseForms",
     {"\u041c\u0438\u0440 \u0438 \u043c\u0438\u0440."},
     "\u043c\u0438\u0440",
     Entry(1, 1, Hl("\u041c\u0438\u0440") + " \u0438 " + Hl("\u043c\u0438\u0440") + ".")},
    {"NumbersAreNoWords", {"See (3) now."}, "3", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContextPageEntries, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContextPage, ElidedWordsAreFoundInTheirLanguage)
{
    const std::vector<std::string> sentences = {"L'uomo e l'universo."};
    EXPECT_EQ(PageOf(sentences, "uomo", kNoLinks, "it"), Entry(1, 1, "L&#39;" + Hl("uomo") + " e l&#39;universo."));
    // Without the language "l'uomo" is one word.
    EXPECT_EQ(PageOf(sentences, "uomo", kNoLinks), "");
}

// A sentence in a right-to-left script, or with bidi controls of its own,
// stays inside its isolate: an override it opens cannot reach the markup
// after it.
TEST(ContextPage, BidiControlsStayInsideTheSentence)
{
    const std::string page = PageOf({"\u202eevil \u05e9\u05dc\u05d5\u05dd word"}, "word", kNoLinks);
    EXPECT_EQ(page, Entry(1, 1, "\u202eevil \u05e9\u05dc\u05d5\u05dd " + Hl("word")));
}

// What a sentence pasted from a web page's source holds must show as text.
struct EscapeCase {
    const char* name;
    std::string sentence;
    std::string word;
    std::string expected;
};

void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContextPageEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ContextPageEscaping, SentenceTextNeverBecomesMarkup)
{
    const EscapeCase& c = GetParam();
    const std::string page = PageOf({c.sentence}, c.word, kNoLinks);
    EXPECT_EQ(page, c.expected);
}

const EscapeCase kEscapeCases[] = {
    {"ScriptIsShownAsText", "Run <script>alert(1)</script> now.", "alert",
     Entry(1, 1, "Run &lt;script&gt;" + Hl("alert") + "(1)&lt;/script&gt; now.")},
    {"AmpersandBesideText", "Tom & Jerry ran.", "Jerry", Entry(1, 1, "Tom &amp; " + Hl("Jerry") + " ran.")},
    {"AmpersandInsideToken", "We fund R&D here.", "d", Entry(1, 1, "We fund R&amp;" + Hl("D") + " here.")},
    // "<b>" around the word "b" also spells the entry's bold tag; only the
    // sentence's "b" is marked, and the tags around it stay text.
    {"TokenSpellingATagStaysText", "Use <b> tags.", "b", Entry(1, 1, "Use &lt;" + Hl("b") + "&gt; tags.")},
    {"QuotesEscaped", "He said \"hi\" and 'bye' now.", "now",
     Entry(1, 1, "He said &quot;hi&quot; and &#39;bye&#39; " + Hl("now") + ".")},
    {"RefreshTagInAnyCaseStaysAsText",
     "Go <META HTTP-EQUIV=\"refresh\" content=\"0\"> <meta http-equiv=\"Refresh\"> home.", "home",
     Entry(1, 1,
           "Go &lt;META HTTP-EQUIV=&quot;refresh&quot; content=&quot;0&quot;&gt; &lt;meta "
           "http-equiv=&quot;Refresh&quot;&gt; " +
               Hl("home") + ".")},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContextPageEscaping, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Which links follow the sentence depends on the dictionary and the language
// pair; they stand on one line, with double-quoted addresses.
struct LinkCase {
    const char* name;
    ContextPageLinks links;
    std::string expectedLinks; // between the sentence's "<br>" and "</p>"
};

const std::string kExplain = "<a href=\"https://dict.example/lookup?w=house\" target=\"_blank\">Explain word</a>";
const std::string kTranslate =
    "<a href=\"https://tr.example/?sl=en&amp;tl=it&amp;text=house\" target=\"_blank\">Translate "
    "word</a> &middot; "
    "<a href=\"https://tr.example/?sl=en&amp;tl=it&amp;text=The%20house%2C%20she%20said.\" "
    "target=\"_blank\">Translate the entire sentence</a>";

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContextPageLinkSet : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ContextPageLinkSet, EntryEndsWithTheLinksThatApply)
{
    const LinkCase& c = GetParam();
    const std::string page = PageOf({"The house, she said."}, "house", c.links);
    EXPECT_EQ(page,
              "<p><b>1</b> (1) \u2068The " + Hl("house") + ", she said.\u2069<br>" + c.expectedLinks + "</p><hr>");
}

const LinkCase kLinkCases[] = {
    {"DictionaryAndTranslation", kAllLinks, kExplain + " &middot; " + kTranslate},
    {"SameLanguageNoTranslation", {"", "", kAllLinks.dictionaryTemplate, kAllLinks.translationTemplate}, kExplain},
    {"NoDictionaryNoExplain", {"en", "it", "", kAllLinks.translationTemplate}, kTranslate},
    {"NeitherGivesBareEntry", {"", "", "", kAllLinks.translationTemplate}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContextPageLinkSet, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The address between the quotes of href="..." for the given link label.
std::string LinkAddress(const std::string& page, const std::string& label, std::size_t entry = 0)
{
    std::size_t at = 0;
    for (std::size_t k = 0;; ++k) {
        at = page.find("\" target=\"_blank\">" + label + "</a>", at);
        if (at == std::string::npos)
            return "<missing>";
        if (k == entry)
            break;
        ++at;
    }
    const std::size_t open = page.rfind("href=\"", at);
    return page.substr(open + 6, at - open - 6);
}

TEST(ContextPageLinks, WordWithAmpersandAndHashIsPercentEncoded)
{
    const std::string page = PageOf({"At R&D#1 today.", "R and D"}, "R", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Explain word"), "https://dict.example/lookup?w=R");
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence"),
              "https://tr.example/?sl=en&amp;tl=it&amp;text=At%20R%26D%231%20today.");
}

TEST(ContextPageLinks, SentenceIsSentAsUtf8AndCannotLeaveTheAttribute)
{
    const std::string page = PageOf({"It's caf\u00e9 time\" onclick=\"x.", "Plain time."}, "time", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence"),
              "https://tr.example/?sl=en&amp;tl=it&amp;text=It%27s%20caf%C3%A9%20time%22%20onclick%3D%22x.");
    EXPECT_EQ(page.find("onclick=\""), std::string::npos);
}

TEST(ContextPageLinks, LinksCarryTheWordAsPassedNotTheFormFound)
{
    const std::string page = PageOf({"House prices rose."}, "house", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Explain word"), "https://dict.example/lookup?w=house");
    EXPECT_EQ(LinkAddress(page, "Translate word"), "https://tr.example/?sl=en&amp;tl=it&amp;text=house");
}

TEST(ContextPageLinks, TextLookingLikeAFormatIsInsertedLiterally)
{
    // "%s" in the sentence must neither take the pair nor shift the arguments.
    const std::string page = PageOf({"Use %s and %d here."}, "here", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence"),
              "https://tr.example/?sl=en&amp;tl=it&amp;text=Use%20%25s%20and%20%25d%20here.");
}

TEST(ContextPageLinks, EveryEntryHasItsOwnSentenceLink)
{
    const std::string page = PageOf({"One cat.", "No dog.", "Two cats and a cat."}, "cat", kAllLinks);
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence", 0),
              "https://tr.example/?sl=en&amp;tl=it&amp;text=One%20cat.");
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence", 1),
              "https://tr.example/?sl=en&amp;tl=it&amp;text=Two%20cats%20and%20a%20cat.");
    EXPECT_EQ(LinkAddress(page, "Translate the entire sentence", 2), "<missing>");
}

// One small text, split as a pasted text is, and a table of words: each
// word's page lists exactly the sentences in which a case form of it stands
// as a whole word, once each, with every such occurrence marked.
struct WordOverTextCase {
    const char* name;
    std::string word;
    std::vector<int> sentences; // the sentence numbers listed, in order
    int marks;                  // highlighted occurrences on the whole page
};

void PrintTo(const WordOverTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContextPageOverOneText : public ::testing::TestWithParam<WordOverTextCase> {};

// The sentence numbers of a page's entries: "(n)" after each entry number.
std::vector<int> ListedSentences(const std::string& page)
{
    std::vector<int> numbers;
    for (std::size_t at = page.find("</b> ("); at != std::string::npos; at = page.find("</b> (", at + 1))
        numbers.push_back(std::stoi(page.substr(at + 6)));
    return numbers;
}

int Marks(const std::string& page)
{
    int marks = 0;
    for (std::size_t at = page.find("<font color="); at != std::string::npos; at = page.find("<font color=", at + 1))
        ++marks;
    return marks;
}

TEST_P(ContextPageOverOneText, ListsExactlyTheSentencesThatHoldTheWord)
{
    const WordOverTextCase& c = GetParam();
    TextSample sample;
    sample.m_text = "El hermano no vino. Buenos d\u00edas, no es nada. USA y la usa de Usa. "
                    "Mi casa es tu Casa. Nombre: nada. \u00c9l dijo que no, amigo";
    sample.SplitIntoSentences();
    ASSERT_EQ(sample.m_sentences.size(), 7u) << "six sentences and the terminator";
    const std::string page = sample.BuildContextPage(c.word, kAllLinks, "es");
    EXPECT_EQ(ListedSentences(page), c.sentences);
    EXPECT_EQ(Marks(page), c.marks);
    // One line of links under each sentence.
    std::size_t lines = 0;
    for (std::size_t at = page.find("Translate word"); at != std::string::npos;
         at = page.find("Translate word", at + 1))
        ++lines;
    EXPECT_EQ(lines, c.sentences.size());
}

const WordOverTextCase kWordsOverText[] = {
    {"FirstOccurrenceInsideALongerWord", "no", {1, 2, 6}, 3},
    {"WordAtTheVeryEndOfTheText", "amigo", {6}, 1},
    {"AllCapitalsStoredWordInEveryCaseForm", "USA", {3}, 3},
    {"BothCaseFormsInOneSentence", "casa", {4}, 2},
    {"CapitalisedFirstWord", "nombre", {5}, 1},
    {"TwoSentences", "nada", {2, 5}, 2},
    {"AccentMakesAnotherWord", "\u00e9l", {6}, 1},
    {"WithoutTheAccent", "el", {1}, 1},
    {"OnlyInsideLongerWords", "herman", {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Words, ContextPageOverOneText, ::testing::ValuesIn(kWordsOverText),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
