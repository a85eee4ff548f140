// The text operations of the analysis: preparing a text (valid UTF-8 in NFC),
// reading a text file, letter case in every cased script, and the classes of
// characters the split and the word count ask about.
#include "archive/Utf8.h"
#include "core/CharClass.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "tests/support/IcuLower.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

struct PrepareCase {
    const char* name;
    std::string input;
    std::string prepared;
    std::size_t replaced;
};

class UnicodePrepare : public testing::TestWithParam<PrepareCase> {};

TEST_P(UnicodePrepare, GivesValidNfcAndCountsTheBadSequences)
{
    std::string text = GetParam().input;
    EXPECT_EQ(Unicode::PrepareText(text).replaced, GetParam().replaced);
    EXPECT_EQ(text, GetParam().prepared);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnicodePrepare,
    testing::Values(PrepareCase{"Ascii", "plain text", "plain text", 0},
                    PrepareCase{"ComposedStays", "caf\u00e9", "caf\u00e9", 0},
                    // A decomposed accent becomes the composed letter, so both
                    // spellings are one word.
                    PrepareCase{"DecomposedIsComposed", "cafe\u0301", "caf\u00e9", 0},
                    PrepareCase{"HangulJamoCompose", "\u1100\u1161", "\uac00", 0},
                    PrepareCase{"MarksReorderedCanonically", "a\u0323\u0302", "\u1ead", 0},
                    PrepareCase{"LoneContinuationByte", "a\x80z", "a\uFFFDz", 1},
                    PrepareCase{"CutSequence", "a\xE2\x82", "a\uFFFD\uFFFD", 2},
                    PrepareCase{"Overlong", "\xC0\xAF", "\uFFFD\uFFFD", 2},
                    PrepareCase{"Surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", 3}, PrepareCase{"Empty", "", "", 0},
                    // Thirty marks on a letter are left alone; the
                    // thirty-first starts after a grapheme joiner.
                    PrepareCase{"ThirtyMarksStay", "e" + Repeat("\u0301", 30), "\u00e9" + Repeat("\u0301", 29), 0},
                    PrepareCase{"LongRunOfMarksIsCut", "a" + Repeat("\u0308", 31) + "b",
                                "\u00e4" + Repeat("\u0308", 29) + "\u034F\u0308b", 0}),
    [](const testing::TestParamInfo<PrepareCase>& info) { return std::string(info.param.name); });

// Marks of two classes, alternating, must be put in order by the
// normaliser; on one endless run that would cost the square of its length
// (an hour for this one). Cut into runs of thirty, it takes a moment, and
// every mark is still there, in canonical order within its run.
TEST(Unicode, AHostileRunOfMarksIsNormalisedInPieces)
{
    std::string text = "a" + Repeat("\u0301\u0323", 200000) + " word";
    Unicode::PrepareText(text);
    std::size_t joiners = 0, above = 0, below = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        joiners += text.compare(i, 2, "\u034F") == 0;
        above += text.compare(i, 2, "\u0301") == 0;
        below += text.compare(i, 2, "\u0323") == 0;
    }
    EXPECT_EQ(above + below + 1, 400000u); // the dot below is composed into the a
    EXPECT_EQ(joiners, 399999u / 30);
    EXPECT_TRUE(text.ends_with(" word"));
    EXPECT_EQ(text.find("\u0323\u0301\u034F\u0301\u0323"), std::string::npos);
}

TEST(Unicode, ATextFileIsUtf8OrElseWindows1252)
{
    std::size_t replaced = 9;
    EXPECT_EQ(Unicode::DecodeTextFile("\xEF\xBB\xBFplain", &replaced), "plain");
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(Unicode::DecodeTextFile("\xDC"
                                      "ber \x93quoted\x94",
                                      &replaced),
              "\u00dcber \u201cquoted\u201d");
    EXPECT_EQ(replaced, 0u);
    // One Latin-1 byte in a UTF-8 book damages one character, not the book.
    EXPECT_EQ(Unicode::DecodeTextFile("B\u00fcr f\u00e4hrt \xFC"
                                      "ber",
                                      &replaced),
              "B\u00fcr f\u00e4hrt \uFFFDber");
    EXPECT_EQ(replaced, 1u);
}

struct CaseCase {
    const char* name;
    std::string text;
    std::string lower;
    std::string capitalised;
};

class UnicodeCase : public testing::TestWithParam<CaseCase> {};

