// The sentence split of a text sample and the sample's stored form.
#include "core/TextSample.h"

#include "archive/Archive.h"
#include "core/SentenceCut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Sentences = std::vector<std::string>;

Sentences Split(const std::string& text)
{
    TextSample sample;
    sample.m_text = text;
    EXPECT_EQ(sample.SplitIntoSentences(), 1);
    EXPECT_TRUE(sample.m_split);
    EXPECT_FALSE(sample.m_sentences.empty());
    if (sample.m_sentences.empty())
        return {};
    // The list always ends with exactly one empty entry.
    EXPECT_EQ(sample.m_sentences.back(), "");
    Sentences sentences = sample.m_sentences.Strings();
    sentences.pop_back();
    for (const std::string& s : sentences)
        EXPECT_FALSE(s.empty());
    return sentences;
}

} // namespace

struct SplitCase {
    const char* name;
    std::string text;
    Sentences sentences; // without the terminator
};

class TextSampleSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(TextSampleSplit, GivesTheSentences)
{
    EXPECT_EQ(Split(GetParam().text), GetParam().sentences);
}

// A sentence ends at a mark whose next letter (or underscore) is a capital of
// any script, or a letter of a script without capitals; after the terminals
// of such scripts any letter starts the next. The text from where the split
// stops becomes one last sentence when it holds a letter, so the end of a
// text is never lost.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextSampleSplit,
    testing::Values(
        SplitCase{"LastSentenceKept", "Hello there. This is it.", {"Hello there.", "This is it."}},
        SplitCase{"LowerCaseAfterMarkContinues", "One. Two. three. Four", {"One.", "Two. three.", "Four"}},
        SplitCase{"RunOfMarksEndsAtTheFirst", "Wait... Then go.", {"Wait.", "Then go."}},
        SplitCase{
            "DigitsBetweenBelongToNoSentence", "Total 5. 100 People came. End", {"Total 5.", "People came.", "End"}},
        SplitCase{"LetterAfterMarkIsLastCharacter", "A.B", {"A.B"}},
        SplitCase{"MarkAtTheStart", ". Hello. World", {". Hello. World"}},
        SplitCase{"NoMarkAtAll", "no marks at all here", {"no marks at all here"}},
        SplitCase{"EndsWithItsOnlyMark", "Just one.", {"Just one."}}, SplitCase{"Empty", "", {}},
        SplitCase{"OnlyMarks", "...!!!???", {}}, SplitCase{"NoLetterAnywhere", "12. 34! 56? \x1A.", {}},
        SplitCase{"Abbreviation", "e.g. this is fine. Next one.", {"e.g. this is fine.", "Next one."}},
        SplitCase{"AbbreviationBeforeName", "Mr. Smith came. He left.", {"Mr.", "Smith came.", "He left."}},
        SplitCase{"AllThreeMarks", "Is it? Yes! Good.", {"Is it?", "Yes!", "Good."}},
        SplitCase{"LeadingBlanksStayInTheFirst", "  \r\nLeading blanks. Next", {"  \r\nLeading blanks.", "Next"}},
        SplitCase{"OpeningQuoteBelongsToNoSentence", "Quote. \"Next\" one.", {"Quote.", "Next\" one."}},
        // Closing quotes and brackets right after the mark stay with it.
        SplitCase{"ClosingQuoteStaysWithItsSentence",
                  "He said: \"Hello there!\" Then",
                  {"He said: \"Hello there!\"", "Then"}},
        SplitCase{"ClosingBracketsAndQuotes",
                  "(It was late.) \u00abOui.\u00bb Then",
                  {"(It was late.)", "Oui.\u00bb", "Then"}},
        SplitCase{"UnderscoreAfterMark", "End._under Score. Big", {"End._under Score.", "Big"}},
        SplitCase{"LineBreaks", "One.\r\nTwo.\nThree", {"One.", "Two.", "Three"}},
        SplitCase{"CapitalIsLastCharacterLater", "First one. Second one. X", {"First one.", "Second one. X"}},
        SplitCase{"CapitalIsLastCharacterFirst", "Hi there. X", {"Hi there. X"}},
        SplitCase{"AccentedCapitalEnds", "Fin. \u00c9cole est. Ok", {"Fin.", "\u00c9cole est.", "Ok"}},
        SplitCase{"ItalianCapitalE", "Davvero? \u00c8 vero. S\u00ec", {"Davvero?", "\u00c8 vero.", "S\u00ec"}},
        SplitCase{"OnlyAccentedLetters", "\u00e9t\u00e9.", {"\u00e9t\u00e9."}},
        SplitCase{"SingleNonAsciiLetter", "\u00df", {"\u00df"}},
        SplitCase{"Cyrillic",
                  "\u041f\u0440\u0438\u0432\u0435\u0442. \u041a\u0430\u043a \u0434\u0435\u043b\u0430? "
                  "\u0425\u043e\u0440\u043e\u0448\u043e",
                  {"\u041f\u0440\u0438\u0432\u0435\u0442.", "\u041a\u0430\u043a \u0434\u0435\u043b\u0430?",
                   "\u0425\u043e\u0440\u043e\u0448\u043e"}},
        SplitCase{"ChineseMarks",
                  "\u4f60\u597d\u3002\u6211\u5f88\u597d\uff01\u8c22\u8c22",
                  {"\u4f60\u597d\u3002", "\u6211\u5f88\u597d\uff01", "\u8c22\u8c22"}},
        SplitCase{"JapaneseClosingBracket",
                  "\u300c\u3053\u3093\u306b\u3061\u306f\u3002\u300d\u6b21\u306e\u6587",
                  {"\u300c\u3053\u3093\u306b\u3061\u306f\u3002\u300d", "\u6b21\u306e\u6587"}},
        SplitCase{"DevanagariDanda",
                  "\u0928\u092e\u0938\u094d\u0924\u0947\u0964 \u0906\u092a \u0915\u0948\u0938\u0947",
                  {"\u0928\u092e\u0938\u094d\u0924\u0947\u0964", "\u0906\u092a \u0915\u0948\u0938\u0947"}},
        SplitCase{"ArabicQuestionMark",
                  "\u0643\u064a\u0641\u061f \u0628\u062e\u064a\u0631 \u062c\u062f\u0627",
                  {"\u0643\u064a\u0641\u061f", "\u0628\u062e\u064a\u0631 \u062c\u062f\u0627"}},
        // After such a terminal a small letter starts a sentence too.
        SplitCase{"AnyLetterAfterATerminalWithoutCase", "done\u3002next one", {"done\u3002", "next one"}},
        // A letter of a script without capitals starts a sentence after a
        // full stop as a capital does.
        SplitCase{"CaselessLetterAfterAFullStop", "He left. \u4ed6\u8d70\u4e86", {"He left.", "\u4ed6\u8d70\u4e86"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Large texts that make a split which rescans after every mark take ages; here
// only the result is checked.
TEST(TextSampleSplit, HugeRunsOfMarks)
{
    EXPECT_EQ(Split(std::string(1'000'000, '.')), Sentences{});
    EXPECT_EQ(Split(std::string(1'000'000, '!')), Sentences{});

    const std::string dotsThenCapital = std::string(1'000'000, '.') + "A";
    EXPECT_EQ(Split(dotsThenCapital), Sentences{dotsThenCapital});

    const std::string between = "X" + std::string(1'000'000, '.') + " Yes";
    EXPECT_EQ(Split(between), (Sentences{"X.", "Yes"}));
}

TEST(TextSampleSplit, MarksSeparatedByLongRunsOfDigitsAndBlanks)
{
    std::string filler;
    for (int i = 0; i < 100'000; ++i)
        filler += ". 123 456 789 ";

    // No letter after the marks but a small one: nothing ends, all is one sentence.
    const std::string lower = "Start" + filler + "done";
    EXPECT_EQ(Split(lower), Sentences{lower});

    // A capital at the far end ends the sentence at the very first mark.
    const std::string upper = "Start" + filler + "Done";
    EXPECT_EQ(Split(upper), (Sentences{"Start.", "Done"}));

    // Marks and long gaps with no letter at all after them.
    std::string none = "Begin";
    for (int i = 0; i < 100'000; ++i)
        none += "!          0123456789";
    EXPECT_EQ(Split(none), Sentences{none});
}

TEST(TextSampleSplit, SecondSplitAppendsAnotherCopy)
{
    TextSample sample;
    sample.m_text = "Hello there. This is it.";
    sample.SplitIntoSentences();
    sample.SplitIntoSentences();
    EXPECT_EQ(sample.m_sentences.Strings(),
              (Sentences{"Hello there.", "This is it.", "", "Hello there.", "This is it.", ""}));
}

struct CutCase {
    std::string text;
    std::size_t from;
    bool found;
    std::size_t end;
    std::size_t next;
};

class SentenceCutFind : public testing::TestWithParam<CutCase> {};

TEST_P(SentenceCutFind, ReportsTheEndAndTheNextStart)
{
    const CutCase& c = GetParam();
    SentenceCut cut{};
    ASSERT_EQ(FindNextCut(c.text, c.from, cut), c.found);
    if (c.found) {
        EXPECT_EQ(cut.end, c.end);
        EXPECT_EQ(cut.next, c.next);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, SentenceCutFind,
                         testing::Values(CutCase{"Hi. There", 0, true, 3, 4},
                                         CutCase{"Hi. There. Now", 4, true, 10, 11},
                                         CutCase{"Hi... There", 0, true, 3, 6}, CutCase{"Hi!\" There", 0, true, 4, 5},
                                         CutCase{"A.B", 0, false, 0, 0},      // capital is the last character
                                         CutCase{"a. b. cd", 0, false, 0, 0}, // only small letters follow
                                         CutCase{"a. b. c", 0, false, 0, 0},  // any letter as the last character
                                         CutCase{"no mark", 0, false, 0, 0}, CutCase{"end.", 0, false, 0, 0},
                                         CutCase{"", 0, false, 0, 0}, CutCase{". Hello", 0, true, 1, 2}));

TEST(TextSample, NextSentenceAdvancesOnlyWhenItFindsOne)
{
    TextSample sample;
    sample.m_text = "One. Two. three";
    std::ptrdiff_t position = 0;
    EXPECT_EQ(sample.GetNextSentence(position), "One.");
    EXPECT_EQ(position, 5);
    EXPECT_EQ(sample.GetNextSentence(position), "");
    EXPECT_EQ(position, 5);

    sample.m_text = ". Hello";
    position = 0;
    EXPECT_EQ(sample.GetNextSentence(position), "");
    EXPECT_EQ(position, 0);
}

TEST(TextSample, NumberedSentencesShowTheTerminatorAsALastNumber)
{
    TextSample sample;
    sample.m_sentences = {"Hi.", ""};
    EXPECT_EQ(sample.GetNumberedSentences(), "\r\n=| 1 |=\r\nHi.\r\n=| 2 |=\r\n");
    sample.m_sentences.clear();
    EXPECT_EQ(sample.GetNumberedSentences(), "");
}

// ---------------------------------------------------------------- stored form

namespace {

std::vector<std::uint8_t> Store(TextSample& sample)
{
    MemoryOutput out;
    Archive ar(out);
    sample.Serialize(ar);
    ar.Flush();
    return out.Bytes();
}

const ClassRegistry kNoClasses;

} // namespace

TEST(TextSampleStorage, IsSentencesThenText)
{
    TextSample sample;
    sample.m_text = "The cat. The end";
    sample.m_sentences = {"The cat.", ""};
    const std::vector<std::uint8_t> bytes = Store(sample);
    std::vector<std::uint8_t> expected = {0x02, 0x00, 0x08};
    for (char c : std::string("The cat."))
        expected.push_back(static_cast<std::uint8_t>(c));
    expected.push_back(0x00);
    expected.push_back(0x10);
    for (char c : std::string("The cat. The end"))
        expected.push_back(static_cast<std::uint8_t>(c));
    EXPECT_EQ(bytes, expected);

    TextSample read;
    Archive ar(bytes, kNoClasses);
    read.Serialize(ar);
    EXPECT_EQ(read.m_text, sample.m_text);
    EXPECT_EQ(read.m_sentences, sample.m_sentences);
    EXPECT_TRUE(read.m_split);
    EXPECT_EQ(ar.Remaining(), 0u);
}

// The split flag is not stored: it is 1 after reading exactly when there is a
// sentence besides the terminator.
TEST(TextSampleStorage, SplitFlagIsDerivedFromTheSentences)
{
    struct Case {
        std::string text;
        bool split;
        bool splitAfterReading;
    };
    const Case cases[] = {
        {"12. 34!", true, false},                // split into the terminator alone
        {"no mark at all", true, true},          // the whole text is one sentence
        {"not split yet. Really", false, false}, // no sentence list at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextSample sample;
        sample.m_text = c.text;
        if (c.split)
            sample.SplitIntoSentences();
        const std::vector<std::uint8_t> bytes = Store(sample);
        TextSample read;
        Archive ar(bytes, kNoClasses);
        read.Serialize(ar);
        EXPECT_EQ(read.m_split, c.splitAfterReading);
        EXPECT_EQ(read.m_sentences, sample.m_sentences);
        EXPECT_EQ(read.m_text, c.text);
    }
}

// A stored sentence that is no piece of the text (a file may say anything)
// reads back as it was stored, and so does every piece around it.
TEST(TextSampleStorage, SentencesThatAreNoPieceOfTheTextSurvive)
{
    TextSample sample;
    sample.m_text = "The cat. The end. Last words";
    sample.m_sentences = {"The cat.", "Something else.", "The end.", "Last words", ""};
    const std::vector<std::uint8_t> bytes = Store(sample);
    TextSample read;
    Archive ar(bytes, kNoClasses);
    read.Serialize(ar);
    EXPECT_EQ(read.m_sentences, sample.m_sentences);
    EXPECT_EQ(Store(read), bytes);
}

namespace {

// Where a stored sentence is found in the text, told the plain way: from
// where the sentence before it ended, the first place within 256 bytes that
// holds it; -1 for none (it is kept as a string of its own).
std::vector<long> PlainPlaces(const std::string& text, const std::vector<std::string>& sentences)
{
    std::vector<long> places;
    std::size_t cursor = 0;
    for (const std::string& s : sentences) {
        if (s.empty()) {
            places.push_back(static_cast<long>(text.size()));
            continue;
        }
        long found = -1;
        for (std::size_t p = cursor; p < std::min(text.size(), cursor + 256) && found < 0; ++p)
            if (text.compare(p, s.size(), s) == 0)
                found = static_cast<long>(p);
        places.push_back(found);
        if (found >= 0)
            cursor = static_cast<std::size_t>(found) + s.size();
    }
    return places;
}

// Sentences of word and a number, some the same as one a little before,
// after gaps of 1 to 3 blanks and now and then of 300; now and then one the
// text lacks, or an empty one.
void Mixed(std::mt19937& rng, std::string& text, std::vector<std::string>& sentences, const std::string& word)
{
    std::vector<std::string> recent;
    for (int i = 0; i < 70000; ++i) {
        std::string s;
        if (!recent.empty() && rng() % 3 == 0)
            s = recent[rng() % recent.size()];
        else
            s = word + std::to_string(rng() % 5000) + " says so.";
        recent.push_back(s);
        if (recent.size() > 40)
            recent.erase(recent.begin());
        text += std::string(rng() % 40 == 0 ? 300 : 1 + rng() % 3, ' ');
        const unsigned kind = rng() % 200;
        if (kind == 0) {
            sentences.push_back("Not in the text.");
        } else if (kind == 1) {
            sentences.emplace_back();
        } else {
            text += s;
            sentences.push_back(s);
        }
    }
}

} // namespace

// A book's sentences are found on several threads, each stretch from a
// guess of where it begins. Repeated sentences make the guesses wrong (the
// same sentence is written many times before its place), gaps of more than
// 256 bytes and sentences the text lacks leave sentences of their own: each
// must still read back as itself and lie where the plain way finds it.
TEST(TextSampleStorage, ABooksSentencesLieWhereOneReaderFindsThem)
{
    struct Layout {
        const char* name;
        std::function<void(std::mt19937&, std::string&, std::vector<std::string>&)> make;
    };
    const Layout layouts[] = {
        {"one sentence over and over",
         [](std::mt19937&, std::string& text, std::vector<std::string>& sentences) {
             for (int i = 0; i < 60000; ++i) {
                 text += "Amen. ";
                 sentences.push_back("Amen.");
             }
         }},
        {"repeats, wide gaps, strangers and empty ones",
         [](std::mt19937& rng, std::string& text, std::vector<std::string>& sentences) {
             Mixed(rng, text, sentences, "Verse ");
         }},
        // Stored in 16-bit characters, and found in the text once decoded.
        {"the same in Cyrillic",
         [](std::mt19937& rng, std::string& text, std::vector<std::string>& sentences) {
             Mixed(rng, text, sentences, "\u0421\u0442\u0438\u0445 ");
         }},
    };
    std::mt19937 rng(1218);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        TextSample sample;
        std::vector<std::string> sentences;
        layout.make(rng, sample.m_text, sentences);
        sentences.emplace_back();
        sample.m_sentences = sentences;
        const std::vector<std::uint8_t> bytes = Store(sample);
        TextSample read;
        Archive ar(bytes, kNoClasses);
        read.Serialize(ar);
        ASSERT_EQ(read.m_text, sample.m_text);
        ASSERT_EQ(read.m_sentences.size(), sentences.size());
        const std::vector<long> places = PlainPlaces(read.m_text, sentences);
        const char* const text = read.m_text.data();
        for (std::size_t i = 0; i < sentences.size(); ++i) {
            const std::string_view s = read.m_sentences[i];
            ASSERT_EQ(s, sentences[i]) << "sentence " << i;
            const bool inText = s.data() >= text && s.data() <= text + read.m_text.size();
            if (places[i] < 0)
                ASSERT_FALSE(inText) << "sentence " << i << " is no piece of the text";
            else
                ASSERT_EQ(inText ? s.data() - text : -1, places[i]) << "sentence " << i;
        }
    }
}
