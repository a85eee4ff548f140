// The fast scans in front of the extraction: the sentence split looks for
// marks eight bytes at a time and in pieces on several threads, and the text
// decoder copies ASCII runs eight bytes at a time. Both are compared with
// plain versions written here from ICU's character properties, on generated
// text with the interesting characters at every offset of a word.
#include "archive/Utf8.h"
#include "core/CharClass.h"
#include "core/SentenceCut.h"
#include "core/TextSample.h"
#include "core/Unicode.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/uniset.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct Char {
    char32_t cp;
    std::size_t at;
    std::size_t length;
};

std::vector<Char> Chars(const std::string& text)
{
    std::vector<Char> chars;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        std::size_t n = Utf8::Decode(text, i, cp);
        if (n == 0) {
            cp = 0xFFFD;
            n = 1;
        }
        chars.push_back({cp, i, n});
        i += n;
    }
    return chars;
}

bool IsLetter(char32_t c)
{
    return U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK;
}
bool IsStop(char32_t c)
{
    return c == '.' || c == '?' || c == '!';
}
bool IsOtherStop(char32_t c)
{
    return c >= 0x80 && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_S_TERM);
}
bool Starts(char32_t mark, char32_t letter)
{
    const std::int32_t mask = U_GET_GC_MASK(static_cast<UChar32>(letter));
    if (IsStop(mark))
        return mask & (U_GC_LU_MASK | U_GC_LT_MASK | U_GC_LO_MASK);
    return mask & U_GC_L_MASK;
}
bool IsClosing(char32_t c)
{
    return c == '"' || c == '\'' || (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_PE_MASK | U_GC_PF_MASK));
}

// The split's rule one character at a time, from the start of each sentence:
// the first mark decides for the marks that share its next letter.
std::vector<std::string> ReferenceSplit(const std::string& text)
{
    const std::vector<Char> chars = Chars(text);
    std::vector<std::string> sentences;
    std::size_t start = 0; // index into chars
    bool stop = false;
    while (!stop) {
        bool found = false;
        std::size_t sharedUntil = 0;
        for (std::size_t i = start; i < chars.size(); ++i) {
            if (!IsStop(chars[i].cp) && !IsOtherStop(chars[i].cp))
                continue;
            if (i < sharedUntil)
                continue;
            std::size_t letter = i + 1;
            while (letter < chars.size() && !IsLetter(chars[letter].cp) && chars[letter].cp != '_')
                ++letter;
            sharedUntil = letter;
            if (letter >= chars.size() || letter + 1 == chars.size()) {
                stop = true;
                break;
            }
            if (chars[letter].cp == '_' || !Starts(chars[i].cp, chars[letter].cp))
                continue;
            if (i == start && start == 0) { // a text that starts with a sentence end
                stop = true;
                break;
            }
            std::size_t end = i + 1;
            while (end < chars.size() && IsClosing(chars[end].cp))
                ++end;
            const std::size_t endByte = end < chars.size() ? chars[end].at : text.size();
            sentences.push_back(text.substr(chars[start].at, endByte - chars[start].at));
            start = letter;
            found = true;
            break;
        }
        if (!found)
            break;
    }
    for (std::size_t i = start; i < chars.size(); ++i) {
        if (IsLetter(chars[i].cp)) {
            sentences.push_back(text.substr(chars[start].at));
            break;
        }
    }
    sentences.emplace_back();
    return sentences;
}

std::string RandomText(std::mt19937& rng, std::size_t length)
{
    // Characters next to each other in the scan's comparisons: marks, their
    // neighbours in ASCII, capitals and small letters of several scripts,
    // terminals and letters of scripts without capitals, closing quotes.
    static const char32_t alphabet[] = {'.',    '?',    '!',    'A',    'Z',    'a',    'z',    '_',    ' ',
                                        '1',    ',',    '-',    '/',    '>',    '@',    '\n',   '"',    ')',
                                        0xE9,   0xC9,   0xBB,   0x201D, 0x0416, 0x0436, 0x3002, 0xFF01, 0x4F60,
                                        0x0964, 0x061F, 0x0627, 0x1A,   0,      0x1F600};
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        Utf8::Append(text, alphabet[rng() % std::size(alphabet)]);
    return text;
}

} // namespace

TEST(FastScans, SplitMatchesTheByteByByteRule)
{
    std::mt19937 rng(4711);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = RandomText(rng, rng() % 70);
        TextSample sample;
        sample.m_text = text;
        sample.SplitIntoSentences();
        ASSERT_EQ(sample.m_sentences.Strings(), ReferenceSplit(text)) << "round " << round;
        // The sentences one at a time, by the plain search.
        std::vector<std::string> stepped;
        std::ptrdiff_t position = 0;
        for (std::string s = sample.GetNextSentence(position); !s.empty(); s = sample.GetNextSentence(position))
            stepped.push_back(s);
        const std::vector<std::string> all = sample.m_sentences.Strings();
        ASSERT_LE(stepped.size(), all.size());
        ASSERT_TRUE(std::equal(stepped.begin(), stepped.end(), all.begin())) << "round " << round;
    }
}

TEST(FastScans, PiecesFindTheSameCutsAsOneSearch)
{
    // Pieces end anywhere: inside runs of marks, between a mark and its
    // letter, on the last byte.
    std::mt19937 rng(99);
    auto same = [](const std::vector<SentenceCut>& a, const std::vector<SentenceCut>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.mark == y.mark && x.end == y.end && x.next == y.next;
               });
    };
    for (int round = 0; round < 1000; ++round) {
        const std::string text = RandomText(rng, rng() % 90);
        const std::vector<SentenceCut> one = FindSentenceCuts(text, 1);
        for (unsigned pieces = 2; pieces <= 9; ++pieces)
            ASSERT_TRUE(same(FindSentenceCuts(text, pieces), one)) << "round " << round << " pieces " << pieces;
    }
}

