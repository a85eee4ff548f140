// The UTF-8 scan of the import, which looks at a book in pieces on several
// threads: any number of pieces must count what one pass counts.
#include "import/Utf8Text.h"

#include "core/Unicode.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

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

} // namespace
