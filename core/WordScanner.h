#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Finds the words of a sentence where a reader finds them.
//
// A word is a run of letters (Unicode L*) with the combining marks (M*) that
// follow them; any other character ends it, except
//  - a hyphen (U+002D, U+2010, U+2011) or an apostrophe (U+0027, U+2019, the
//    latter kept as U+0027) with a letter on both sides: "well-known",
//    "don't";
//  - a zero-width joiner or non-joiner between two letters, which belongs to
//    the spelling of the word in the scripts that use it;
//  - in French, Italian and Catalan, a word that begins with one of the
//    language's elided forms and an apostrophe before a letter is cut after
//    the apostrophe, and both parts are words: "l'uomo" is "l'" and "uomo".
// In the scripts written without spaces (Chinese, Japanese, Thai, Lao, Khmer,
// Burmese) a run of letters is cut into words by ICU's dictionary-based word
// break iterator.
//
// One scanner serves one thread; it keeps its break iterator and buffers
// between calls.
class WordScanner {
public:
    // The elided forms of the language whose ISO 639-1 code is given (fr, it,
    // ca); none for any other.
    explicit WordScanner(std::string_view languageCode = {});
    ~WordScanner();
    WordScanner(const WordScanner&) = delete;
    WordScanner& operator=(const WordScanner&) = delete;

    // Starts on a new text, which must stay alive while words are taken.
    void Reset(std::string_view text);
    // The next word, or false at the end. The view is valid until the next
    // call.
    bool Next(std::string_view& word);

    // Where the word last given stands in the text: [LastBegin, LastEnd).
    std::size_t LastBegin() const { return m_lastBegin; }
    std::size_t LastEnd() const { return m_lastEnd; }
    // True when the word last given is its own lower case, as the character
    // table tells it character by character on the way (most words of any
    // script are); false says nothing (it may be so all the same).
    bool LastIsLowerCase() const { return m_lastLower; }

    // Every word of text, for tests and small jobs.
    std::vector<std::string> Words(std::string_view text);

private:
    bool TakeSegment(std::string_view& word);
    void SegmentRun(std::size_t begin, std::size_t end);
    bool IsElidedForm(std::string_view prefix) const;

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_lastBegin = 0;
    std::size_t m_lastEnd = 0;
    bool m_lastLower = false;
    std::vector<std::string_view> m_elided;
    std::string m_rewritten; // a word whose apostrophes were made U+0027
    // Words found by the dictionary iterator in the current run.
    std::vector<std::string_view> m_segments;
    std::size_t m_nextSegment = 0;
    bool m_segmentsLower = false; // every character of the run is its own lower case
    struct Dictionary;
    std::unique_ptr<Dictionary> m_dictionary;
};
