// The Windows-1252 code page the program keeps its text in: which bytes are
// letters, their case, and the conversions at the program's edges.
#include "core/CodePage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The letters of Windows-1252 and their case partners, written out from the
// code page chart rather than derived, so that the tables are checked against
// something independent.
const std::vector<std::pair<int, int>>& CasePairs()
{
    // The lambda fills the vector and is called at once, so the static can be const and is built
    // only on the first call. Each pair is the capital followed by the small letter.
    static const std::vector<std::pair<int, int>> pairs = [] {
        std::vector<std::pair<int, int>> p;
        // In ASCII the small letter lies 0x20 above its capital: 'A' is 0x41 and 'a' is 0x61.
        for (int c = 'A'; c <= 'Z'; ++c)
            p.emplace_back(c, c + 0x20);
        // These four do not follow the 0x20 rule: the first three lie 0x10 apart, and 0x9F and
        // 0xFF lie 0x60 apart.
        p.emplace_back(0x8A, 0x9A); // Š š
        p.emplace_back(0x8C, 0x9C); // Œ œ
        p.emplace_back(0x8E, 0x9E); // Ž ž
        p.emplace_back(0x9F, 0xFF); // Ÿ ÿ
        // The distance is 0x20 again, as from 0xC9 (É) to 0xE9 (é). The loop ends at 0xDE because
        // 0xDF is ß, which has no capital on this page, and 0xFF already belongs to 0x9F.
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7) // × and ÷ are signs
                p.emplace_back(c, c + 0x20);
        return p;
    }();
    return pairs;
}

// These count as letters but stand in no pair, so the case test expects both conversions to leave
// them unchanged.
const std::set<int> kLettersWithoutPartner = {0x83 /* ƒ */, 0xAA /* ª */, 0xB5 /* µ */, 0xBA /* º */,
                                              0xDF /* ß */};

std::set<int> Letters()
{
    std::set<int> letters = kLettersWithoutPartner;
    for (const auto& [upper, lower] : CasePairs()) {
        letters.insert(upper);
        letters.insert(lower);
    }
    return letters;
}

// Uses the constructor with a count, so that byte 0 also gives a string of length one; read as a C
// string it would be empty.
std::string Byte(int c) { return std::string(1, static_cast<char>(c)); }

} // namespace

TEST(CodePage, LettersAreExactlyTheCodePagesLetters)
{
    const std::set<int> letters = Letters();
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(CodePage::IsLetter(static_cast<unsigned char>(c)), letters.count(c) == 1);
        // The char overload needs a check of its own: where char is signed, bytes from 0x80 up are
        // negative, so 0xE9 arrives as -23 and must still be recognised.
        EXPECT_EQ(CodePage::IsLetter(static_cast<char>(c)), letters.count(c) == 1);
    }
    // A few that are easy to get wrong.
    for (int notLetter : {0x1A, 0x80 /* € */, 0x92 /* ’ */, 0x93, 0x94, 0x96 /* – */, 0x97 /* — */, 0xA0,
                          0xD7 /* × */, 0xF7 /* ÷ */, 0xB2 /* ² */, 0xBD /* ½ */, int{'0'}, int{'_'}, int{'\''}})
        EXPECT_FALSE(CodePage::IsLetter(static_cast<unsigned char>(notLetter))) << notLetter;
}

TEST(CodePage, CaseMapsEveryLetterToItsPartnerAndNothingElse)
{
    // Both tables start with each byte mapped to itself, and only the pairs overwrite entries:
    // lower[0xC9] becomes 0xE9 and upper[0xE9] becomes 0xC9. Digits, signs and letters without a
    // partner are thus expected to come back unchanged.
    std::vector<int> lower(256), upper(256);
    for (int c = 0; c < 256; ++c)
        lower[c] = upper[c] = c;
    for (const auto& [u, l] : CasePairs()) {
        lower[u] = l;
        upper[l] = u;
    }
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(CodePage::ToLower(static_cast<unsigned char>(c)), lower[c]);
        EXPECT_EQ(CodePage::ToUpper(static_cast<unsigned char>(c)), upper[c]);
        // This overload returns a char, which may be negative, so it is cast before it is compared
        // with a table value from 0 to 255.
        EXPECT_EQ(static_cast<unsigned char>(CodePage::ToLower(static_cast<char>(c))), lower[c]);
    }
    // The literals are split because a hex escape takes in every hex digit that follows it, and A,
    // B and C are such digits.
    EXPECT_EQ(CodePage::ToLowerCase("\xC9T\xC9 \x8A" "ABC\x9F"), "\xE9t\xE9 \x9A" "abc\xFF");
}

