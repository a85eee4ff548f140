#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzTargets.h"

#include "core/CodePage.h"
#include "core/ProgressSink.h"
#include "core/TextSample.h"
#include "core/WordDataList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Larger inputs only make each run slower; what goes wrong in the split and
// the extraction shows on texts of a few pages.
constexpr std::size_t kMaxInput = 64 * 1024;

bool IsMark(char c) { return c == '.' || c == '?' || c == '!'; }
bool IsAsciiLetterOrUnderscore(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

void CheckDecoding(std::string_view bytes, const CodePage::Converted& decoded)
{
    if (!bytes.starts_with("\xEF\xBB\xBF") && !CodePage::IsValidUtf8(bytes))
        FuzzCheck(decoded.text == bytes, "a text that is not UTF-8 is taken as it is");
    FuzzCheck(decoded.text.size() <= bytes.size(), "decoding never makes a text longer");

    // Out to UTF-8 and back: every byte survives except those that stand for
    // no character, which come back as the replacement.
    const std::string utf8 = CodePage::ToUtf8(decoded.text);
    FuzzCheck(CodePage::IsValidUtf8(utf8), "the UTF-8 form is valid UTF-8");
    std::string expected = decoded.text;
    std::size_t unmapped = 0;
    for (char& c : expected) {
        if (CodePage::ToUnicode(static_cast<unsigned char>(c)) == 0xFFFD) {
            c = CodePage::kReplacement;
            ++unmapped;
        }
    }
    const CodePage::Converted back = CodePage::FromUtf8(utf8);
    FuzzCheck(back.text == expected, "text survives the way out to UTF-8 and back");
    FuzzCheck(back.replaced == unmapped, "only bytes without a character are counted as replaced");
}

// The split's rules, checked on its result rather than re-run: the sentences
// are pieces of the text in order, the pieces between them hold no letter the
// split looks at, and nothing with a letter is left after the last one.
void CheckSentences(const TextSample& sample)
{
    const std::string& text = sample.m_text;
    const std::vector<std::string>& sentences = sample.m_sentences;
    FuzzCheck(sample.m_split, "a split sample is marked split");
    FuzzCheck(!sentences.empty() && sentences.back().empty(), "the sentence list ends with the empty terminator");
    std::size_t cursor = 0;
    for (std::size_t i = 0; i + 1 < sentences.size(); ++i) {
        const std::string& s = sentences[i];
        FuzzCheck(!s.empty(), "only the terminator is empty");
        const std::size_t pos = text.find(s, cursor);
        FuzzCheck(pos != std::string::npos, "every sentence is a piece of the text, in order");
        FuzzCheck(i > 0 || pos == 0, "the first sentence starts the text");
        FuzzCheck(i == 0 || (s[0] >= 'A' && s[0] <= 'Z'), "a later sentence starts with a capital");
        for (std::size_t k = cursor; k < pos; ++k)
            FuzzCheck(!IsAsciiLetterOrUnderscore(text[k]), "nothing but the gap after a mark lies between sentences");
        cursor = pos + s.size();
        const bool last = i + 2 == sentences.size();
        const bool reachesEnd = cursor == text.size();
        if (!last || !reachesEnd)
            FuzzCheck(IsMark(s.back()) && !reachesEnd, "a sentence ends with its mark, before a capital");
    }
    for (std::size_t k = cursor; k < text.size(); ++k)
        FuzzCheck(!CodePage::IsLetter(text[k]), "no letter is left after the last sentence");
}

void CheckWords(const WordDataList& list, int returnedTotal)
{
    FuzzCheck(returnedTotal == list.GetTotal(), "the extraction returns the total");
    std::int64_t sum = 0;
    for (const WordData& entry : list.m_words) {
        const std::string& word = entry.m_word;
        FuzzCheck(!word.empty(), "no word is empty");
        for (char c : word)
            FuzzCheck(CodePage::IsLetter(c), "a word is made of letters only");
        FuzzCheck(entry.m_count >= 1, "every word was counted");
        FuzzCheck(entry.m_translation.empty(), "the extraction types no translation");
        FuzzCheck(list.m_words.Find(word) == &entry, "every entry is found under its own word");
        sum += entry.m_count;

        // The case rule merges a capitalised form into its lower-case word
        // whichever comes first, so the two never stand side by side.
        if (IsLowerCase(word)) {
            const std::string capital = Capitalize(word);
            if (capital != word && CodePage::ToLowerCase(capital) == word)
                FuzzCheck(list.m_words.Find(capital) == nullptr,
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
void CheckCancelledAtOnce(const std::vector<std::string>& sentences)
{
    WordDataList cancelled;
    cancelled.m_pTextSample->m_sentences = sentences;
    CancelAtOnce progress;
    cancelled.ExtractWords(progress);
    FuzzCheck(progress.m_reported == 1, "a cancel is reported once");

    WordDataList first;
    first.m_total = first.ProcessSentence(sentences.front());
    FuzzCheck(cancelled.GetTotal() == first.GetTotal() && cancelled.GetCount() == first.GetCount(),
              "a cancel at the first check keeps the first sentence's words and nothing more");
}

} // namespace

int FuzzTextAnalysis(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxInput)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CodePage::Converted decoded = CodePage::DecodeTextFile(bytes);
    CheckDecoding(bytes, decoded);

    WordDataList list;
    TextSample& sample = *list.m_pTextSample;
    sample.m_text = decoded.text;
    FuzzCheck(sample.SplitIntoSentences() == 1, "the split returns 1");
    CheckSentences(sample);

    // A second split appends a second copy after the first terminator.
    TextSample twice;
    twice.m_text = sample.m_text;
    twice.m_sentences = sample.m_sentences;
    twice.SplitIntoSentences();
    const std::size_t n = sample.m_sentences.size();
    FuzzCheck(twice.m_sentences.size() == 2 * n &&
                  std::equal(sample.m_sentences.begin(), sample.m_sentences.end(), twice.m_sentences.begin() + n),
              "a second split appends the same sentences again");

    NullProgress progress;
    const int total = list.ExtractWords(progress);
    CheckWords(list, total);
    CheckCancelledAtOnce(sample.m_sentences);
    return 0;
}
