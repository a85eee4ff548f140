// The word-at-a-time scans in front of the extraction: the sentence split looks
// for marks eight bytes at a time and the text decoder copies ASCII runs eight
// bytes at a time. Both are compared with plain byte-by-byte versions on
// generated input, with the interesting bytes at every offset of a word.
#include "core/CodePage.h"
#include "core/SentenceCut.h"
#include "core/TextSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

bool IsMark(char c) { return c == '.' || c == '?' || c == '!'; }
bool IsAsciiLetterOrUnderscore(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// The split's rule one byte at a time: a mark ends a sentence when the first
// ASCII letter or underscore after it is an upper-case letter; when that
// letter is the text's last byte, no further sentence is cut. A sentence has
// at least one byte before its mark.
std::vector<std::string> ReferenceSplit(const std::string& text)
{
    std::vector<std::string> sentences;
    const std::size_t n = text.size();
    std::size_t start = 0;
    for (;;) {
        bool found = false;
        bool stop = false;
        for (std::size_t i = start; i < n && !found && !stop; ++i) {
            if (!IsMark(text[i]))
                continue;
            std::size_t letter = i;
            while (letter < n && !IsAsciiLetterOrUnderscore(text[letter]))
                ++letter;
            if (letter + 1 == n) {
                stop = true;
            } else if (letter < n && text[letter] >= 'A' && text[letter] <= 'Z') {
                if (i == start) { // a text that starts with a sentence end
                    stop = true;
                    break;
                }
                sentences.push_back(text.substr(start, i - start + 1));
                start = letter;
                found = true;
            } else if (letter == n) {
                stop = true;
            }
        }
        if (!found)
            break;
    }
    for (std::size_t i = start; i < n; ++i) {
        if (CodePage::IsLetter(text[i])) {
            sentences.push_back(text.substr(start));
            break;
        }
    }
    sentences.emplace_back();
    return sentences;
}

std::string RandomText(std::mt19937& rng, std::size_t length)
{
    // Bytes next to each other in the scan's comparisons: marks, their
    // neighbours in ASCII (',' '-' '/' '>' '@' ' '), and high bytes.
    static const char alphabet[] = {'.', '?', '!', 'A', 'Z', 'a', 'z', '_', ' ', '1', ',', '-', '/', '>', '@',
                                    '\n', '\xE9', '\xC9', '\x80', '\xAE', '\xBF', '\xFF', '\x1A', '\0'};
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(alphabet[rng() % sizeof alphabet]);
    return text;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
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
        ASSERT_EQ(sample.m_sentences, ReferenceSplit(text)) << "round " << round;
        // The sentences one at a time, as the context page walks them.
        std::vector<std::string> stepped;
        std::ptrdiff_t position = 0;
        for (std::string s = sample.GetNextSentence(position); !s.empty(); s = sample.GetNextSentence(position))
            stepped.push_back(s);
        ASSERT_LE(stepped.size(), sample.m_sentences.size());
        ASSERT_TRUE(std::equal(stepped.begin(), stepped.end(), sample.m_sentences.begin())) << "round " << round;
    }
}

TEST(FastScans, PiecesFindTheSameCutsAsOneSearch)
{
    // Pieces end anywhere: inside runs of marks, between a mark and its
    // letter, on the last byte.
    std::mt19937 rng(99);
    auto same = [](const std::vector<SentenceCut>& a, const std::vector<SentenceCut>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.end == y.end && x.next == y.next;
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
}

TEST(FastScans, SplitFindsAMarkAtEveryOffsetOfAWord)
{
    // A mark at offset k in a run of high bytes and mark neighbours, then an
    // upper-case word: the sentence must end exactly at the mark.
    for (char filler : {'\xAE', '\xFF', '-', '/', ' ', '\0'}) {
        for (std::size_t k = 0; k < 24; ++k) {
            for (char mark : {'.', '?', '!'}) {
                std::string text = "Go" + std::string(k, filler) + mark + " Next words here.";
                TextSample sample;
                sample.m_text = text;
                sample.SplitIntoSentences();
                ASSERT_EQ(sample.m_sentences, ReferenceSplit(text)) << "offset " << k << " filler " << int(filler);
                ASSERT_EQ(sample.m_sentences.front(), "Go" + std::string(k, filler) + mark);
            }
        }
    }
}

TEST(FastScans, DecodeOfValidUtf8MatchesTheCharacters)
{
    // Code points with a byte in the code page, and some without (replaced).
    const char32_t characters[] = {'a', 'Z', ' ', '.', '\n', 0x7F, 0xA0, 0xE9, 0xFF, 0x20AC, 0x2019, 0x0152,
                                   0x0178, 0x0100, 0x4E2D, 0x1F600};
    std::mt19937 rng(31);
    for (int round = 0; round < 2000; ++round) {
        std::string utf8;
        std::string expected;
        std::size_t replaced = 0;
        const std::size_t count = rng() % 40;
        for (std::size_t i = 0; i < count; ++i) {
            // Mostly ASCII, in runs that end at every offset of a word.
            const char32_t cp = rng() % 3 ? static_cast<char32_t>('a' + rng() % 26)
                                          : characters[rng() % std::size(characters)];
            AppendUtf8(utf8, cp);
            const CodePage::Converted one = CodePage::FromUtf16(std::u16string(1, static_cast<char16_t>(cp)));
            if (cp > 0xFFFF || one.replaced) {
                expected.push_back(CodePage::kReplacement);
                ++replaced;
            } else {
                expected += one.text;
            }
        }
        const CodePage::Converted decoded = CodePage::DecodeTextFile(utf8);
        ASSERT_EQ(decoded.text, expected) << "round " << round;
        ASSERT_EQ(decoded.replaced, replaced) << "round " << round;
        ASSERT_TRUE(CodePage::IsValidUtf8(utf8));
    }
}

TEST(FastScans, DecodeTakesInvalidUtf8AsItIs)
{
    // One bad byte anywhere, in front of, inside or after long ASCII runs:
    // the whole file is read as the code page, byte for byte.
    const std::string bad[] = {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF"};
    for (std::size_t at = 0; at <= 20; ++at) {
        for (const std::string& b : bad) {
            std::string bytes = "plain ascii text, twenty+ bytes";
            bytes.insert(at, b);
            bytes += "caf\xC3\xA9"; // valid UTF-8 elsewhere changes nothing
            const CodePage::Converted decoded = CodePage::DecodeTextFile(bytes);
            ASSERT_EQ(decoded.text, bytes) << "at " << at;
            ASSERT_EQ(decoded.replaced, 0u);
            ASSERT_FALSE(CodePage::IsValidUtf8(bytes));
        }
    }
}
