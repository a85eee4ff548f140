#pragma once

#include "archive/SerializableObject.h"

#include <cstdint>
#include <string>

// One vocabulary entry: a word, how often it occurs, and what the learner typed
// for it.
class WordData : public SerializableObject {
public:
    static const ClassInfo classInfo;

    WordData() = default;
    WordData(std::string word, std::int32_t count) : m_count(count), m_word(std::move(word)) {}

    const ClassInfo& GetRuntimeClass() const override { return classInfo; }
    void Serialize(Archive& ar) override;

    std::int32_t m_count = 0;
    std::string m_word;
    std::string m_translation;
};
