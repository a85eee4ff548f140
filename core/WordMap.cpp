#include "core/WordMap.h"

#include "archive/MemoryPages.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// Words are appended to shared blocks that double from the first size to the
// last; a word too long to share one gets a block of its own, so that little
// is wasted at a block's end.
constexpr std::size_t kFirstByteBlock = std::size_t{1} << 10;
constexpr std::size_t kLastByteBlock = std::size_t{1} << 20;
constexpr std::size_t kOwnBlockBytes = std::size_t{1} << 12;
// The empty word is a key like any other; its bytes must not look removed.
constexpr char kEmptyWord[] = "";

} // namespace

WordMap::WordMap() = default;
WordMap::~WordMap() = default;

std::string_view WordMap::Translation(Id id) const
{
    const EntryRecord& record = Record(id);
    return record.translation ? std::string_view(m_translations[record.translation - 1]) : std::string_view();
}

WordEntry WordMap::At(Id id) const
{
    const EntryRecord& record = Record(id);
    return {std::string_view(record.word, record.length), Translation(id), CountOf(id), id};
}

WordData WordMap::Copy(Id id) const
{
    WordData copy(std::string(Word(id)), Count(id));
    copy.m_translation = Translation(id);
    return copy;
}

void WordMap::SetTranslation(Id id, std::string_view translation)
{
    EntryRecord& record = Record(id);
    if (record.translation) {
        m_translations[record.translation - 1].assign(translation);
    } else if (!translation.empty()) {
        m_translations.emplace_back(translation);
        record.translation = static_cast<std::uint32_t>(m_translations.size());
    }
}

template <typename SameBytes>
WordMap::Id WordMap::Probe(std::uint64_t hash, std::size_t length, SameBytes sameBytes) const
{
    if (m_index.empty())
        return kNone;
    const std::uint32_t high = HighHash(hash);
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t i = high & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_index[i];
        if (slot.id == kNone)
            return kNone;
        if (slot.hash == high) {
            const EntryRecord& record = Record(slot.id);
            if (record.length == length && sameBytes(record.word))
                return slot.id;
        }
    }
}

WordMap::Id WordMap::Find(std::string_view key, std::uint64_t hash) const
{
    return Probe(hash, key.size(), [&](const char* word) { return std::memcmp(word, key.data(), key.size()) == 0; });
}

WordMap::Id WordMap::Find(std::string_view head, std::string_view rest) const
{
    if (rest.empty())
        return Find(head);
    // The streaming hash gives what Hash gives for the bytes end to end.
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    XXH3_64bits_update(&state, head.data(), head.size());
    XXH3_64bits_update(&state, rest.data(), rest.size());
    return Probe(XXH3_64bits_digest(&state), head.size() + rest.size(), [&](const char* word) {
        return std::memcmp(word, head.data(), head.size()) == 0 &&
               std::memcmp(word + head.size(), rest.data(), rest.size()) == 0;
    });
}

const char* WordMap::KeepBytes(std::string_view bytes)
{
    if (bytes.empty())
        return kEmptyWord;
    if (bytes.size() >= kOwnBlockBytes) {
        // m_free keeps pointing into the shared block, wherever it sits. A
        // word of a megabyte is a megabyte of fresh pages, faulted in at once.
        m_byteBlocks.push_back(std::make_unique_for_overwrite<char[]>(bytes.size()));
        MemoryPages::PrepareToFill(m_byteBlocks.back().get(), bytes.size());
        std::memcpy(m_byteBlocks.back().get(), bytes.data(), bytes.size());
        return m_byteBlocks.back().get();
    }
    if (bytes.size() > m_freeBytes) {
        // Never smaller than the word: one of a few kilobytes may come while
        // the blocks are still smaller than that.
        const std::size_t size = std::max(std::clamp(m_nextByteBlock, kFirstByteBlock, kLastByteBlock), bytes.size());
        m_byteBlocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_free = m_byteBlocks.back().get();
        m_freeBytes = size;
        m_nextByteBlock = 2 * size;
    }
    char* at = m_free;
    std::memcpy(at, bytes.data(), bytes.size());
    m_free += bytes.size();
    m_freeBytes -= bytes.size();
    return at;
}

WordMap::Id WordMap::Append(std::string_view word, std::uint32_t hash, std::int32_t count, std::string_view translation)
{
    if (m_records >= kNone)
        throw std::length_error("too many words for one word list");
    const std::size_t block = BlockOf(m_records);
    if (block == m_recordBlocks.size()) {
        m_recordBlocks.push_back(
            std::make_unique_for_overwrite<EntryRecord[]>(std::size_t{1} << (block + kFirstBlockBits)));
        m_countBlocks.push_back(
            std::make_unique_for_overwrite<std::int32_t[]>(std::size_t{1} << (block + kFirstBlockBits)));
    }
    const auto id = static_cast<Id>(m_records);
    EntryRecord& record = Record(id);
    record = {KeepBytes(word), static_cast<std::uint32_t>(word.size()), 0, hash};
    CountOf(id) = count;
    ++m_records;
    SetTranslation(id, translation);
    return id;
}

std::size_t WordMap::SlotOf(Id id) const
{
    const std::size_t mask = m_index.size() - 1;
    std::size_t i = Record(id).hash & mask;
    while (m_index[i].id != id)
        i = (i + 1) & mask;
    return i;
}

void WordMap::PlaceInIndex(Id id, std::uint32_t hash)
{
    const std::size_t mask = m_index.size() - 1;
    std::size_t i = hash & mask;
    while (m_index[i].id != kNone)
        i = (i + 1) & mask;
    m_index[i] = {id, hash};
}

