#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzTargets.h"

#include "archive/Utf8.h"
#include "core/CharClass.h"
#include "core/ProgressSink.h"
#include "core/TextSample.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Larger inputs only make each run slower; what goes wrong in the split and
// the extraction shows on texts of a few pages.
constexpr std::size_t kMaxInput = 64 * 1024;

bool Valid(std::string text)
{
    return Utf8::MakeValid(text) == 0;
}

void CheckDecoding(std::string_view bytes, const std::string& decoded)
{
    FuzzCheck(Valid(decoded), "a decoded text is valid UTF-8");
    std::string again = decoded;
    Unicode::Normalize(again);
    FuzzCheck(again == decoded, "a decoded text is in NFC");
    if (Valid(std::string(bytes)) && !bytes.starts_with("\xEF\xBB\xBF")) {
        std::string nfc(bytes);
        Unicode::Normalize(nfc);
        FuzzCheck(decoded == nfc, "valid UTF-8 is only normalised");
    }
}

bool LetterAt(std::string_view text, std::size_t k)
{
    char32_t cp;
    return Utf8::Decode(text, k, cp) != 0 && CharClass::IsLetter(cp);
}

// The split's rules, checked on its result rather than re-run: the sentences
// are pieces of the text in order, the pieces between them hold no letter,
// and nothing with a letter is left after the last one.
void CheckSentences(const TextSample& sample)
{
    const std::string& text = sample.m_text;
    const SentenceList& sentences = sample.m_sentences;
    FuzzCheck(sample.m_split, "a split sample is marked split");
    FuzzCheck(!sentences.empty() && sentences.back().empty(), "the sentence list ends with the empty terminator");
    std::size_t cursor = 0;
    for (std::size_t i = 0; i + 1 < sentences.size(); ++i) {
        const std::string_view s = sentences[i];
        FuzzCheck(!s.empty(), "only the terminator is empty");
        FuzzCheck(s.data() >= text.data() && s.data() + s.size() <= text.data() + text.size(),
                  "a split sentence is a piece of the text, not a copy");
        const std::size_t pos = static_cast<std::size_t>(s.data() - text.data());
        FuzzCheck(pos >= cursor, "the sentences are in order");
        FuzzCheck(i > 0 || pos == 0, "the first sentence starts the text");
        FuzzCheck(i == 0 || LetterAt(text, pos), "a later sentence starts with a letter");
        for (std::size_t k = cursor; k < pos; ++k)
            FuzzCheck(!LetterAt(text, k), "nothing but the gap after a mark lies between sentences");
        cursor = pos + s.size();
    }
    for (std::size_t k = cursor; k < text.size(); ++k)
        FuzzCheck(!LetterAt(text, k), "no letter is left after the last sentence");
}

void CheckWords(const WordDataList& list, int returnedTotal)
{
    FuzzCheck(returnedTotal == list.GetTotal(), "the extraction returns the total");
    std::int64_t sum = 0;
    for (const WordEntry entry : list.Words()) {
        const std::string word(entry.word);
        FuzzCheck(!word.empty(), "no word is empty");
        FuzzCheck(Valid(word), "a word is valid UTF-8");
        FuzzCheck(LetterAt(word, 0), "a word starts with a letter");
        FuzzCheck(entry.count >= 1, "every word was counted");
        FuzzCheck(entry.translation.empty(), "the extraction types no translation");
        FuzzCheck(list.Words().Find(word) == entry.id, "every entry is found under its own word");
        sum += entry.count;

        // The case rule merges a capitalised form into its lower-case word
        // whichever comes first, so the two never stand side by side.
        if (Unicode::IsLowerCase(word)) {
            const std::string capital = WordDataList::CapitalVariant(word);
            if (capital != word)
                FuzzCheck(list.Words().Get(capital) == std::nullopt,
                          "a lower-case word and its capitalised form are one entry");
        }
    }
    FuzzCheck(sum == list.GetTotal(), "the total is the sum of the counts");
}

// The learner presses Escape before the first progress check.
class CancelAtOnce : public NullProgress {
public:
    bool WasCancelled() const override { return true; }
    void ReportCancelled() override { ++m_reported; }
    int m_reported = 0;
};

// A cancel noticed at the first check leaves exactly the first sentence's words.
void CheckCancelledAtOnce(const SentenceList& sentences)
{
    WordDataList cancelled;
    cancelled.Sample().m_sentences = sentences.Strings();
    CancelAtOnce progress;
    cancelled.ExtractWords(progress, "fr");
    FuzzCheck(progress.m_reported == 1, "a cancel is reported once");

    WordDataList first;
    WordScanner scanner("fr");
    first.SetTotal(first.ProcessSentence(sentences[0], scanner));
    FuzzCheck(cancelled.GetTotal() == first.GetTotal() && cancelled.GetCount() == first.GetCount(),
              "a cancel at the first check keeps the first sentence's words and nothing more");
}

} // namespace

int FuzzTextAnalysis(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxInput)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string decoded = Unicode::DecodeTextFile(std::string(bytes));
    CheckDecoding(bytes, decoded);

    WordDataList list;
    TextSample& sample = list.Sample();
    sample.m_text = decoded;
    FuzzCheck(sample.SplitIntoSentences() == 1, "the split returns 1");
    CheckSentences(sample);

    // A second split appends a second copy after the first terminator.
    const std::vector<std::string> once = sample.m_sentences.Strings();
    TextSample twice;
    twice.m_text = sample.m_text;
    twice.SplitIntoSentences();
    twice.SplitIntoSentences();
    const std::vector<std::string> both = twice.m_sentences.Strings();
    const std::size_t n = once.size();
    FuzzCheck(both.size() == 2 * n && std::equal(once.begin(), once.end(), both.begin() + n),
              "a second split appends the same sentences again");

    NullProgress progress;
    const int total = list.ExtractWords(progress, "fr");
    CheckWords(list, total);
    CheckCancelledAtOnce(sample.m_sentences);
    return 0;
}
