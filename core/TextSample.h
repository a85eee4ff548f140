#pragma once

#include "archive/SerializableObject.h"
#include "core/ContextPageLinks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text the learner supplied and its division into sentences. The sentence
// list always ends with one empty entry, the terminator.
class TextSample : public SerializableObject {
public:
    static const ClassInfo classInfo;

    const ClassInfo& GetRuntimeClass() const override { return classInfo; }

    // Appends the sentences of m_text and the terminator; returns 1.
    int SplitIntoSentences();
    // The sentence starting at position, advancing position to the next start;
    // empty (position unchanged) when no sentence end follows.
    std::string GetNextSentence(std::ptrdiff_t& position) const;
    // The position of the mark that ends the sentence at start, or -1 / -100
    // when there is no such end. nextStart receives the next sentence's start.
    std::ptrdiff_t FindSentenceEnd(std::ptrdiff_t start, std::ptrdiff_t& nextStart) const;
    // Every entry, terminator included, after a "=| n |=" separator line.
    std::string GetNumberedSentences() const;

    // The page listing every sentence in which word occurs as a whole word.
    std::string BuildContextPage(std::string_view word, const ContextPageLinks& links) const;

    void Serialize(Archive& ar) override;

    bool m_split = false;
    std::string m_text;
    std::vector<std::string> m_sentences;
};