TEST_P(UnicodeCase, FollowsUnicodesMappings)
{
    const CaseCase& c = GetParam();
    EXPECT_EQ(Unicode::ToLower(c.text), c.lower);
    EXPECT_EQ(Unicode::IsLowerCase(c.text), c.text == c.lower);
    EXPECT_EQ(Unicode::Capitalize(c.text), c.capitalised);
}

INSTANTIATE_TEST_SUITE_P(Scripts, UnicodeCase,
                         testing::Values(CaseCase{"Ascii", "Paris", "paris", "Paris"},
                                         CaseCase{"Latin", "\u00c9T\u00c9", "\u00e9t\u00e9", "\u00c9T\u00c9"},
                                         CaseCase{"Cyrillic", "\u041c\u0438\u0440", "\u043c\u0438\u0440",
                                                  "\u041c\u0438\u0440"},
                                         CaseCase{"GreekFinalSigma", "\u039f\u0394\u039f\u03a3",
                                                  "\u03bf\u03b4\u03bf\u03c2", "\u039f\u0394\u039f\u03a3"},
                                         CaseCase{"Armenian", "\u0562\u0561\u0580\u0565\u0582",
                                                  "\u0562\u0561\u0580\u0565\u0582", "\u0532\u0561\u0580\u0565\u0582"},
                                         CaseCase{"Georgian", "\u10d0\u10d1", "\u10d0\u10d1", "\u10d0\u10d1"},
                                         CaseCase{"TitleCaseDigraph", "\u01c6emper", "\u01c6emper", "\u01c5emper"},
                                         CaseCase{"SharpSHasNoSimpleCapital", "\u00dfa", "\u00dfa", "\u00dfa"},
                                         CaseCase{"DottedCapitalI", "\u0130stanbul", "i\u0307stanbul", "\u0130stanbul"},
                                         CaseCase{"Caseless", "\u4f60\u597d", "\u4f60\u597d", "\u4f60\u597d"},
                                         CaseCase{"Empty", "", "", ""}),
                         [](const testing::TestParamInfo<CaseCase>& info) { return std::string(info.param.name); });

TEST(Unicode, TheCapitalOfAWordMustLowerCaseBackToIt)
{
    EXPECT_EQ(WordDataList::CapitalVariant("paris"), "Paris");
    EXPECT_EQ(WordDataList::CapitalVariant("\u043c\u0438\u0440"), "\u041c\u0438\u0440");
    // ſun capitalises to Sun, which is sun's capital, not ſun's.
    EXPECT_EQ(WordDataList::CapitalVariant("\u017fun"), "\u017fun");
    // ASCII words take a shorter way, which must agree with the long one:
    // the capital of each is what capitalising gives, when it lowers back.
    for (const std::string word : {"a", "x", "o'neil", "well-known", "zzz", "iPhone", "Paris", "mcDonald", "b52"}) {
        const std::string capital = Unicode::Capitalize(word);
        const std::string expected = capital != word && Unicode::ToLower(capital) != word ? word : capital;
        EXPECT_EQ(WordDataList::CapitalVariant(word), expected) << word;
    }
    const std::string longWord(1 << 20, 'a');
    EXPECT_EQ(WordDataList::CapitalVariant(longWord), "A" + longWord.substr(1));
}

struct ClassCase {
    char32_t cp;
    std::uint16_t has;
    std::uint16_t hasNot;
};

TEST(CharClass, ReadsTheUnicodeProperties)
{
    using namespace CharClass;
    const ClassCase cases[] = {
        {'a', kLetter, kUpper | kMark},
        {'A', kLetter | kUpper, kCaseless},
        {0x02C6, kLetter, kUpper},     // ˆ, a modifier letter
        {0x01C5, kLetter | kUpper, 0}, // ǅ, title case
        {0x4F60, kLetter | kCaseless | kDictionary, kUpper},
        {0x0E01, kLetter | kDictionary, 0}, // Thai
        {0x30FC, kLetter | kDictionary, 0}, // ー
        {0x0627, kLetter | kCaseless, kDictionary},
        {0x0301, kMark, kLetter},
        {'-', kHyphen, kLetter},
        {0x2011, kHyphen, 0},
        {0x2019, kApostrophe | kClosing, 0},
        {0x200D, kJoiner, kLetter},
        {'.', kStop, kOtherStop},
        {0x3002, kOtherStop, kStop},
        {0x0964, kOtherStop, 0},
        {0x061F, kOtherStop, 0},
        {0x00BB, kClosing, 0},
        {')', kClosing, 0},
        {'"', kClosing, 0},
        {'_', kUnderscore, kLetter},
        {'5', 0, kLetter},
        {0x1F600, 0, kLetter},
        {0x10400, kLetter | kUpper, 0}, // Deseret, beyond the BMP
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.cp));
        EXPECT_EQ(Of(c.cp) & c.has, c.has);
        EXPECT_EQ(Of(c.cp) & c.hasNot, 0);
    }
}

