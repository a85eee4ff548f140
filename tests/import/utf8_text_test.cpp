// The UTF-8 scan of the import, which looks at a book in pieces on several
// threads: any number of pieces must count what one pass counts.
#include "import/Utf8Text.h"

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
        }
        // Each bad sequence becomes one U+FFFD in the repaired text.
        const std::string repaired = RepairUtf8(text);
        std::size_t replacements = 0;
        for (std::size_t i = repaired.find("\uFFFD"); i != std::string::npos; i = repaired.find("\uFFFD", i + 3))
            ++replacements;
        ASSERT_EQ(replacements, one.bad);
    }
}

} // namespace
