#include "core/WordMap.h"

WordData& WordMap::Insert(std::unique_ptr<WordData> entry)
{
    WordData* raw = entry.get();
    auto it = m_index.find(std::string_view(raw->m_word));
    if (it != m_index.end()) {
        const std::uint32_t slot = it->second;
        m_index.erase(it); // its key views the entry about to be destroyed
        m_slots[slot] = std::move(entry);
        m_index.emplace(std::string_view(raw->m_word), slot);
        return *raw;
    }
    m_slots.push_back(std::move(entry));
    m_index.emplace(std::string_view(raw->m_word), static_cast<std::uint32_t>(m_slots.size() - 1));
    return *raw;
}

bool WordMap::Remove(std::string_view key)
{
    auto it = m_index.find(key);
    if (it == m_index.end())
        return false;
    const std::uint32_t slot = it->second;
    m_index.erase(it);
    m_slots[slot].reset();
    // Keep enumeration cheap after many deletions.
    if (m_slots.size() > 64 && m_slots.size() > 2 * m_index.size())
        Compact();
    return true;
}

WordData& WordMap::Rekey(WordData& entry, std::string newWord)
{
    auto it = m_index.find(std::string_view(entry.m_word));
    if (it == m_index.end() || m_slots[it->second].get() != &entry) {
        entry.m_word = std::move(newWord); // not ours; nothing to move
        return entry;
    }
    const std::uint32_t slot = it->second;
    if (newWord == entry.m_word)
        return entry;
    m_index.erase(it);
    if (auto other = m_index.find(std::string_view(newWord)); other != m_index.end()) {
        // Both spellings exist: keep the entry that came first in the text.
        const std::uint32_t otherSlot = other->second;
        WordData& keep = *m_slots[otherSlot < slot ? otherSlot : slot];
        WordData& drop = *m_slots[otherSlot < slot ? slot : otherSlot];
        keep.m_count += drop.m_count;
        if (keep.m_translation.empty())
            keep.m_translation = drop.m_translation;
        m_index.erase(other);
        const std::uint32_t keepSlot = otherSlot < slot ? otherSlot : slot;
        const std::uint32_t dropSlot = otherSlot < slot ? slot : otherSlot;
        keep.m_word = std::move(newWord);
        m_index.emplace(std::string_view(keep.m_word), keepSlot);
        WordData* kept = m_slots[keepSlot].get();
        m_slots[dropSlot].reset();
        return *kept;
    }
    entry.m_word = std::move(newWord);
    m_index.emplace(std::string_view(entry.m_word), slot);
    return entry;
}

std::size_t WordMap::Clear()
{
    const std::size_t n = m_index.size();
    m_index.clear();
    m_slots.clear();
    return n;
}

void WordMap::Compact()
{
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i])
            continue;
        if (out != i)
            m_slots[out] = std::move(m_slots[i]);
        m_index[std::string_view(m_slots[out]->m_word)] = static_cast<std::uint32_t>(out);
        ++out;
    }
    m_slots.resize(out);
}
