// The UTF-8 scan of the import, which looks at a book in pieces on several
// threads: any number of pieces must count what one pass counts.
#include "import/Utf8Text.h"

#include "core/Unicode.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf8.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(Utf8Scan, PiecesCountWhatOnePassCounts)
{
    // Letters of two, three and four bytes, cut and overlong sequences,
    // surrogates, stray continuation bytes (also in long runs, which leave no
    // place to cut) and ASCII, at every offset from the pieces' bounds.
    const std::string units[] = {"\u0416",       "\u4f60", "\U0001F600",       "\xE2\x82", "\xC0\xAF",
                                 "\xED\xA0\x80", "\x80",   "\xF4\x90\x80\x80", "word ",    "\xF0\x9F"};
    std::mt19937 rng(10);
    for (int round = 0; round < 20; ++round) {
        std::string text;
        const std::size_t size = 1000 + rng() % 60000;
        while (text.size() < size) {
            text += units[rng() % std::size(units)];
            if (rng() % 60 == 0)
                text += std::string(rng() % 5000, '\x80');
        }
        const Utf8Scan one = ScanUtf8(text, 1);
        for (unsigned pieces : {2u, 3u, 7u, 16u}) {
            const Utf8Scan scan = ScanUtf8(text, pieces);
            ASSERT_EQ(scan.bad, one.bad) << "round " << round << ", " << pieces << " pieces";
            ASSERT_EQ(scan.multibyte, one.multibyte) << "round " << round << ", " << pieces << " pieces";
            ASSERT_EQ(scan.characters, one.characters) << "round " << round << ", " << pieces << " pieces";
            ASSERT_EQ(scan.nfcStarters, one.nfcStarters) << "round " << round << ", " << pieces << " pieces";
        }
        // Each bad sequence becomes one U+FFFD in the repaired text.
        const std::string repaired = RepairUtf8(text);
        std::size_t replacements = 0;
        for (std::size_t i = repaired.find("\uFFFD"); i != std::string::npos; i = repaired.find("\uFFFD", i + 3))
            ++replacements;
        ASSERT_EQ(replacements, one.bad);
    }
}

// A text the import finds in NFC is left as it is, unprepared: whatever it
// says of a text must be what the preparation would find, in every script.
TEST(Utf8Scan, TellsATextInNfcAsThePreparationWould)
{
    struct Case {
        const char* name;
        std::string text;
        bool inNfc;
    };
    const Case cases[] = {
        {"ASCII", "The quick brown fox.", true},
        {"Cyrillic", "\u0414\u043E\u043C \u0438 \u0441\u0430\u0434.", true},
        {"Chinese", "\u4F60\u597D\uFF0C\u4E16\u754C\u3002", true},
        {"astral letter", "a \U00010400 b", true},
        {"composed accent", "caf\u00E9", true},
        {"decomposed accent", "cafe\u0301", false},
        {"a mark alone at the start", "\u0301abc", false},
        {"Hangul jamo that compose", "\u1100\u1161", false},
        {"a character NFC replaces", "\u212B", false}, // the angstrom sign becomes U+00C5
        {"an astral mark", "a\U0001D165", false},
        {"invalid bytes", "ab\xFF", false},
    };
    // Long enough for pieces too, with the case at the end of the last.
    std::string longer;
    while (longer.size() < (std::size_t{9} << 20))
        longer += "word \u0416 \u4F60 ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& text : {c.text, longer + c.text}) {
            const Utf8Scan scan = ScanUtf8(text);
            const bool inNfc = scan.Valid() && scan.nfcStarters;
            EXPECT_EQ(inNfc, c.inNfc);
            std::string prepared = text;
            Unicode::PrepareText(prepared);
            if (inNfc) {
                EXPECT_EQ(prepared, text) << "a text called NFC was changed by the preparation";
            }
        }
    }
}

// Text of one- and two-byte characters is scanned eight bytes at a time, and
// runs of ideographs a character at a time without a look-up: the counts
// must be ICU's, character by character, wherever a bad sequence, a longer
// character or a character that is not its own NFC stands among them.
TEST(Utf8Scan, CountsWhatIcuCountsInRunsOfCommonCharacters)
{
    struct Case {
        const char* name;
        std::vector<std::string> units;
        std::size_t common; // units[common] and the one after make most of the text
    };
    const Case cases[] = {
        {"two-byte",
         {"a", " ", "Zz", "\u043c\u0438\u0440", "\u0451", "\u00e9", "\u0301", "\u0483", "\u0387", "\u03b1\u03b2",
          "\xC0\x80", "\xC1\xBF", "\x80", "\xBF\xBF", "\xD0", "\xDF ", "\u20ac", "\xE2\x82", "\U0001F600", "\xF5\x80"},
         3},
        {"ideographs",
         {"a", "\u4f60\u597d", "\u9fff\u4e00", "\u3400", "\u4dc0", "\u3042\u3099", "\uac00", "\u0915\u093c",
          "\uff0c", "\ufb1d", "\u2126", "\xE4\xB8", "\xE4\xB8\xC0", "\xED\xA0\x80", "\xE0\x80\x80",
          "\xE9\xBF", "\xE5\x80\x80\x80", "\U0002000B", "\xEF\xBF"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(29);
        for (int round = 0; round < 400; ++round) {
            std::string text;
            const std::size_t size = 1 + rng() % 120;
            while (text.size() < size)
                text += c.units[rng() % 3 == 0 ? rng() % c.units.size() : c.common + rng() % 2];
            Utf8Scan icu;
            const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
            const auto n = static_cast<std::int32_t>(text.size());
            for (std::int32_t i = 0; i < n;) {
                const std::int32_t at = i;
                UChar32 ch;
                U8_NEXT(s, i, n, ch);
                ++icu.characters;
                if (ch < 0) {
                    ++icu.bad;
                    continue;
                }
                icu.multibyte += i - at > 1 ? 1 : 0;
                icu.nfcStarters &= u_getCombiningClass(ch) == 0 &&
                                   u_getIntPropertyValue(ch, UCHAR_NFC_QUICK_CHECK) == UNORM_YES;
            }
            for (unsigned pieces : {1u, 2u}) {
                const Utf8Scan scan = ScanUtf8(text, pieces);
                ASSERT_EQ(scan.bad, icu.bad) << text;
                ASSERT_EQ(scan.multibyte, icu.multibyte) << text;
                ASSERT_EQ(scan.characters, icu.characters) << text;
                ASSERT_EQ(scan.nfcStarters, icu.nfcStarters) << text;
            }
        }
    }
}

} // namespace
