// How long ICU's word breaker alone takes over the spans of a text that the
// analysis hands it (runs of a script written without spaces), on as many
// threads as the extraction counts such a text with: the least that
// `analyze` of that text can take, however fast everything else becomes.
//
// The runs are found and put in 16-bit units before the clock starts, so the
// figure is ICU's work and nothing of ours. bench/compare prints it beside the
// Chinese corpus's time (see bench/README.md).
//
// Usage: lexivore_dictionary_floor FILE [ROUNDS]; prints
// "runs N", "breaks N" and "median-ms X" on lines of their own.
#include "archive/Utf8.h"
#include "core/CharClass.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A dictionary run as the scanner forms it: from a letter of such a script
// on over the script's characters and the marks that follow them.
std::vector<std::u16string> DictionaryRuns(std::string_view text)
{
    std::vector<std::u16string> runs;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t n = Utf8::Decode(text, i, cp);
        if (n == 0)
            n = 1;
        const std::uint16_t flags = n == 1 ? 0 : CharClass::Of(cp);
        if (!((flags & CharClass::kLetter) && (flags & CharClass::kDictionary))) {
            i += n;
            continue;
        }
        const std::size_t begin = i;
        for (i += n; i < text.size(); i += n) {
            n = Utf8::Decode(text, i, cp);
            if (n == 0)
                break;
            const std::uint16_t f = CharClass::Of(cp);
            if (!((f & CharClass::kDictionary) || ((f & CharClass::kMark) && !(f & CharClass::kLetter))))
                break;
        }
        runs.push_back(Utf8::ToUtf16(text.substr(begin, i - begin)));
    }
    return runs;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [ROUNDS]\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::vector<std::u16string> runs = DictionaryRuns(text);

    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> model(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), error));
    if (U_FAILURE(error)) {
        std::fprintf(stderr, "%s: ICU has no word breaker: %s\n", argv[0], u_errorName(error));
        return 1;
    }
    // The extraction counts such a text on every core, up to sixteen.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    // Each thread clones its iterator before the clock starts, as each
    // counting thread makes its own.
    std::vector<std::unique_ptr<icu::BreakIterator>> iterators;
    for (unsigned t = 0; t < threads; ++t)
        iterators.emplace_back(model->clone());

    std::vector<double> times;
    std::size_t breaks = 0;
    for (int round = 0; round < rounds; ++round) {
        constexpr std::size_t kBatch = 512;
        std::atomic<std::size_t> next{0};
        std::atomic<std::size_t> found{0};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                icu::BreakIterator& iterator = *iterators[t];
                std::size_t mine = 0;
                for (std::size_t b = next.fetch_add(kBatch); b < runs.size(); b = next.fetch_add(kBatch))
                    for (std::size_t r = b; r < std::min(runs.size(), b + kBatch); ++r) {
                        const icu::UnicodeString run(false, reinterpret_cast<const UChar*>(runs[r].data()),
                                                     static_cast<std::int32_t>(runs[r].size()));
                        iterator.setText(run);
                        iterator.first();
                        while (iterator.next() != icu::BreakIterator::DONE)
                            ++mine;
                    }
                found += mine;
            });
        for (std::thread& w : workers)
            w.join();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        breaks = found;
    }
    std::sort(times.begin(), times.end());
    std::printf("runs %zu\nbreaks %zu\nthreads %u\nmedian-ms %.1f\n", runs.size(), breaks, threads,
                times[times.size() / 2]);
    return 0;
}
