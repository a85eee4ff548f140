// The keys words are compared by.

#include "vocab/WordText.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* a;
    const char* b;
    bool same;
};

TEST(WordTextTest, KeysFoldCaseAndNormalForm)
{
    const KeyCase cases[] = {
        {"House", "house", true},
        {"HOUSE", "house", true},
        {"caf\xC3\xA9", "cafe\xCC\x81", true}, // precomposed and combining accent
        {"CAF\xC3\x89", "caf\xC3\xA9", true},  // É and é
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", true}, // full folding: ß is ss
        {"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82", true}, // ΣΟΦΟΣ, σοφος
        {"cafe", "caf\xC3\xA9", false}, // an accent is a letter of its own
        {"resume", "r\xC3\xA9sum\xC3\xA9", false},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(WordText::Key(c.a) == WordText::Key(c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(WordText::Key("House"), "house");
    EXPECT_EQ(WordText::Key("CAF\xC3\x89"), "caf\xC3\xA9") << "the key itself is in NFC";
}

TEST(WordTextTest, NfcAndTrimAndLength)
{
    EXPECT_EQ(WordText::ToNfc("cafe\xCC\x81"), "caf\xC3\xA9");
    EXPECT_EQ(WordText::ToNfc("bad\xFF"), "bad\xFF") << "invalid text is handed back as it came";
    EXPECT_EQ(WordText::Trim(" \t word \xC2\xA0\r\n"), "word") << "a no-break space is white space too";
    EXPECT_EQ(WordText::Trim("\xE3\x80\x80\xE8\xAA\x9E\xE3\x80\x80"), "\xE8\xAA\x9E"); // ideographic spaces
    EXPECT_EQ(WordText::CodePointCount("caf\xC3\xA9"), 4u);
    EXPECT_EQ(WordText::SharedPrefixLength("caf\xC3\xA9s", "caf\xC3\xA9"), 4u) << "counted in characters";
    EXPECT_EQ(WordText::SharedPrefixLength("caf\xC3\xA9", "caf\xC3\xA8"), 3u) << "é and è share their first byte only";
    EXPECT_EQ(WordText::SharedPrefixLength("", "run"), 0u);
    EXPECT_TRUE(WordText::IsValidUtf8("caf\xC3\xA9"));
    for (const char* bad : {"\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF5\x80\x80\x80"})
        EXPECT_FALSE(WordText::IsValidUtf8(bad)) << "overlong, surrogate or truncated forms are refused";
}

} // namespace
