#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzTargets.h"

#include "archive/ArchiveOutput.h"
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"

#include <cstdint>
#include <span>
#include <vector>

namespace {

std::vector<std::uint8_t> SaveToBytes(WordDataList& list)
{
    MemoryOutput out;
    AnalysisFile::Write(out, list);
    return out.Bytes();
}

// What every list that came out of a successful read must satisfy before the
// grid, the exports and a later save rely on it.
void CheckLoadedList(const WordDataList& list)
{
    std::size_t entries = 0;
    for (const WordEntry entry : list.Words()) {
        ++entries;
        // The grid deletes and edits by key: an entry that its own word does
        // not find could never be reached again.
        FuzzCheck(list.Words().Find(entry.word) == entry.id, "every entry is found under its own word");
    }
    FuzzCheck(entries == list.Words().size(), "enumeration visits every entry once");
    FuzzCheck(list.GetCount() == static_cast<int>(entries), "the count matches the entries");
    const TextSample& sample = list.Sample();
    FuzzCheck(sample.m_split == (sample.m_sentences.size() > 1),
              "a read sample is split exactly when it holds more than the terminator");
}

bool SameContent(const WordDataList& a, const WordDataList& b)
{
    if (a.GetCount() != b.GetCount() || a.GetTotal() != b.GetTotal())
        return false;
    if (a.Sample().m_text != b.Sample().m_text ||
        a.Sample().m_sentences != b.Sample().m_sentences)
        return false;
    for (const WordEntry entry : a.Words()) {
        const std::optional<WordEntry> other = b.Words().Get(entry.word);
        if (!other || other->count != entry.count || other->translation != entry.translation)
            return false;
    }
    return true;
}

} // namespace

int FuzzCoolFile(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    WordDataList list;
    const FileResult result = AnalysisFile::LoadBytes(bytes, "fuzz.cool", list);
    if (!result.ok()) {
        FuzzCheck(result.status == FileResult::Status::Damaged && result.archiveError.has_value(),
                  "a failed read reports a damaged archive");
        FuzzCheck(list.GetCount() == 0 && list.GetTotal() == 0 &&
                      list.Sample().m_text.empty() && list.Sample().m_sentences.empty(),
                  "a failed read leaves an empty analysis");
        return 0;
    }
    FuzzCheck(size > 0 || list.GetCount() == 0, "a 0-byte file is an empty analysis");
    CheckLoadedList(list);

    // A file may say things in more than one way (long length prefixes,
    // 16-bit strings, a key twice), so its own bytes need not come back; but
    // what we write must read back to the same analysis and the same bytes.
    const std::vector<std::uint8_t> saved = SaveToBytes(list);
    WordDataList reread;
    const FileResult again = AnalysisFile::LoadBytes(saved, "saved.cool", reread);
    FuzzCheck(again.ok(), "what we save reads back");
    CheckLoadedList(reread);
    FuzzCheck(SameContent(list, reread), "what we save reads back to the same analysis");
    FuzzCheck(SaveToBytes(reread) == saved, "saving the reread analysis gives the same bytes");
    return 0;
}
