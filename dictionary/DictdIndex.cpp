/*
 * Searches a dictd index in place: the constructor samples the line order, and Find then does a
 * binary search either over the raw bytes or over a sorted table of line starts. Both ways compare
 * headwords cut at the first tab and parse the numbers only of lines that match. Returned
 * headwords are views into the index bytes and live no longer than those. The table is filled from
 * const calls through mutable members, so one object belongs to one thread.
 */
#include "dictionary/DictdIndex.h"

#include <algorithm>
#include <cstring>

namespace {

// What a headword is compared by: the bytes before the first tab.
std::string_view HeadwordOf(std::string_view line)
{
    return line.substr(0, std::min(line.find('\t'), line.size()));
}

int DigitValue(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Lines sampled to judge the order: enough that a locale's collation, which
// moves accented and capitalised words about, is all but certain to show.
constexpr std::size_t kOrderSamples = 512;

} // namespace

DictdIndex::DictdIndex(std::string_view bytes) : m_bytes(bytes)
{
    if (m_bytes.empty())
        return;
    // Pairs of neighbouring lines spread through the file: each pair must be
    // in order, and so must the pairs among themselves.
    std::string_view previous;
    bool first = true;
    // Sample i is the line holding byte size * i / 512, so i = 0 gives the first line and i = 256
    // the middle one. In a small file several samples share a line, which is harmless because
    // equal headwords count as ordered.
    for (std::size_t i = 0; i < kOrderSamples && m_inByteOrder; ++i) {
        const std::size_t start = LineStartBefore(m_bytes.size() * i / kOrderSamples);
        const std::string_view line = LineAt(start);
        const std::string_view headword = HeadwordOf(line);
        const std::size_t nextStart = start + line.size() + 1;
        if (!first && headword < previous)
            m_inByteOrder = false;
        if (nextStart < m_bytes.size() && HeadwordOf(LineAt(nextStart)) < headword)
            m_inByteOrder = false;
        previous = headword;
        first = false;
    }
}

bool DictdIndex::DecodeNumber(std::string_view digits, std::uint64_t& value)
{
    // 10 digits are 60 bits, beyond any file.
    if (digits.empty() || digits.size() > 10)
        return false;
    std::uint64_t number = 0;
    for (char c : digits) {
        const int digit = DigitValue(c);
        if (digit < 0)
            return false;
        // Most significant digit first: "Bk" is 1, then 1 * 64 + 36 = 100.
        number = number * 64 + static_cast<std::uint64_t>(digit);
    }
    value = number;
    return true;
}

bool DictdIndex::ParseLine(std::string_view line, Entry& entry)
{
    // Without this, the CR of a CR LF line would be read as a digit of the length and the line
    // refused.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos)
        return false;
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos)
        return false;
    // A fourth field (the headword as written, from dictfmt --index-keep-orig)
    // may follow the length.
    const std::size_t tab3 = line.find('\t', tab2 + 1);
    const std::string_view length = line.substr(tab2 + 1, tab3 == std::string_view::npos ? line.npos : tab3 - tab2 - 1);
    if (!DecodeNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), entry.offset) || !DecodeNumber(length, entry.length))
        return false;
    entry.headword = line.substr(0, tab1);
    return true;
}

bool DictdIndex::IsHeader(std::string_view headword)
{
    return headword.starts_with("00-database-") || headword.starts_with("00database");
}

std::string_view DictdIndex::LineAt(std::size_t start) const
{
    const std::size_t end = m_bytes.find('\n', start);
    return m_bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string_view DictdIndex::HeadwordAt(std::size_t start) const
{
    return HeadwordOf(LineAt(start));
}

// Steps back to the start of the line that holds position. A line break belongs to the line it
// ends, and a position just after one is already a start.
std::size_t DictdIndex::LineStartBefore(std::size_t position) const
{
    position = std::min(position, m_bytes.size());
    while (position > 0 && m_bytes[position - 1] != '\n')
        --position;
    return position;
}

// The first line whose headword is not below key (a line start, or the end).
std::size_t DictdIndex::LowerBound(std::string_view key) const
{
    std::size_t low = 0;
    std::size_t high = m_bytes.size();
    while (low < high) {
        const std::size_t start = LineStartBefore(low + (high - low) / 2);
        const std::string_view line = LineAt(start);
        if (HeadwordOf(line) < key)
            low = start + line.size() + 1;
        else
            high = start;
    }
    // A last line without a line break can put low one past the end.
    return std::min(low, m_bytes.size());
}

void DictdIndex::BuildSortedLines() const
{
    if (m_sortedBuilt)
        return;
    m_sortedBuilt = true;
    for (std::size_t start = 0; start < m_bytes.size();) {
        const std::string_view line = LineAt(start);
        if (!line.empty())
            m_sortedLines.push_back(start);
        start += line.size() + 1;
    }
    // Stable, so entries that share a headword keep the file's order, as in the byte search.
    std::stable_sort(m_sortedLines.begin(), m_sortedLines.end(),
                     [this](std::size_t a, std::size_t b) { return HeadwordAt(a) < HeadwordAt(b); });
}

std::vector<DictdIndex::Entry> DictdIndex::Find(std::string_view key, bool& damaged) const
{
    std::vector<Entry> found;
    // An empty key would match blank lines and report them as damage.
    if (key.empty())
        return found;
    const auto take = [&](std::string_view line) {
        Entry entry;
        // The flag is raised here but never cleared, so the caller sets it to false first.
        if (ParseLine(line, entry))
            found.push_back(entry);
        else
            damaged = true;
    };
    if (m_inByteOrder) {
        for (std::size_t start = LowerBound(key); start < m_bytes.size();) {
            const std::string_view line = LineAt(start);
            if (HeadwordOf(line) != key)
                break;
            take(line);
            start += line.size() + 1;
        }
        return found;
    }
    BuildSortedLines();
    auto it = std::lower_bound(m_sortedLines.begin(), m_sortedLines.end(), key,
                               [this](std::size_t start, std::string_view k) { return HeadwordAt(start) < k; });
    for (; it != m_sortedLines.end() && HeadwordAt(*it) == key; ++it)
        take(LineAt(*it));
    return found;
}

bool DictdIndex::Has(std::string_view key) const
{
    bool damaged = false;
    // A matching line that does not parse still counts as present.
    return !Find(key, damaged).empty() || damaged;
}

std::size_t DictdIndex::EntryCount() const
{
    std::size_t count = 0;
    for (std::size_t start = 0; start < m_bytes.size();) {
        const char* end = static_cast<const char*>(std::memchr(m_bytes.data() + start, '\n', m_bytes.size() - start));
        const std::size_t stop = end ? static_cast<std::size_t>(end - m_bytes.data()) : m_bytes.size();
        // Blank lines and headers are left out, but malformed lines are counted, since nothing is
        // parsed here. The test for a leading 0 spares other lines the call to IsHeader.
        if (stop > start && !(m_bytes[start] == '0' && IsHeader(m_bytes.substr(start, stop - start))))
            ++count;
        start = stop + 1;
    }
    return count;
}

void DictdIndex::ForEach(const std::function<void(const Entry&)>& visit) const
{
    for (std::size_t start = 0; start < m_bytes.size();) {
        const std::string_view line = LineAt(start);
        Entry entry;
        if (ParseLine(line, entry))
            visit(entry);
        start += line.size() + 1;
    }
}
