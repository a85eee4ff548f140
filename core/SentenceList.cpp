/*
 * Stores sentences as 16-byte entries that are resolved to views only when read. An entry holds
 * either a place in the text or, when the top bit of its length is set, an index into m_owned.
 * Adding, setting and assigning only write entries; comparing, copying and printing all read
 * through operator[], so they need not know how a sentence is kept.
 */
#include "core/SentenceList.h"

#include "archive/MemoryPages.h"

#include <ostream>

void SentenceList::clear()
{
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_owned.clear();
    m_owned.shrink_to_fit();
}

void SentenceList::reserve(std::size_t n)
{
    if (n <= m_entries.capacity())
        return;
    m_entries.reserve(n);
    // A book has hundreds of thousands of sentences: the list's pages are
    // faulted in together rather than one at a time as it is filled.
    MemoryPages::PrepareToFill(m_entries.data() + m_entries.size(),
                               (m_entries.capacity() - m_entries.size()) * sizeof(Entry));
}

std::string_view SentenceList::operator[](std::size_t i) const
{
    const Entry& e = m_entries[i];
    // An owned entry's length is the flag alone; the real length comes from the string.
    if (e.length & kOwned)
        return m_owned[e.offset];
    // Subtracting, rather than adding offset and length, cannot wrap once the offset is checked.
    // In a 10-byte text, offset 8 with length 3 reads as empty (3 > 2), while offset 10 with
    // length 0 passes.
    if (e.offset > m_text->size() || e.length > m_text->size() - e.offset)
        return {};
    return std::string_view(*m_text).substr(e.offset, e.length);
}

void SentenceList::AddPiece(std::size_t offset, std::size_t length)
{
    m_entries.push_back({offset, length});
}

void SentenceList::AddOwned(std::string sentence)
{
    m_entries.emplace_back();
    SetOwned(m_entries.size() - 1, std::move(sentence));
}

void SentenceList::Resize(std::size_t n)
{
    reserve(n);
    // New entries are {0, 0}, which read as empty until set.
    m_entries.resize(n);
}

void SentenceList::SetOwned(std::size_t i, std::string sentence)
{
    // The index is taken before the push, so it names the string about to be added. That push may
    // reallocate m_owned and invalidate views of short owned strings.
    m_entries[i] = {m_owned.size(), kOwned};
    m_owned.push_back(std::move(sentence));
}

std::vector<std::string> SentenceList::Strings() const
{
    std::vector<std::string> all;
    all.reserve(size());
    for (std::string_view s : *this)
        all.emplace_back(s);
    return all;
}

SentenceList& SentenceList::operator=(std::vector<std::string> sentences)
{
    clear();
    m_entries.reserve(sentences.size());
    for (std::string& s : sentences)
        AddOwned(std::move(s));
    return *this;
}

bool SentenceList::operator==(const SentenceList& other) const
{
    // Equal sizes keep other[i] in range below.
    if (size() != other.size())
        return false;
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i])
            return false;
    return true;
}

bool SentenceList::operator==(const std::vector<std::string>& strings) const
{
    if (size() != strings.size())
        return false;
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i] != strings[i])
            return false;
    return true;
}

// How a list looks in a test's failure message.
void PrintTo(const SentenceList& list, std::ostream* out)
{
    *out << "{";
    for (std::size_t i = 0; i < list.size(); ++i)
        *out << (i ? ", \"" : "\"") << list[i] << "\"";
    *out << "}";
}
