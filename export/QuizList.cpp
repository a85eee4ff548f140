#include "export/QuizList.h"

#include "archive/Archive.h"
#include "core/GridColumn.h"
#include "core/WordData.h"
#include "core/WordRows.h"
#include "export/CountLimits.h"

#include <algorithm>

namespace {

// The list version this program writes; Recallio reads versions 1 to 8.
constexpr std::int32_t kListVersion = 8;

// What a list of an older version reads as in the texts it did not store.
constexpr char kNoDescription[] = "no description available";
constexpr char kNoStamp[] = "s. 2-5";
constexpr char kNoExtraText[] = "n/a";

constexpr char kAnswerNeeded[] = "answer needed here";
constexpr char kQuestionNeeded[] = "question needed here";

// Every element of an object array is at least its 2-byte tag.
constexpr std::size_t kMinReferenceBytes = 2;

} // namespace

const ClassInfo QuizList::classInfo = {"QuizList", 1, nullptr};

void QuizList::FillFromGrid(const WordRows& rows, const ExportOptions& options)
{
    const int rowCount = rows.GetRowCount();
    int limit = rowCount;
    if (options.maxEntries > 0)
        limit = std::min(rowCount, static_cast<int>(options.maxEntries));

    // The check marks play no part: every word row is a candidate, taken in
    // the order the learner sorted the list.
    int passed = 0;
    for (int row = 1; row < rowCount; ++row) {
        WordData entry(rows.GetWord(row), rows.GetCount(row));
        entry.m_translation = rows.GetTranslation(row);
        if (!PassesCountLimits(entry, options))
            continue;

        std::string question = entry.m_word;
        std::string answer = options.includeTranslation ? entry.m_translation : std::string();
        // Recallio cannot ask half an item, so the missing side gets a
        // reminder for the learner to fill in.
        if (!question.empty() && answer.empty())
            answer = kAnswerNeeded;
        if (question.empty() && !answer.empty())
            question = kQuestionNeeded;
        if (!question.empty() && !answer.empty()) {
            auto item = std::make_unique<QuizItem>(std::move(question), std::move(answer));
            item->SetCountSum(-1);
            m_items.push_back(std::move(item));
        }

        ++passed;
        if (passed >= limit)
            break;
    }
}

void QuizList::Serialize(Archive& ar)
{
    if (ar.IsStoring())
        WriteFields(ar);
    else
        ReadFields(ar);
}

void QuizList::WriteFields(Archive& ar)
{
    ar.WriteCount(m_items.size());
    for (const auto& item : m_items)
        ar.WriteObject(item.get());

    // The transient flags are kept in step with the first item's: when it is
    // set, every flag flips. They are not stored, so the bytes do not change.
    if (!m_items.empty() && m_items.front()->m_flag) {
        for (const auto& item : m_items)
            item->m_flag = item->m_flag ? 0 : 1;
        m_flag = m_flag ? 0 : 1;
    }

    const std::string stamp = m_stamp ? m_stamp() : std::string();
    if (m_firstStamp.empty())
        m_firstStamp = stamp;
    else
        m_lastStamp = stamp;

    ar.WriteI32(kListVersion);
    ar.WriteString(m_description);
    ar.WriteCount(m_otherItems.size());
    for (const auto& item : m_otherItems)
        ar.WriteObject(item.get());
    ar.WriteString(m_firstStamp);
    ar.WriteString(m_lastStamp);
    ar.WriteString(m_extraText);
}

void QuizList::ReadFields(Archive& ar)
{
    m_items.clear();
    const std::uint32_t itemCount = ar.ReadCount(kMinReferenceBytes);
    m_items.reserve(itemCount);
    for (std::uint32_t i = 0; i < itemCount; ++i) {
        std::unique_ptr<SerializableObject> object = ar.ReadNewObject(QuizItem::classInfo);
        m_items.emplace_back(static_cast<QuizItem*>(object.release()));
    }

    // The first lists ended right after their items.
    std::int32_t version = 1;
    if (ar.Remaining() > 0)
        version = ar.ReadI32();

    if (version == 1) {
        m_description = kNoDescription;
        return;
    }
    if (version < 1 || version > kListVersion)
        throw ArchiveException(ArchiveErrorKind::BadSchema, "a quiz list of version " + std::to_string(version));

    m_description = ar.ReadString();
    if (version <= 5) {
        m_firstStamp.clear();
        m_lastStamp.clear();
        m_extraText = kNoExtraText;
        return;
    }

    m_otherItems.clear();
    const std::uint32_t otherCount = ar.ReadCount(kMinReferenceBytes);
    m_otherItems.reserve(otherCount);
    for (std::uint32_t i = 0; i < otherCount; ++i) {
        const Archive::ObjectRef ref = ar.ReadObject();
        // The array owns its elements, so one object twice would be freed twice.
        if (ref.kind == Archive::RefKind::Existing)
            throw ArchiveException(ArchiveErrorKind::BadIndex, "an object that is stored twice");
        m_otherItems.push_back(ref.kind == Archive::RefKind::New ? ar.TakeObject(ref.object) : nullptr);
    }
    if (version <= 7) {
        m_firstStamp = kNoStamp;
        m_lastStamp = kNoStamp;
        m_extraText = kNoExtraText;
        return;
    }

    m_firstStamp = ar.ReadString();
    m_lastStamp = ar.ReadString();
    m_extraText = ar.ReadString();
}
