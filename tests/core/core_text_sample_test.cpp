// The sentence split of a text sample and the sample's stored form.
#include "core/TextSample.h"

#include "archive/Archive.h"

#include <gtest/gtest.h>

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
    Sentences sentences(sample.m_sentences.begin(), sample.m_sentences.end() - 1);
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

// A sentence ends at a mark whose next letter (or underscore) is a capital; the
// text from where the split stops becomes one last sentence when it holds a
// letter, so the end of a text is never lost.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextSampleSplit,
    testing::Values(
        SplitCase{"LastSentenceKept", "Hello there. This is it.", {"Hello there.", "This is it."}},
        SplitCase{"LowerCaseAfterMarkContinues", "One. Two. three. Four", {"One.", "Two. three.", "Four"}},
        SplitCase{"RunOfMarksEndsAtTheFirst", "Wait... Then go.", {"Wait.", "Then go."}},
        SplitCase{"DigitsBetweenBelongToNoSentence", "Total 5. 100 People came. End",
                  {"Total 5.", "People came.", "End"}},
        SplitCase{"LetterAfterMarkIsLastCharacter", "A.B", {"A.B"}},
        SplitCase{"MarkAtTheStart", ". Hello. World", {". Hello. World"}},
        SplitCase{"NoMarkAtAll", "no marks at all here", {"no marks at all here"}},
        SplitCase{"EndsWithItsOnlyMark", "Just one.", {"Just one."}},
        SplitCase{"Empty", "", {}},
        SplitCase{"OnlyMarks", "...!!!???", {}},
        SplitCase{"NoLetterAnywhere", "12. 34! 56? \x1A.", {}},
        SplitCase{"Abbreviation", "e.g. this is fine. Next one.", {"e.g. this is fine.", "Next one."}},
        SplitCase{"AbbreviationBeforeName", "Mr. Smith came. He left.", {"Mr.", "Smith came.", "He left."}},
        SplitCase{"AllThreeMarks", "Is it? Yes! Good.", {"Is it?", "Yes!", "Good."}},
        SplitCase{"LeadingBlanksStayInTheFirst", "  \r\nLeading blanks. Next", {"  \r\nLeading blanks.", "Next"}},
        SplitCase{"QuoteBelongsToNoSentence", "Quote. \"Next\" one.", {"Quote.", "Next\" one."}},
        SplitCase{"UnderscoreAfterMark", "End._under Score. Big", {"End._under Score.", "Big"}},
        SplitCase{"LineBreaks", "One.\r\nTwo.\nThree", {"One.", "Two.", "Three"}},
        SplitCase{"CapitalIsLastCharacterLater", "First one. Second one. X", {"First one.", "Second one. X"}},
        SplitCase{"CapitalIsLastCharacterFirst", "Hi there. X", {"Hi there. X"}},
        // Splitting looks at ASCII letters only: É is no capital to it, but a
        // text whose only letters are accented is still kept.
        SplitCase{"AccentedCapitalDoesNotEnd", "Fin. \xC9" "cole est. Ok", {"Fin. \xC9" "cole est.", "Ok"}},
        SplitCase{"AccentedCapitalThenAscii", "Oui. \xC9t\xE9 fini. Non", {"Oui. \xC9t\xE9 fini.", "Non"}},
        SplitCase{"OnlyAccentedLetters", "\xE9t\xE9.", {"\xE9t\xE9."}},
        SplitCase{"SingleNonAsciiLetter", "\xDF", {"\xDF"}}),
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
    EXPECT_EQ(sample.m_sentences,
              (Sentences{"Hello there.", "This is it.", "", "Hello there.", "This is it.", ""}));
}

struct EndCase {
    std::string text;
    std::ptrdiff_t start;
    std::ptrdiff_t end;
    std::ptrdiff_t nextStart;
};

class TextSampleFindEnd : public testing::TestWithParam<EndCase> {};

TEST_P(TextSampleFindEnd, ReportsTheMarkAndTheNextStart)
{
    const EndCase& c = GetParam();
    TextSample sample;
    sample.m_text = c.text;
    std::ptrdiff_t next = 12345;
    EXPECT_EQ(sample.FindSentenceEnd(c.start, next), c.end);
    EXPECT_EQ(next, c.nextStart);
}

INSTANTIATE_TEST_SUITE_P(Ends, TextSampleFindEnd,
                         testing::Values(EndCase{"Hi. There", 0, 2, 4}, EndCase{"Hi. There. Now", 4, 9, 11},
                                         EndCase{"Hi... There", 0, 2, 6},
                                         EndCase{"A.B", 0, -1, -1},      // capital is the last character
                                         EndCase{"a. b. cd", 0, -100, -1}, // only small letters follow
                                         EndCase{"a. b. c", 0, -1, -1},    // any letter as the last character
                                         EndCase{"no mark", 0, -100, -1},
                                         EndCase{"end.", 0, -100, -1}, EndCase{"", 0, -100, -1},
                                         EndCase{". Hello", 0, 0, 2}));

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
        {"12. 34!", true, false},            // split into the terminator alone
        {"no mark at all", true, true},     // the whole text is one sentence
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
