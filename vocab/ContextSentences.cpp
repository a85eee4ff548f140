/*
 * Finds for each listed word the first sentence that uses it and returns that sentence as escaped
 * HTML with the uses in bold. The sentences are scanned once, token by token, against a map of the
 * folded words still unfound. A match leads to a second scan of that one sentence, which places
 * the tags. Both scans share one tokenizer and one folding, so what was found is also what turns
 * bold.
 */
#include "vocab/ContextSentences.h"

#include "core/HtmlEscape.h"
#include "vocab/WordText.h"

#include <absl/container/flat_hash_map.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <string_view>

namespace ContextSentences {

namespace {

bool IsWordCharacter(UChar32 c)
{
    if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC))
        return true;
    // Combining accents such as U+0301 lack the Alphabetic property; without this test a
    // decomposed accent would drop out of its word.
    const int8_t type = u_charType(c);
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK;
}

// The tokens of a sentence that hold at least one letter, as the analysis
// cuts them; begin and end span from the first letter to the last.
template <typename Visit>
void ForEachWord(std::string_view sentence, std::string& letters, Visit&& visit)
{
    auto isBreak = [&](std::size_t i) { return sentence[i] == ' ' || sentence[i] == '\r' || sentence[i] == '\n'; };
    const std::size_t length = sentence.size();
    std::size_t i = 0;
    while (i < length) {
        while (i < length && isBreak(i))
            ++i;
        letters.clear();
        std::size_t first = std::string::npos;
        std::size_t last = 0;
        while (i < length && !isBreak(i)) {
            const std::size_t start = i;
            const UChar32 c = WordText::NextCodePoint(sentence, i);
            if (c >= 0 && IsWordCharacter(c)) {
                if (first == std::string::npos)
                    first = start;
                // i already stands behind the character, so last is an exclusive end: "(don't),"
                // gives the span 1 to 6 and the letters "dont".
                last = i;
                letters.append(sentence.substr(start, i - start));
            }
        }
        if (!letters.empty())
            visit(first, last, letters);
    }
}

std::string BoldHtml(std::string_view sentence, const std::string& key)
{
    std::string html;
    std::string letters;
    std::size_t done = 0;
    ForEachWord(sentence, letters, [&](std::size_t begin, std::size_t end, const std::string& word) {
        if (WordText::Key(word) != key)
            return;
        // done marks how far the sentence has been written, so the text between two matches is
        // escaped in one piece.
        html += EscapeHtml(sentence.substr(done, begin - done));
        html += "<b>";
        html += EscapeHtml(sentence.substr(begin, end - begin));
        html += "</b>";
        done = end;
    });
    html += EscapeHtml(sentence.substr(done));
    return html;
}

} // namespace

std::vector<std::string> FirstSentencesHtml(std::span<const std::string> sentences, std::span<const std::string> words)
{
    std::vector<std::string> html(words.size());
    absl::flat_hash_map<std::string, std::vector<std::size_t>> wanted;
    // Words with equal keys share one entry and get the same sentence; a word in malformed UTF-8
    // keeps its empty result.
    for (std::size_t i = 0; i < words.size(); ++i)
        if (WordText::IsValidUtf8(words[i]))
            wanted[WordText::Key(WordText::Trim(words[i]))].push_back(i);

    std::string letters;
    for (const std::string& sentence : sentences) {
        if (wanted.empty())
            break;
        if (!WordText::IsValidUtf8(sentence))
            continue;
        // Keys are gathered without repeats because the loop below erases each from the map; a
        // second copy would look up an entry already gone.
        std::vector<std::string> foundKeys;
        ForEachWord(sentence, letters, [&](std::size_t, std::size_t, const std::string& word) {
            std::string key = WordText::Key(word);
            if (wanted.contains(key) && std::find(foundKeys.begin(), foundKeys.end(), key) == foundKeys.end())
                foundKeys.push_back(std::move(key));
        });
        for (const std::string& key : foundKeys) {
            auto it = wanted.find(key);
            const std::string sentenceHtml = BoldHtml(sentence, key);
            for (std::size_t index : it->second)
                html[index] = sentenceHtml;
            wanted.erase(it);
        }
    }
    return html;
}

} // namespace ContextSentences