// A text and what the two functions should make of it. IsLowerCase asks only that there is no
// capital, so it is true for an empty text and for one without letters. Capitalize changes the
// first character and leaves the rest: "tHE" becomes "THE", not "The".
struct CaseRuleCase {
    std::string text;
    bool lowerCase;
    std::string capitalized;
};

class CodePageCaseRules : public testing::TestWithParam<CaseRuleCase> {};

TEST_P(CodePageCaseRules, IsLowerCaseAndCapitalize)
{
    const CaseRuleCase& c = GetParam();
    EXPECT_EQ(IsLowerCase(c.text), c.lowerCase);
    EXPECT_EQ(Capitalize(c.text), c.capitalized);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CodePageCaseRules,
    testing::Values(CaseRuleCase{"the", true, "The"}, CaseRuleCase{"The", false, "The"},
                    CaseRuleCase{"tHE", false, "THE"}, CaseRuleCase{"", true, ""},
                    CaseRuleCase{"123 !", true, "123 !"},           // no letters at all
                    CaseRuleCase{"\xE9t\xE9", true, "\xC9t\xE9"},    // été -> Été
                    CaseRuleCase{"\xC9t\xE9", false, "\xC9t\xE9"},   // Été
                    CaseRuleCase{"\xFF" "es", true, "\x9F" "es"},     // ÿ -> Ÿ
                    CaseRuleCase{"\x9A" "koda", true, "\x8A" "koda"}, // š -> Š
                    CaseRuleCase{"\x9C" "uvre", true, "\x8C" "uvre"}, // œ -> Œ
                    CaseRuleCase{"\xDF" "e", true, "\xDF" "e"},       // ß has no capital here
                    CaseRuleCase{"\xB5m", true, "\xB5m"},            // µ neither
                    CaseRuleCase{"stra\xDF" "e", true, "Stra\xDF" "e"}));

// ---------------------------------------------------------------- UTF-8

struct Utf8Case {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its list.
    const char* name;
    std::string utf8;
    std::string text;
    // How many times the replacement byte 0x1A was put in: once for a valid character that the
    // page lacks, but once per byte where the UTF-8 is malformed.
    std::size_t replaced;
};

class CodePageFromUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(CodePageFromUtf8, ConvertsAndCountsReplacements)
{
    const Utf8Case& c = GetParam();
    const CodePage::Converted converted = CodePage::FromUtf8(c.utf8);
    EXPECT_EQ(converted.text, c.text);
    EXPECT_EQ(converted.replaced, c.replaced);
}

// The four bytes F0 9F 98 80 are one valid character and give one 0x1A. E2 82 before "x" is a
// sequence cut short, so it gives two, and the "x" is kept. The overlong C0 AF and the encoded
// surrogate ED A0 80 are malformed as well and give two and three.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageFromUtf8,
    testing::Values(
        Utf8Case{"Ascii", "plain text\r\n", "plain text\r\n", 0}, Utf8Case{"Empty", "", "", 0},
        Utf8Case{"Latin1", "\xC3\xA9t\xC3\xA9 \xC3\x89T\xC3\x89", "\xE9t\xE9 \xC9T\xC9", 0},
        Utf8Case{"NoBreakSpace", "a\xC2\xA0" "b", "a\xA0" "b", 0},
        Utf8Case{"UpperHalfOfWindows1252", "\xE2\x82\xAC\xC5\xB8\xC6\x92\xE2\x80\x99\xE2\x80\x94",
                 "\x80\x9F\x83\x92\x97", 0}, // € Ÿ ƒ ’ —
        Utf8Case{"OutsideTheCodePage", "a\xE6\xBC\xA2" "b", "a\x1A" "b", 1},
        Utf8Case{"FourByteCharacter", "\xF0\x9F\x98\x80!", "\x1A!", 1},
        Utf8Case{"UndefinedInWindows1252", "\xC2\x81\xC2\x8D", "\x1A\x1A", 2}, // U+0081, U+008D
        Utf8Case{"C1ControlWithAWindowsGlyph", "\xC2\x80", "\x1A", 1},         // U+0080 is not the euro
        Utf8Case{"StrayContinuation", "a\x80" "b", "a\x1A" "b", 1},
        Utf8Case{"InvalidLeadByte", "\xFF\xFE", "\x1A\x1A", 2},
        Utf8Case{"CutOffAtTheEnd", "ab\xC3", "ab\x1A", 1},
        Utf8Case{"CutOffBeforeAscii", "\xE2\x82" "x", "\x1A\x1A" "x", 2},
        Utf8Case{"Overlong", "\xC0\xAF", "\x1A\x1A", 2},
        Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", "\x1A\x1A\x1A", 3}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(CodePage, EveryDefinedByteSurvivesTheTripThroughUtf8)
{
    // Windows-1252 assigns no character to these five bytes, so they have no Unicode form to come
    // back from. The replacement byte is skipped below for a like reason: ToUtf8 writes it as
    // U+FFFD, which is not on the page.
    const std::set<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int c = 0; c < 256; ++c) {
        if (undefined.count(c) || c == static_cast<unsigned char>(CodePage::kReplacement))
            continue;
        SCOPED_TRACE(c);
        const std::string utf8 = CodePage::ToUtf8(Byte(c));
        const CodePage::Converted back = CodePage::FromUtf8(utf8);
        EXPECT_EQ(back.text, Byte(c));
        EXPECT_EQ(back.replaced, 0u);
        EXPECT_TRUE(CodePage::IsValidUtf8(utf8));
    }
}