TEST(FastScans, LargeTextSplitsAsTheByteByByteRule)
{
    // Large enough to be searched and copied on several threads.
    std::mt19937 rng(5);
    std::string text;
    while (text.size() < (std::size_t{9} << 20)) {
        text += RandomText(rng, 40 + rng() % 200);
        text += rng() % 2 ? ". The" : "! and";
    }
    TextSample sample;
    sample.m_text = text;
    sample.SplitIntoSentences();
    const std::vector<std::string> expected = ReferenceSplit(text);
    ASSERT_EQ(sample.m_sentences.size(), expected.size());
    EXPECT_TRUE(sample.m_sentences == expected);
    // Every sentence is a piece of the text, not a copy of it.
    EXPECT_EQ(sample.m_sentences[0].data(), sample.m_text.data());
}

TEST(FastScans, SplitFindsAMarkAtEveryOffsetOfAWord)
{
    // A mark at offset k in a run of high bytes and mark neighbours, then an
    // upper-case word: the sentence must end exactly at the mark.
    for (const std::string& filler :
         std::vector<std::string>{"\u00ae", "\u00ff", "-", "/", " ", std::string(1, '\0'), "\u0436"}) {
        for (std::size_t k = 0; k < 24; ++k) {
            for (const std::string& mark : std::vector<std::string>{".", "?", "!", "\u3002", "\u0964"}) {
                std::string fill;
                for (std::size_t i = 0; i < k; ++i)
                    fill += filler;
                const std::string text = "Go" + fill + mark + " Next words here.";
                TextSample sample;
                sample.m_text = text;
                sample.SplitIntoSentences();
                ASSERT_EQ(sample.m_sentences.Strings(), ReferenceSplit(text)) << "offset " << k << " filler " << filler;
                ASSERT_EQ(sample.m_sentences[0], "Go" + fill + mark);
            }
        }
    }
}

// Every sentence terminal of Unicode that the split counts is found by the
// search for marks, after a block of ASCII, of Cyrillic or of Chinese and at
// every offset of the block.
TEST(FastScans, TheSearchForMarksFindsEveryTerminal)
{
    UErrorCode error = U_ZERO_ERROR;
    icu::UnicodeSet terminals;
    terminals.applyIntPropertyValue(UCHAR_S_TERM, 1, error);
    ASSERT_TRUE(U_SUCCESS(error));
    std::size_t found = 0;
    for (std::int32_t r = 0; r < terminals.getRangeCount(); ++r) {
        for (UChar32 c = terminals.getRangeStart(r); c <= terminals.getRangeEnd(r); ++c) {
            const auto cp = static_cast<char32_t>(c);
            if (!(CharClass::Of(cp) & (CharClass::kStop | CharClass::kOtherStop)))
                continue;
            std::string mark;
            Utf8::Append(mark, cp);
            for (const char* filler : {"ab", "\u0436\u0438", "\u4f60"}) {
                for (std::size_t k = 0; k < 18; ++k) {
                    std::string text;
                    while (text.size() < k)
                        text += filler;
                    const std::size_t at = text.size();
                    text += mark + "xyz xyz xyz xyz xyz xyz";
                    ASSERT_EQ(FindSentenceMark(text.data(), 0, text.size()), at) << "U+" << std::hex << c;
                }
            }
            ++found;
        }
    }
    EXPECT_GT(found, 100u);
}

TEST(FastScans, ValidUtf8IsTakenAsItIs)
{
    const char32_t characters[] = {'a',  'Z',    ' ',    '.',    '\n',   0x7F,   0xA0,   0xE9,
                                   0xFF, 0x20AC, 0x2019, 0x0152, 0x0178, 0x0100, 0x4E2D, 0x1F600};
    std::mt19937 rng(31);
    for (int round = 0; round < 2000; ++round) {
        std::string utf8;
        const std::size_t count = rng() % 40;
        for (std::size_t i = 0; i < count; ++i) {
            // Mostly ASCII, in runs that end at every offset of a word.
            const char32_t cp =
                rng() % 3 ? static_cast<char32_t>('a' + rng() % 26) : characters[rng() % std::size(characters)];
            Utf8::Append(utf8, cp);
        }
        std::size_t replaced = 99;
        ASSERT_EQ(Unicode::DecodeTextFile(utf8, &replaced), utf8) << "round " << round;
        ASSERT_EQ(replaced, 0u);
    }
}

TEST(FastScans, BadBytesInUtf8AreReplacedAndATextWithoutUtf8IsWindows1252)
{
    // One bad byte anywhere, in front of, inside or after long ASCII runs.
    const std::string bad[] = {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF"};
    for (std::size_t at = 0; at <= 20; ++at) {
        for (const std::string& b : bad) {
            // Valid UTF-8 elsewhere: a damaged UTF-8 file.
            std::string bytes = "plain ascii text, twenty+ bytes";
            bytes.insert(at, b);
            bytes += "caf\xC3\xA9";
            std::size_t replaced = 0;
            const std::string text = Unicode::DecodeTextFile(bytes, &replaced);
            ASSERT_GE(replaced, 1u) << "at " << at;
            std::string copy = text;
            ASSERT_EQ(Utf8::MakeValid(copy), 0u);
            ASSERT_NE(text.find("caf\xC3\xA9"), std::string::npos);
            ASSERT_NE(text.find("\xEF\xBF\xBD"), std::string::npos);
        }
    }
    std::size_t replaced = 9;
    EXPECT_EQ(Unicode::DecodeTextFile("caf\xE9 \x80", &replaced), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(replaced, 0u);
}