// The table of the Basic Multilingual Plane is made by the build; the ICU
// the program runs with must say the same of every character.
TEST(CharClass, TheBuiltTableIsWhatIcuSaysNow)
{
    const std::uint16_t* table = CharClass::BmpFlags();
    for (char32_t cp = 0; cp < 0x10000; ++cp)
        ASSERT_EQ(table[cp], CharClass::Compute(cp)) << std::hex << static_cast<unsigned>(cp);
}

// Calls check(cp, its UTF-8) for every character of the Basic Multilingual
// Plane.
template <typename Check>
void ForEveryBmpCharacter(Check check)
{
    for (char32_t cp = 1; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        std::string one;
        Utf8::Append(one, cp);
        check(cp, one);
    }
}

// Words are lower-cased through a table built from ICU; every character of
// the Basic Multilingual Plane, alone and inside a word, must lower-case as
// ICU's own string mapping lowers it.
TEST(Unicode, LowerCaseOfEveryCharacterIsIcus)
{
    ForEveryBmpCharacter([](char32_t cp, const std::string& one) {
        const std::string word = "A" + one + "ΜΣ";
        ASSERT_EQ(Unicode::ToLower(one), IcuLower(one)) << "U+" << std::hex << static_cast<unsigned>(cp);
        ASSERT_EQ(Unicode::ToLower(word), IcuLower(word)) << "U+" << std::hex << static_cast<unsigned>(cp);
        // Whether a word is in lower case is asked without lowering it: the
        // answer must be the one lowering gives, alone and inside a word.
        const std::string inside = "ab" + one + "\u043c";
        ASSERT_EQ(Unicode::IsLowerCase(one), IcuLower(one) == one) << "U+" << std::hex << static_cast<unsigned>(cp);
        ASSERT_EQ(Unicode::IsLowerCase(inside), IcuLower(inside) == inside)
            << "U+" << std::hex << static_cast<unsigned>(cp);
        // The word scanner tells lower-case words by the table's flag.
        ASSERT_EQ((CharClass::Of(cp) & CharClass::kOwnLower) != 0, IcuLower(one) == one)
            << "U+" << std::hex << static_cast<unsigned>(cp);
    });
    EXPECT_EQ(CharClass::Of(U'\U00010428') & CharClass::kOwnLower, 0);
    for (const char* text : {"", "\xFF", "ab\xC3", "\U00010428", "\U00010400", "\u03C3\u03C2", "\u03A3"})
        EXPECT_EQ(Unicode::IsLowerCase(text), Unicode::ToLower(text) == text) << text;
}

// Whether a capital lowers back to its word is told without lowering it; the
// answer must be ICU's for every character, alone and beside a final sigma,
// whose lower case depends on what stands around it.
TEST(Unicode, LowersToAgreesWithLowering)
{
    ForEveryBmpCharacter([](char32_t cp, const std::string& one) {
        for (const std::string& text : {one, "Q" + one + "\u03a3", "\u03a3" + one + "b"}) {
            const std::string lower = IcuLower(text);
            ASSERT_TRUE(Unicode::LowersTo(text, lower)) << "U+" << std::hex << static_cast<unsigned>(cp);
            ASSERT_EQ(Unicode::LowersTo(text, text), lower == text) << "U+" << std::hex << static_cast<unsigned>(cp);
            ASSERT_FALSE(Unicode::LowersTo(text, lower + "a"));
            ASSERT_FALSE(Unicode::LowersTo(text + "a", lower));
        }
    });
    EXPECT_TRUE(Unicode::LowersTo("", ""));
    EXPECT_FALSE(Unicode::LowersTo("A", ""));
    EXPECT_FALSE(Unicode::LowersTo("", "a"));
    EXPECT_TRUE(Unicode::LowersTo("\U00010400", "\U00010428"));
    EXPECT_FALSE(Unicode::LowersTo("ab\xC3", "ab"));
}