TEST(CodePage, ToUtf8WritesTheUnicodeCharacters)
{
    EXPECT_EQ(CodePage::ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(CodePage::ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(CodePage::ToUtf8("\x9F"), "\xC5\xB8");
    // What could not be represented shows as the replacement character.
    EXPECT_EQ(CodePage::ToUtf8("a\x1A" "b"), "a\xEF\xBF\xBD" "b");
    // An undefined byte is written the same way as the replacement byte, so the two cannot be told
    // apart afterwards.
    EXPECT_EQ(CodePage::ToUtf8("\x81"), "\xEF\xBF\xBD");
}

// ---------------------------------------------------------------- UTF-16

struct Utf16Case {
    const char* name;
    std::u16string utf16;
    std::string text;
    std::size_t replaced;
};

class CodePageFromUtf16 : public testing::TestWithParam<Utf16Case> {};

TEST_P(CodePageFromUtf16, ConvertsAndCountsReplacements)
{
    const Utf16Case& c = GetParam();
    const CodePage::Converted converted = CodePage::FromUtf16(c.utf16);
    EXPECT_EQ(converted.text, c.text);
    EXPECT_EQ(converted.replaced, c.replaced);
    // The variant without a count must give the same text, replacements included.
    EXPECT_EQ(CodePage::FromUtf16Text(c.utf16), c.text);
}

// A high surrogate followed by a low one is a single character, so D83D DE00 gives one 0x1A. A
// surrogate without its partner is replaced alone and the character after it is kept; in the wrong
// order neither has a partner, which makes two.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageFromUtf16,
    testing::Values(Utf16Case{"InTheCodePage", u"\u00E9t\u00E9 \u20AC\u0178", "\xE9t\xE9 \x80\x9F", 0},
                    Utf16Case{"OutsideTheCodePage", u"a\u03A9b", "a\x1A" "b", 1},
                    Utf16Case{"PairIsOneCharacter", u"\xD83D\xDE00x", "\x1Ax", 1},
                    Utf16Case{"UnpairedHigh", u"a\xD800" "b", "a\x1A" "b", 1},
                    Utf16Case{"UnpairedLow", u"a\xDC00" "b", "a\x1A" "b", 1},
                    Utf16Case{"HighAtTheEnd", u"ab\xD83D", "ab\x1A", 1},
                    Utf16Case{"PairInWrongOrder", u"\xDE00\xD83D", "\x1A\x1A", 2}),
    [](const testing::TestParamInfo<Utf16Case>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- text files

struct TextFileCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class CodePageTextFile : public testing::TestWithParam<TextFileCase> {};

TEST_P(CodePageTextFile, DecodesUtf8OrTakesTheBytesAsTheyAre)
{
    const TextFileCase& c = GetParam();
    const CodePage::Converted converted = CodePage::DecodeTextFile(c.bytes);
    EXPECT_EQ(converted.text, c.text);
    // Zero in both cases: bytes taken over unchanged do not count as replaced.
    EXPECT_EQ(converted.replaced, 0u);
}

// The choice is made for the whole file. In "caf\xE9 " the E9 would have to start a longer
// sequence, but a space follows, so the text is not UTF-8 and the later 0x80 also stays as it is.
// A byte order mark is dropped, so a file with nothing else gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Files, CodePageTextFile,
    testing::Values(TextFileCase{"Empty", "", ""}, TextFileCase{"Ascii", "Hello.\n", "Hello.\n"},
                    TextFileCase{"Utf8", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},
                    TextFileCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF" "caf\xC3\xA9", "caf\xE9"},
                    TextFileCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", ""},
                    // Not UTF-8: already the program's code page.
                    TextFileCase{"Windows1252", "caf\xE9 \x80 na\xEFve", "caf\xE9 \x80 na\xEFve"},
                    TextFileCase{"Windows1252EndingMidSequence", "r\xE9sum\xE9", "r\xE9sum\xE9"}),
    [](const testing::TestParamInfo<TextFileCase>& info) { return std::string(info.param.name); });
