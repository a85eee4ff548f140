#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzTargets.h"

#include "archive/Archive.h"
#include "archive/ArchiveOutput.h"
#include "export/QuizItem.h"
#include "export/QuizList.h"
#include "export/QuizListExport.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// Without a stamp supplier a save records an empty stamp, so writing the same
// list twice gives the same bytes.
std::vector<std::uint8_t> WriteToBytes(QuizList& list)
{
    MemoryOutput out;
    Archive ar(out);
    list.Serialize(ar);
    ar.Flush();
    return out.Bytes();
}

void CheckItem(const QuizItem& item)
{
    // The sum is not stored; a reader that forgot to recompute it would hand
    // Recallio a stale value. Counters from a file may not fit their sum,
    // which then stops at the int32 range instead of wrapping.
    const std::int64_t wide = std::int64_t{item.m_count1} + item.m_count2;
    const auto sum = static_cast<std::int32_t>(std::clamp<std::int64_t>(wide, INT32_MIN, INT32_MAX));
    FuzzCheck(item.m_countSum == sum, "a read item's sum is its two counters'");
    FuzzCheck(!(item.m_real > 1000000.0f), "a read item's real number is at most 1000000");
    FuzzCheck(item.m_flag == 0, "reading leaves the transient flag alone");
}

bool SameItems(const QuizList& a, const QuizList& b)
{
    if (a.m_items.size() != b.m_items.size() || a.m_otherItems.size() != b.m_otherItems.size())
        return false;
    for (std::size_t i = 0; i < a.m_items.size(); ++i) {
        const QuizItem& x = *a.m_items[i];
        const QuizItem& y = *b.m_items[i];
        if (x.m_question != y.m_question || x.m_answer != y.m_answer || x.m_count1 != y.m_count1 ||
            x.m_count2 != y.m_count2 || x.m_number1 != y.m_number1 || x.m_number2 != y.m_number2 ||
            x.m_text1 != y.m_text1 || x.m_text2 != y.m_text2 || x.m_text3 != y.m_text3 || x.m_text4 != y.m_text4)
            return false;
    }
    for (std::size_t i = 0; i < a.m_otherItems.size(); ++i)
        if ((a.m_otherItems[i] == nullptr) != (b.m_otherItems[i] == nullptr))
            return false;
    return a.m_description == b.m_description && a.m_firstStamp == b.m_firstStamp && a.m_lastStamp == b.m_lastStamp &&
           a.m_extraText == b.m_extraText;
}

} // namespace

int FuzzQuizList(const std::uint8_t* data, std::size_t size)
{
    QuizList list;
    const FileResult result = ReadQuizList(std::span<const std::uint8_t>(data, size), list);
    if (!result.ok()) {
        FuzzCheck(result.status == FileResult::Status::Damaged && result.archiveError.has_value(),
                  "a failed read reports a damaged archive");
        FuzzCheck(list.m_items.empty() && list.m_otherItems.empty(), "a failed read leaves no items");
        return 0;
    }
    FuzzCheck(size > 0 || list.m_items.empty(), "a 0-byte file is an empty list");
    for (const auto& item : list.m_items) {
        FuzzCheck(item != nullptr, "every item of a read list exists");
        CheckItem(*item);
    }

    // Any version reads; we always write the newest, and that must read back
    // to the same list and write again to the same bytes.
    const std::vector<std::uint8_t> written = WriteToBytes(list);
    QuizList reread;
    const FileResult again = ReadQuizList(written, reread);
    FuzzCheck(again.ok(), "what we write reads back");
    FuzzCheck(SameItems(list, reread), "what we write reads back to the same list");
    FuzzCheck(WriteToBytes(reread) == written, "writing the reread list gives the same bytes");
    return 0;
}
