// Where words begin and end, per language and script: one table of cases.
#include "core/WordScanner.h"

#include "archive/Utf8.h"
#include "core/CharClass.h"
#include "tests/support/IcuLower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

struct BoundaryCase {
    const char* name;
    const char* language; // ISO 639-1, "" for none
    std::string text;
    Words words;
};

class WordBoundaries : public testing::TestWithParam<BoundaryCase> {};

TEST_P(WordBoundaries, AreWhereAReaderPutsThem)
{
    WordScanner scanner(GetParam().language);
    EXPECT_EQ(scanner.Words(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordBoundaries,
    testing::Values(
        // Anything that is no letter ends a word.
        BoundaryCase{"Tab", "", "Hola\tmundo", {"Hola", "mundo"}}, BoundaryCase{"Comma", "", "x,y", {"x", "y"}},
        BoundaryCase{"EmDash", "es", "palabra\u2014otra", {"palabra", "otra"}},
        BoundaryCase{"Slash", "", "a/b", {"a", "b"}}, BoundaryCase{"Digits", "", "abc123def 1990", {"abc", "def"}},
        BoundaryCase{"Underscore", "", "snake_case", {"snake", "case"}},
        BoundaryCase{"Url", "", "https://example.com/some-page", {"https", "example", "com", "some-page"}},
        BoundaryCase{
            "NoBreakAndUnicodeSpaces", "", "a\u00a0b\u2003c\u2028d\u2029e\u3000f", {"a", "b", "c", "d", "e", "f"}},
        // A hyphen or an apostrophe with a letter on both sides stays.
        BoundaryCase{"Hyphen", "en", "well-known sister-in-law", {"well-known", "sister-in-law"}},
        BoundaryCase{
            "UnicodeHyphens", "fr", "porte\u2010monnaie non\u2011stop", {"porte\u2010monnaie", "non\u2011stop"}},
        BoundaryCase{"HyphenAtTheEdges", "", "-pre post- a--b", {"pre", "post", "a", "b"}},
        BoundaryCase{"Apostrophe", "en", "don't o'clock", {"don't", "o'clock"}},
        BoundaryCase{"TypographicApostrophe", "en", "don\u2019t", {"don't"}},
        BoundaryCase{"QuotesAroundAWord", "en", "'quoted' \u2018single\u2019", {"quoted", "single"}},
        BoundaryCase{"FrenchWithoutElision", "fr", "aujourd'hui", {"aujourd'hui"}},
        // The elided forms of French, Italian and Catalan are words of their own.
        BoundaryCase{"ItalianArticle", "it", "l'uomo", {"l'", "uomo"}},
        BoundaryCase{"ItalianPreposition", "it", "dell'universo", {"dell'", "universo"}},
        BoundaryCase{"ItalianCapital", "it", "L'Italia", {"L'", "Italia"}},
        BoundaryCase{"ItalianQuell", "it", "quell'anno", {"quell'", "anno"}},
        BoundaryCase{"FrenchQue", "fr", "qu'il jusqu'ici", {"qu'", "il", "jusqu'", "ici"}},
        BoundaryCase{"FrenchTypographic", "fr", "l\u2019homme c\u2019est", {"l'", "homme", "c'", "est"}},
        BoundaryCase{"FrenchOnlyAtTheStart", "fr", "l'aujourd'hui", {"l'", "aujourd'hui"}},
        BoundaryCase{"CatalanArticle", "ca", "l'home d'aigua", {"l'", "home", "d'", "aigua"}},
        BoundaryCase{"ElisionNeedsTheLanguage", "en", "l'uomo", {"l'uomo"}},
        BoundaryCase{"NoElisionBeforeNonLetter", "it", "l' uomo", {"l", "uomo"}},
        // Letters of every script, with their combining marks.
        BoundaryCase{"Polish",
                     "pl",
                     "Przyja\u017a\u0144 \u0142\u0105cz\u0105ca",
                     {"Przyja\u017a\u0144", "\u0142\u0105cz\u0105ca"}},
        BoundaryCase{
            "Cyrillic", "ru", "\u043c\u0438\u0440, \u0434\u043e\u043c!", {"\u043c\u0438\u0440", "\u0434\u043e\u043c"}},
        BoundaryCase{"Greek", "el", "\u03c6\u03b9\u03bb\u03af\u03b1;", {"\u03c6\u03b9\u03bb\u03af\u03b1"}},
        BoundaryCase{"CombiningMarks", "", "e\u0301te\u0301 x\u0323\u0302y", {"e\u0301te\u0301", "x\u0323\u0302y"}},
        BoundaryCase{"MarkWithoutLetter", "", "\u0301\u0301 a", {"a"}},
        BoundaryCase{"Arabic",
                     "ar",
                     "\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645",
                     {"\u0645\u0631\u062d\u0628\u0627", "\u0628\u0643\u0645"}},
        BoundaryCase{
            "Devanagari", "hi", "\u0928\u092e\u0938\u094d\u0924\u0947", {"\u0928\u092e\u0938\u094d\u0924\u0947"}},
        BoundaryCase{"PersianNonJoiner",
                     "fa",
                     "\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645",
                     {"\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645"}},
        BoundaryCase{"JoinerAtTheEnd", "", "ab\u200d cd", {"ab", "cd"}},
        BoundaryCase{"ModifierLetter", "", "a\u02c6b", {"a\u02c6b"}},
        // Scripts written without spaces, cut by ICU's dictionaries.
        BoundaryCase{"Chinese", "zh", "\u6211\u7231\u5317\u4eac\u3002", {"\u6211", "\u7231", "\u5317\u4eac"}},
        BoundaryCase{"Japanese",
                     "ja",
                     "\u79c1\u306f\u5b66\u751f\u3067\u3059",
                     {"\u79c1", "\u306f", "\u5b66\u751f", "\u3067\u3059"}},
        BoundaryCase{"Thai",
                     "th",
                     "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a",
                     {"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35", "\u0e04\u0e23\u0e31\u0e1a"}},
        BoundaryCase{"LatinInsideChinese", "zh", "\u7528Linux\u7cfb\u7edf", {"\u7528", "Linux", "\u7cfb\u7edf"}},
        BoundaryCase{"Empty", "", "", {}}, BoundaryCase{"NoLetters", "", "12 -- ... \u2014 \U0001F600", {}}),
    [](const testing::TestParamInfo<BoundaryCase>& info) { return std::string(info.param.name); });

TEST(WordScanner, SaysWhereEachWordStands)
{
    WordScanner scanner("it");
    const std::string text = "Sai, l\u2019uomo";
    scanner.Reset(text);
    std::string_view word;
    ASSERT_TRUE(scanner.Next(word));
    EXPECT_EQ(word, "Sai");
    EXPECT_EQ(scanner.LastBegin(), 0u);
    EXPECT_EQ(scanner.LastEnd(), 3u);
    ASSERT_TRUE(scanner.Next(word));
    EXPECT_EQ(word, "l'");
    EXPECT_EQ(text.substr(scanner.LastBegin(), scanner.LastEnd() - scanner.LastBegin()), "l\u2019");
    ASSERT_TRUE(scanner.Next(word));
    EXPECT_EQ(word, "uomo");
    EXPECT_FALSE(scanner.Next(word));
}

// The scanner tells which words are in lower case, for the counting to take
// them as they are: it must never say so of another word, and should of
// every such word of the spaced scripts.
TEST(WordScanner, TellsWhichWordsAreInLowerCase)
{
    struct Case {
        std::string text;
        std::vector<bool> lower; // per word
    };
    std::vector<Case> cases = {
        {"hello World", {true, false}},
        {"well-known Sister-in-law o'neil O'Neil", {true, false, true, false}},
        {"na\u00efve caf\u00e9 x Z", {true, true, true, false}},
        {"iPhone mcDONALD r\u00e9sum\u00e9 R\u00e9sum\u00e9 \u00c9t\u00e9 \u00e9T\u00c9",
         {false, false, true, false, false, false}},
        {"\u043f\u0440\u0438\u0432\u0435\u0442 \u041c\u0438\u0440 \u043c\u0418\u0440", {true, false, false}},
        {"\u03c3\u03bf\u03c6\u03cc\u03c2 \u03a3\u03bf\u03c6\u03cc\u03c2 \u03bf\u03a3", {true, false, false}},
        {"don\u2019t Don\u2019t \u0130stanbul i\u0307 \u01c5a \u1e9e", {true, false, false, true, false, false}},
        {"\u0928\u092e\u0938\u094d\u0924\u0947 \u05e9\u05dc\u05d5\u05dd \u10d0\u10d1 \u1c90\u10d1", {true, true, true, false}},
        {"\U00010428\U00010429", {false}}, // beyond the table: left to the counting's own check
        {"abc", {true}},
        {"Abc.", {false}},
    };
    // A capital at every place of words longer than a block, and at the end
    // of a text.
    for (std::size_t length : {7u, 8u, 9u, 15u, 16u, 17u, 25u}) {
        for (std::size_t at = 0; at <= length; ++at) {
            std::string word(length, 'q');
            if (at < length)
                word[at] = 'Q';
            cases.push_back({word, {at == length}});
            cases.push_back({word + " tail", {at == length, true}});
        }
    }
    for (const Case& c : cases) {
        WordScanner scanner;
        scanner.Reset(c.text);
        std::string_view word;
        std::vector<bool> lower;
        while (scanner.Next(word))
            lower.push_back(scanner.LastIsLowerCase());
        EXPECT_EQ(lower, c.lower) << c.text;
    }
    // Elided forms, words whose apostrophe was made U+0027, the dictionary's
    // words and every character of the Basic Multilingual Plane inside a word
    // may be either; a yes must be right all the same.
    for (const char* language : {"fr", "it", "zh"}) {
        WordScanner scanner(language);
        scanner.Reset("l'homme L'Homme dell'arte don\u2019t \u7528Linux\u7cfb\u7edf linux \u3067\u30fc\u30bf "
                      "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22");
        std::string_view word;
        while (scanner.Next(word)) {
            if (scanner.LastIsLowerCase()) {
                EXPECT_EQ(IcuLower(word), word) << word;
            }
        }
    }
    WordScanner scanner;
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        std::string text = "a";
        Utf8::Append(text, cp);
        text += "b ";
        Utf8::Append(text, cp);
        scanner.Reset(text);
        std::string_view word;
        while (scanner.Next(word)) {
            if (scanner.LastIsLowerCase()) {
                ASSERT_EQ(IcuLower(word), word) << "U+" << std::hex << static_cast<unsigned>(cp);
            }
        }
    }
}

// Cyrillic words are read four letters at a time: each character of the
// Cyrillic block (letters, the thousands sign, the combining marks) at every
// place of words shorter and longer than a block must end the word or not as
// a reader ends it, and the word be called lower case exactly as ICU lowers it.
TEST(WordScanner, ReadsCyrillicWordsFourLettersAtATime)
{
    WordScanner scanner;
    for (char32_t cp = 0x3F0; cp < 0x500; ++cp) {
        std::string odd;
        Utf8::Append(odd, cp);
        for (std::size_t length : {1u, 3u, 4u, 5u, 8u, 9u}) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string word;
                for (std::size_t k = 0; k < length; ++k)
                    word += k == at ? odd : (k % 3 == 0 ? "\u0436" : "\u043e");
                for (const std::string& tail : {std::string(" y"), std::string("-\u0430\u0431\u0432 z"), std::string()}) {
                    const std::string text = word + tail;
                    scanner.Reset(text);
                    std::string_view found;
                    // A symbol (the thousands sign, the Greek ones) ends the
                    // word; a mark belongs to the letter before it, so one
                    // at the start belongs to none.
                    const std::uint16_t flags = CharClass::Of(cp);
                    const bool splits = !(flags & (CharClass::kLetter | CharClass::kMark));
                    if (!scanner.Next(found)) {
                        ASSERT_TRUE(at == 0 && length == 1 && tail.empty() && !(flags & CharClass::kLetter));
                        continue;
                    }
                    if (at == 0 && !(flags & CharClass::kLetter)) {
                        // the word begins after it
                    } else if (!splits) {
                        ASSERT_EQ(found.substr(0, word.size()), word) << std::hex << static_cast<unsigned>(cp) << " at " << at;
                        ASSERT_EQ(found.size(), tail.starts_with("-") ? word.size() + 7 : word.size());
                    } else if (at > 0) {
                        ASSERT_EQ(found, word.substr(0, word.find(odd))) << std::hex << static_cast<unsigned>(cp);
                    }
                    ASSERT_EQ(scanner.LastIsLowerCase(), IcuLower(found) == found)
                        << std::hex << static_cast<unsigned>(cp) << " at " << at << " in " << length;
                }
            }
        }
    }
}

// A megabyte of one letter and its marks, or of marks alone, is one pass.
TEST(WordScanner, LongRunsAreOneWordOrNone)
{
    WordScanner scanner;
    std::string marks;
    for (int i = 0; i < 500'000; ++i)
        marks += "\u0301";
    EXPECT_TRUE(scanner.Words(marks).empty());
    EXPECT_EQ(scanner.Words("a" + marks).size(), 1u);
    EXPECT_EQ(scanner.Words(std::string(1'000'000, 'x')).front().size(), 1'000'000u);
}

} // namespace
