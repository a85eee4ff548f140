/*
 * Chooses the text for the benchmarks: a file decoded by Unicode::DecodeTextFile when the
 * environment names a readable one, otherwise sentences built from two fixed word lists. The
 * generator starts from a constant seed on every call, so equal sizes give equal texts and timings
 * can be compared between runs. Length, words and separators all draw from one number sequence, so
 * an added or removed draw, or a changed list, alters the text that follows.
 */
#include "bench/BenchCorpus.h"

#include "archive/FileInput.h"
#include "core/Unicode.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Deterministic text with sentences, capitalised names and the odd accented
// word, so the sentence split and the case rules see realistic work.
std::string GenerateText(std::size_t targetBytes)
{
    static const char* const words[] = {"the",
                                        "and",
                                        "of",
                                        "to",
                                        "that",
                                        "in",
                                        "he",
                                        "shall",
                                        "unto",
                                        "for",
                                        "his",
                                        "a",
                                        "they",
                                        "be",
                                        "is",
                                        "him",
                                        "not",
                                        "them",
                                        "it",
                                        "with",
                                        "all",
                                        "thou",
                                        "thy",
                                        "was",
                                        "which",
                                        "my",
                                        "me",
                                        "said",
                                        "but",
                                        "ye",
                                        "their",
                                        "have",
                                        "will",
                                        "thee",
                                        "from",
                                        "as",
                                        "are",
                                        "when",
                                        "this",
                                        "out",
                                        "were",
                                        "upon",
                                        "man",
                                        "by",
                                        "you",
                                        "israel",
                                        "king",
                                        "son",
                                        "there",
                                        "up",
                                        "people",
                                        "came",
                                        "house",
                                        "into",
                                        "one",
                                        "children",
                                        "land",
                                        "day",
                                        "hand",
                                        "caf\u00E9",
                                        "na\u00EFve",
                                        "\u00FC"
                                        "ber"};
    // Israel is also in the list above in small letters, so one word turns up in both forms in the
    // middle of sentences.
    static const char* const names[] = {"God", "Lord", "Israel", "David", "Moses", "Jerusalem", "Egypt"};
    std::string text;
    // The size is tested only between sentences, so the text may overshoot by one. The longest has
    // 23 words of at most 9 bytes with 2 for the separator, 253 bytes, and one more at its end,
    // which fits in the 256.
    text.reserve(targetBytes + 256);
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after very few steps, and the small remainders
        // taken below would show it, so the lowest eight are dropped.
        return state >> 8;
    };
    while (text.size() < targetBytes) {
        // The remainder is 0 to 19, so a sentence has 4 to 23 words and is never empty.
        const std::uint32_t length = 4 + next() % 20;
        for (std::uint32_t i = 0; i < length; ++i) {
            std::string word = next() % 9 == 0 ? names[next() % std::size(names)] : words[next() % std::size(words)];
            if (i == 0)
                word = Unicode::Capitalize(word);
            text += word;
            // About one word in eleven is followed by a comma; the second number is drawn only for
            // the others, of which about one in thirteen ends a line.
            text += next() % 11 == 0 ? ", " : (next() % 13 == 0 ? "\n" : " ");
        }
        // Overwrites the last character of the final separator, a space or a line end; there is
        // one because the sentence has at least four words.
        text.back() = '.';
        text += next() % 5 == 0 ? "\n" : " ";
    }
    return text;
}

} // namespace

std::string LoadBenchCorpus(std::size_t targetBytes)
{
    // A variable that is set but empty counts as unset.
    if (const char* path = std::getenv("LEXIVORE_BENCH_CORPUS"); path && *path) {
        std::string bytes;
        if (FileInput::ReadFile(path, bytes).ok())
            return Unicode::DecodeTextFile(std::move(bytes));
        std::fprintf(stderr, "cannot read %s; using a generated text\n", path);
    }
    return GenerateText(targetBytes);
}
