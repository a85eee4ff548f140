#pragma once

#include "archive/SerializableObject.h"
#include "export/ExportOptions.h"
#include "export/QuizItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class WordRows;

// A quiz list for Recallio: the questions and answers of a .fly file and the
// few texts around them. It is written in place, never with a tag, so the file
// starts with the item array.
class QuizList : public SerializableObject {
public:
    static const ClassInfo classInfo;

    // Gives the stamp a save records. The stamp names the program's version,
    // which the caller knows and this layer does not; tests pass a fixed one.
    using StampSupplier = std::function<std::string()>;

    QuizList() = default;
    explicit QuizList(StampSupplier stamp) : m_stamp(std::move(stamp)) {}
    QuizList(const QuizList&) = delete;
    QuizList& operator=(const QuizList&) = delete;

    const ClassInfo& GetRuntimeClass() const override { return classInfo; }

    // Appends one item per row of the word list that passes the export's
    // limits, in the rows' order: the word is the question and, when
    // translations are included, the translation the answer.
    void FillFromGrid(const WordRows& rows, const ExportOptions& options);

    // Writing records a stamp: the first one while m_firstStamp is empty, the
    // last one on every later save (without a supplier the stamp is empty).
    // Reading accepts every list version Recallio ever wrote.
    void Serialize(Archive& ar) override;

    void SetStampSupplier(StampSupplier stamp) { m_stamp = std::move(stamp); }

    std::string m_firstStamp;
    std::string m_lastStamp;
    std::string m_extraText;
    std::int32_t m_number = 3; // not stored
    std::string m_description;
    std::vector<std::unique_ptr<QuizItem>> m_items;
    std::vector<std::unique_ptr<SerializableObject>> m_otherItems;
    std::int32_t m_flag = 0;             // not stored
    std::vector<std::uint32_t> m_values; // not stored

private:
    void WriteFields(Archive& ar);
    void ReadFields(Archive& ar);

    StampSupplier m_stamp;
};