// Runs of ASCII, of ASCII letters, of ASCII without letters and of ASCII
// without capitals are measured
// eight bytes at a time: every byte value, at every place of texts from one
// byte to more than two blocks long, must end the run exactly where a
// byte-by-byte look ends it.
TEST(Utf8, RunsOfAsciiEndAtTheFirstOtherByte)
{
    auto letterRun = [](std::string_view text, std::size_t i) {
        std::size_t k = i;
        while (k < text.size() && ((text[k] >= 'a' && text[k] <= 'z') || (text[k] >= 'A' && text[k] <= 'Z')))
            ++k;
        return k - i;
    };
    auto lowerRun = [](std::string_view text, std::size_t i) {
        std::size_t k = i;
        while (k < text.size() && static_cast<unsigned char>(text[k]) < 0x80 && !(text[k] >= 'A' && text[k] <= 'Z'))
            ++k;
        return k - i;
    };
    auto asciiRun = [](std::string_view text, std::size_t i) {
        std::size_t k = i;
        while (k < text.size() && static_cast<unsigned char>(text[k]) < 0x80)
            ++k;
        return k - i;
    };
    auto nonLetterRun = [](std::string_view text, std::size_t i) {
        std::size_t k = i;
        while (k < text.size() && static_cast<unsigned char>(text[k]) < 0x80 && text[k] != '_' &&
               !((text[k] >= 'a' && text[k] <= 'z') || (text[k] >= 'A' && text[k] <= 'Z')))
            ++k;
        return k - i;
    };
    for (const char fill : {'a', 'Z', 'm', ' ', '9'}) {
        for (std::size_t size = 1; size <= 19; ++size) {
            for (std::size_t at = 0; at < size; ++at) {
                for (unsigned b = 0; b < 256; ++b) {
                    std::string text(size, fill);
                    text[at] = static_cast<char>(b);
                    for (std::size_t from = 0; from < std::min<std::size_t>(size, 3); ++from) {
                        ASSERT_EQ(Utf8::AsciiLetterRun(text, from), letterRun(text, from)) << size << " " << at << " " << b;
                        ASSERT_EQ(Utf8::LowerAsciiRun(text, from), lowerRun(text, from)) << size << " " << at << " " << b;
                        ASSERT_EQ(Utf8::AsciiRun(text, from), asciiRun(text, from)) << size << " " << at << " " << b;
                        ASSERT_EQ(Utf8::AsciiNonLetterRun(text, from), nonLetterRun(text, from))
                            << size << " " << at << " " << b;
                    }
                }
            }
        }
    }
    EXPECT_EQ(Utf8::AsciiLetterRun("", 0), 0u);
    EXPECT_EQ(Utf8::LowerAsciiRun("abc", 3), 0u);
}

// The split of a book for the normaliser asks the character table, not ICU,
// where it may cut: a starter the table names must have a boundary before
// it, and a mark of a combining class never.
TEST(CharClass, StartersAndMarksTellWhereTheNormaliserMayCut)
{
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(error);
    ASSERT_TRUE(U_SUCCESS(error));
    for (char32_t cp = 0; cp < 0x110000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        const std::uint16_t flags = CharClass::Of(cp);
        const auto c = static_cast<UChar32>(cp);
        ASSERT_EQ((flags & CharClass::kNonStarter) != 0, u_getCombiningClass(c) != 0) << std::hex << c;
        if (flags & (CharClass::kNfcStarter | CharClass::kNonStarter)) {
            ASSERT_EQ(nfc->hasBoundaryBefore(c), (flags & CharClass::kNfcStarter) != 0) << std::hex << c;
        }
    }
}

// What preparing a text must give, the plain way: every bad sequence
// replaced, a joiner after each 30 combining marks in a row, then ICU's NFC
// of the whole text at once; and how many sequences were replaced.
std::pair<std::string, std::size_t> PlainPrepare(std::string text)
{
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(error);
    const std::size_t replaced = Utf8::MakeValid(text);
    const icu::UnicodeString whole = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString safe;
    int run = 0;
    for (std::int32_t i = 0; i < whole.length(); i = whole.moveIndex32(i, 1)) {
        const UChar32 c = whole.char32At(i);
        run = u_getCombiningClass(c) != 0 ? run + 1 : 0;
        if (run > 30) {
            safe.append(static_cast<UChar32>(0x034F));
            run = 1;
        }
        safe.append(c);
    }
    std::string out;
    nfc->normalize(safe, error).toUTF8String(out);
    return {out, replaced};
}

