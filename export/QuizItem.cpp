#include "export/QuizItem.h"

#include "archive/Archive.h"

#include <algorithm>
#include <cstdint>

namespace {

// The newest layout; older files hold a prefix of it.
constexpr std::uint32_t kSchema = 8;

// Stored reals above this are not taken as values: they read as 0.
constexpr float kLargestReal = 1000000.0f;

} // namespace

const ClassInfo QuizItem::classInfo = {
    "Word", kSchema | VERSIONABLE_SCHEMA,
    []() -> std::unique_ptr<SerializableObject> { return std::make_unique<QuizItem>(); }};

QuizItem::QuizItem(std::string question, std::string answer)
    : m_question(std::move(question)), m_answer(std::move(answer))
{
}

void QuizItem::SetExtraText(std::string text, int selector)
{
    if (selector == 1)
        m_text1 = std::move(text);
    else if (selector == 2)
        m_text2 = std::move(text);
}

void QuizItem::SetCountSum(std::int32_t sum)
{
    if (sum > 0) {
        m_countSum = sum;
        return;
    }
    // The counters come from files, so their sum may not fit: add wide and
    // clamp rather than overflow.
    const std::int64_t total = std::int64_t{m_count1} + m_count2;
    m_countSum = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

void QuizItem::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(m_question);
        ar.WriteString(m_answer);
        ar.WriteI32(m_number1);
        ar.WriteFloat(m_real);
        ar.WriteI32(m_count1);
        ar.WriteI32(m_count2);
        ar.WriteString(m_text1);
        ar.WriteString(m_text2);
        ar.WriteString(m_text3);
        ar.WriteI32(m_number2);
        ar.WriteString(m_text4);
        return;
    }

    // Each schema added fields at the end of the previous layout; whatever an
    // older record lacks reads as zero or empty.
    const std::uint32_t schema = ar.GetObjectSchema();
    if (schema < 1 || schema > kSchema)
        throw ArchiveException(ArchiveErrorKind::BadSchema, "a quiz item of schema " + std::to_string(schema));
    m_question = ar.ReadString();
    m_answer = ar.ReadString();
    m_number1 = ar.ReadI32();
    m_real = ar.ReadFloat();
    m_count1 = schema >= 2 ? ar.ReadI32() : 0;
    m_count2 = schema >= 2 ? ar.ReadI32() : 0;
    m_text1 = schema >= 3 ? ar.ReadString() : std::string();
    m_text2 = schema >= 3 ? ar.ReadString() : std::string();
    m_text3 = schema >= 4 ? ar.ReadString() : std::string();
    m_number2 = schema >= 5 ? ar.ReadI32() : 0;
    m_text4 = schema >= 7 ? ar.ReadString() : std::string();

    // NaN fails the comparison and so stays: Recallio reads it as it is.
    if (m_real > kLargestReal)
        m_real = 0.0f;
    SetCountSum(-1);
}
