#pragma once

#include "archive/SerializableObject.h"

#include <cstdint>
#include <string>
#include <string_view>

// One vocabulary entry: a word, how often it occurs, and what the learner typed
// for it.
class WordData : public SerializableObject {
public:
    static const ClassInfo classInfo;

    WordData() = default;
    WordData(std::string word, std::int32_t count) : m_count(count), m_word(std::move(word)) {}

    const ClassInfo& GetRuntimeClass() const override { return classInfo; }
    void Serialize(Archive& ar) override;

    // An entry's fields as the archive holds them, for a store that keeps its
    // entries in a form of its own and writes each one's object header itself.
    static void WriteFields(Archive& ar, std::string_view word, std::string_view translation, std::int32_t count);
    // Throws on a schema this program does not know.
    static void CheckSchema(std::uint32_t schema);

    std::int32_t m_count = 0;
    std::string m_word;
    std::string m_translation;
};