// A book is made valid and normalised in pieces on several threads. Any
// number of pieces must give what the plain way gives: every bad sequence
// replaced, a joiner after each 30 combining marks in a row, then ICU's NFC
// of the whole text at once.
TEST(Unicode, PreparingInPiecesGivesWhatTheWholeTextGives)
{
    // Combining marks that reorder and compose, Hangul jamo, a mark after a
    // cut, runs of marks with no boundary for a long way, and bad bytes, at
    // every offset from the piece bounds of a few pieces.
    const std::string units[] = {"ậ", "é", "각", "̣́́", "Ã", "xâ", "été ", "你好"};
    // A hostile run of marks of two classes, longer than a stream-safe run.
    const std::string hostile = Repeat("\u0301\u0323", 45);
    std::mt19937 rng(17);
    for (int round = 0; round < 30; ++round) {
        std::string text;
        const std::size_t size = 1000 + rng() % 40000;
        while (text.size() < size) {
            text += std::string(rng() % 7, ' ');
            text += units[rng() % std::size(units)];
            if (rng() % 50 == 0)
                text += std::string(rng() % 3000, 'q');
            if (rng() % 40 == 0)
                for (int k = 0; k < 200; ++k)
                    text += "́";
            if (rng() % 40 == 0)
                text += hostile;
        }
        const auto expected = PlainPrepare(text);
        for (unsigned pieces : {1u, 2u, 3u, 7u, 16u}) {
            std::string prepared = text;
            const Unicode::Prepared result = Unicode::PrepareText(prepared, pieces);
            ASSERT_EQ(prepared, expected.first) << "round " << round << ", " << pieces << " pieces";
            ASSERT_EQ(result.replaced, expected.second);
        }
    }
    // A run of marks longer than a piece leaves no place to cut until it is
    // made stream-safe; a run of Hangul vowels, which join the character
    // before them without being marks, leaves none at all until it ends.
    // Marks of one class keep their order among those of others (acute and
    // grave above, dot below), and a mark that decomposes (dialytika tonos)
    // or a mark outside the Basic Multilingual Plane stands among them.
    for (const std::string& text : {"x " + Repeat("a" + Repeat("\u0301\u0323", 90000) + " word ", 3) + "\xff end",
                                    "x \u1100" + Repeat("\u1161", 60000) + "\u11a8 end " + Repeat("\u0301", 5000),
                                    "o" + Repeat("\u0301\u0323\u0300\u0344\u0301\u0316\U0001D167\u0300", 20000) + " o"}) {
        const auto expected = PlainPrepare(text);
        for (unsigned pieces : {1u, 3u, 16u}) {
            std::string prepared = text;
            const Unicode::Prepared result = Unicode::PrepareText(prepared, pieces);
            ASSERT_EQ(prepared, expected.first) << pieces << " pieces";
            ASSERT_EQ(result.replaced, expected.second);
        }
    }
}

// A text with a run of marks too long to cut in is made stream-safe as a
// whole, and each piece is then known to be in NFC without asking ICU when
// every mark that may compose follows a starter it makes nothing with. The
// pieces hold, beside such runs (marks on joiners and on letters without
// composites), each character that must send a piece to ICU all the same: a
// base that composes with the mark after it (a chain of two), a precomposed
// letter whose own mark sorts after the next one, a mark that decomposes, a
// starter that composes with the one before it (Hangul, Kannada), Greek
// iota subscript, an astral mark, marks out of order.
TEST(Unicode, PiecesOfAStreamSafeTextAreInNfcOnlyWhenNothingComposes)
{
    const std::string inert[] = {"\u034f\u0301\u0323", "x\u0301\u0323\u0301", "q\u0316", " \u0301", "\u0416\u0301"};
    const std::string odd[] = {"a\u0301",       "a\u0323\u0302", "\u00e9\u0323",     "\u00e9\u0316",
                               "a\u0316\u0301", "\u0344",        "\u1100\u1161\u11a8", "\u0cc6\u0cd5",
                               "\u03b1\u0345", "\u1f00\u0345",  "x\U0001D167\u0301",  "o\u0301\u0323"};
    const std::string longRun = "w" + Repeat("\u0301\u0323", 5000);
    std::mt19937 rng(29);
    for (int round = 0; round < 40; ++round) {
        std::string text = longRun;
        const std::size_t size = 30000 + rng() % 20000;
        while (text.size() < size) {
            text += ' ';
            for (int k = 0; k < 20; ++k)
                text += inert[rng() % std::size(inert)];
            // Most pieces hold nothing odd.
            if (rng() % 8 == 0)
                text += odd[rng() % std::size(odd)];
        }
        text += longRun;
        const auto expected = PlainPrepare(text);
        for (unsigned pieces : {4u, 16u, 40u}) {
            std::string prepared = text;
            Unicode::PrepareText(prepared, pieces);
            ASSERT_EQ(prepared, expected.first) << "round " << round << ", " << pieces << " pieces";
        }
    }
}