void WordMap::TakeOutOfIndex(std::size_t slot)
{
    // Backward-shift deletion: every later slot of the run that may move into
    // the hole does, so lookups never need markers for removed keys.
    const std::size_t mask = m_index.size() - 1;
    std::size_t hole = slot;
    for (std::size_t i = (slot + 1) & mask; m_index[i].id != kNone; i = (i + 1) & mask) {
        const std::size_t home = m_index[i].hash & mask;
        // Moves when its home is not in (hole, i], cyclically.
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            m_index[hole] = m_index[i];
            hole = i;
        }
    }
    m_index[hole] = Slot{};
}

void WordMap::GrowIndex(std::size_t entries)
{
    // At most three quarters full, so that a missing key ends its probe soon.
    std::size_t size = std::max<std::size_t>(16, m_index.size());
    while (entries * 4 > size * 3)
        size *= 2;
    if (size == m_index.size())
        return;
    std::vector<Slot> old = std::exchange(m_index, std::vector<Slot>(size));
    for (const Slot& slot : old)
        if (slot.id != kNone)
            PlaceInIndex(slot.id, slot.hash);
}

void WordMap::Reserve(std::size_t n)
{
    GrowIndex(n);
}

WordMap::Id WordMap::Insert(std::string_view word, std::int32_t count, std::string_view translation)
{
    const std::uint64_t hash = Hash(word);
    if (const Id id = Find(word, hash); id != kNone) {
        CountOf(id) = count;
        if (Record(id).translation || !translation.empty())
            SetTranslation(id, translation);
        return id;
    }
    return InsertNew(word, hash, count, translation);
}

WordMap::Id WordMap::InsertNew(std::string_view word, std::uint64_t hash, std::int32_t count,
                               std::string_view translation)
{
    GrowIndex(m_live + 1);
    const Id id = Append(word, HighHash(hash), count, translation);
    PlaceInIndex(id, HighHash(hash));
    ++m_live;
    return id;
}

bool WordMap::Remove(std::string_view key)
{
    const Id id = Find(key);
    if (id == kNone)
        return false;
    TakeOutOfIndex(SlotOf(id));
    EntryRecord& record = Record(id);
    if (record.translation)
        std::string().swap(m_translations[record.translation - 1]);
    record.word = nullptr;
    record.translation = 0;
    --m_live;
    // Keep enumeration cheap after many deletions.
    if (m_records > 64 && m_records > 2 * m_live)
        Compact();
    return true;
}

WordMap::Id WordMap::Rekey(Id id, std::string_view newWord)
{
    if (Word(id) == newWord)
        return id;
    const std::uint64_t hash = Hash(newWord);
    const Id other = Find(newWord, hash);
    if (other != kNone) {
        // Both spellings exist: keep the entry that came first in the text.
        const Id keep = std::min(id, other);
        const Id drop = std::max(id, other);
        const std::int32_t count = Count(keep) + Count(drop);
        if (Translation(keep).empty() && !Translation(drop).empty()) {
            const std::string translation(Translation(drop));
            SetTranslation(keep, translation);
        }
        TakeOutOfIndex(SlotOf(drop));
        EntryRecord& dropped = Record(drop);
        if (dropped.translation)
            std::string().swap(m_translations[dropped.translation - 1]);
        dropped = {nullptr, 0, 0, 0};
        --m_live;
        EntryRecord& kept = Record(keep);
        if (keep != other) {
            // The kept entry takes the new word and its place in the index.
            TakeOutOfIndex(SlotOf(keep));
            kept.word = KeepBytes(newWord);
            kept.length = static_cast<std::uint32_t>(newWord.size());
            kept.hash = HighHash(hash);
            PlaceInIndex(keep, kept.hash);
        }
        CountOf(keep) = count;
        return keep;
    }
    TakeOutOfIndex(SlotOf(id));
    EntryRecord& record = Record(id);
    record.word = KeepBytes(newWord);
    record.length = static_cast<std::uint32_t>(newWord.size());
    record.hash = HighHash(hash);
    PlaceInIndex(id, record.hash);
    return id;
}

std::size_t WordMap::Clear()
{
    const std::size_t n = m_live;
    m_recordBlocks.clear();
    m_countBlocks.clear();
    m_records = 0;
    m_live = 0;
    m_byteBlocks.clear();
    m_free = nullptr;
    m_freeBytes = 0;
    m_nextByteBlock = 0;
    m_translations.clear();
    m_index.clear();
    return n;
}

void WordMap::Compact()
{
    // Records move down over the removed ones, in order; the words' bytes
    // stay where they are. Translations are packed again too.
    std::deque<std::string> translations;
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_records; ++i) {
        EntryRecord record = Record(static_cast<Id>(i));
        if (!record.word)
            continue;
        if (record.translation) {
            translations.push_back(std::move(m_translations[record.translation - 1]));
            record.translation = static_cast<std::uint32_t>(translations.size());
        }
        const std::int32_t count = CountOf(static_cast<Id>(i));
        Record(static_cast<Id>(out)) = record;
        CountOf(static_cast<Id>(out++)) = count;
    }
    m_records = out;
    m_recordBlocks.resize(out == 0 ? 0 : BlockOf(out - 1) + 1);
    m_countBlocks.resize(m_recordBlocks.size());
    m_translations = std::move(translations);
    std::fill(m_index.begin(), m_index.end(), Slot{});
    for (std::size_t i = 0; i < m_records; ++i)
        PlaceInIndex(static_cast<Id>(i), Record(static_cast<Id>(i)).hash);
}
