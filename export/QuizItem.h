#pragma once

#include "archive/SerializableObject.h"

#include <cstdint>
#include <string>
#include <utility>

// One question-and-answer item of a quiz list for Recallio. Only the question
// and the answer come from us; every other field belongs to Recallio, and we
// keep them so that its files read and write back unchanged.
class QuizItem : public SerializableObject {
public:
    static const ClassInfo classInfo;

    QuizItem() = default;
    QuizItem(std::string question, std::string answer);

    const ClassInfo& GetRuntimeClass() const override { return classInfo; }
    // Writes the newest layout; reads any layout from the first to the newest.
    void Serialize(Archive& ar) override;

    void SetCount1(std::int32_t count) { m_count1 = count; }
    void SetCount2(std::int32_t count) { m_count2 = count; }
    void SetReal(float value) { m_real = value; }
    void SetText4(std::string text) { m_text4 = std::move(text); }
    // selector 1 sets m_text1, 2 sets m_text2; any other selector is ignored.
    void SetExtraText(std::string text, int selector);
    // A positive value is taken as it is; 0 or less recomputes the sum of the
    // two counters.
    void SetCountSum(std::int32_t sum);
    std::int32_t GetFlag() const { return m_flag; }

    std::string m_text4;
    std::string m_text1;
    std::string m_text2;
    std::int32_t m_countSum = 0; // not stored: m_count1 + m_count2
    std::int32_t m_count2 = 0;
    std::int32_t m_count1 = 0;
    std::int32_t m_flag = 0; // not stored; toggled by the quiz list before writing
    float m_real = 0.0f;
    std::string m_question;
    std::string m_answer;
    std::int32_t m_number1 = 0;
    std::int32_t m_number2 = 0;
    std::string m_text3;
};