// A run of Hangul vowels that leaves no place to cut for kilobytes makes the
// whole text stream-safe before it is cut: whether any run of marks is too
// long is then learnt piece by piece, so a run of about thirty marks across
// the place between two pieces must count as one run.
// Composing shortens a piece ("e" and an acute accent become "é"): the
// pieces after it, changed or not, close up behind it; a piece that grows
// (a character whose NFC is two) makes a new text instead.
TEST(Unicode, NormalisedPiecesCloseUpBehindAShortenedOne)
{
    const std::string plain = Repeat("plain words and more. ", 3000);
    for (const std::string& text : {Repeat("e\u0301 ", 200) + plain + Repeat("e\u0301 ", 200) + plain,
                                    plain + Repeat("o\u0308 ", 300) + plain + "A\u030a",
                                    Repeat("e\u0301 ", 200) + plain + "\u0958 " + plain}) {
        const auto expected = PlainPrepare(text);
        for (unsigned pieces : {2u, 3u, 7u, 16u}) {
            std::string prepared = text;
            Unicode::PrepareText(prepared, pieces);
            ASSERT_EQ(prepared, expected.first) << pieces << " pieces";
        }
    }
}

TEST(Unicode, RunsOfMarksAcrossPiecesAreMadeStreamSafeAsOneRun)
{
    std::mt19937 rng(31);
    for (int round = 0; round < 60; ++round) {
        std::string text = "x \u1100" + Repeat("\u1161", 2000) + " ";
        const std::size_t size = 8000 + rng() % 30000;
        while (text.size() < size) {
            text += std::string(1 + rng() % 40, 'w');
            text += 'a';
            text += Repeat(rng() % 2 ? "\u0301" : "\u0323", 26 + rng() % 10);
        }
        const auto expected = PlainPrepare(text);
        for (unsigned pieces : {2u, 3u, 7u, 16u}) {
            std::string prepared = text;
            Unicode::PrepareText(prepared, pieces);
            ASSERT_EQ(prepared, expected.first) << "round " << round << ", " << pieces << " pieces";
        }
    }
}

// Text of one- and two-byte characters is checked eight bytes at a time:
// bad sequences, overlong leads, marks and characters that are not their own
// NFC must be found in a block wherever they stand, as the plain way finds
// them.
TEST(Unicode, PreparingBlocksOfTwoByteCharactersFindsWhatThePlainWayFinds)
{
    const std::string units[] = {
        "a", " ", "Zz", "\u043c\u0438\u0440", "\u0451", "\u00e9", // Cyrillic, accented Latin
        "\u0301", "\u0483",                                     // marks (of Latin, of Cyrillic)
        "\u0387", "\u0374", "\u03b1\u03b2",                          // Greek: two that are not their own NFC
        "\xC0\x80", "\xC1\xBF", "\x80", "\xBF\xBF", "\xD0", "\xDF ",   // bad: overlong, lone bytes
        "\u20ac", "\xE2\x82", "\U0001F600", "\xF5\x80",              // three and four bytes, cut, bad
    };
    // A character that is not its own NFC, with a lead byte whose other
    // characters are, after blocks of those others and inside a block.
    std::vector<std::string> texts;
    for (const char* odd : {"\u0387", "\u0483", "\u0340"})
        for (const char* others : {"\u03b1\u03b2\u03b3", "\u048a\u048b\u048c", "\u00e9\u0416\u00e8"})
            texts.push_back(Repeat(others, 3) + odd + Repeat(others, 3));
    std::mt19937 rng(23);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const std::size_t size = 1 + rng() % 120;
        while (text.size() < size) {
            // Mostly Cyrillic, as a Russian book is, so that whole blocks of
            // it come before the odd one out.
            const std::size_t u = rng() % 3 == 0 ? rng() % std::size(units) : 3 + rng() % 2;
            text += units[u];
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const auto expected = PlainPrepare(text);
        for (unsigned pieces : {1u, 3u}) {
            std::string prepared = text;
            const Unicode::Prepared result = Unicode::PrepareText(prepared, pieces);
            ASSERT_EQ(prepared, expected.first) << text;
            ASSERT_EQ(result.replaced, expected.second) << text;
        }
    }
}

} // namespace
