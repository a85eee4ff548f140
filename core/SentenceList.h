#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The sentences of a text sample. A sentence the split cut out of the text is
// kept as its place in the text (16 bytes, not a second copy of the book); a
// sentence that is not a piece of the text (one a file brought with it) is
// kept as a string of its own. Either way it reads as a view of its text.
class SentenceList {
public:
    explicit SentenceList(const std::string& text) : m_text(&text) {}
    SentenceList(const SentenceList&) = delete;
    SentenceList& operator=(const SentenceList&) = delete;

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear();
    void reserve(std::size_t n);

    // The sentence; a piece that no longer lies inside the text (it changed
    // under the list) reads as empty rather than beyond its end.
    std::string_view operator[](std::size_t i) const;

    void AddPiece(std::size_t offset, std::size_t length);
    void AddOwned(std::string sentence);
    // Makes the list n sentences long, each of them then set by SetPiece
    // (several threads may set different sentences at once) or SetOwned
    // (one thread at a time): a list filled out of order.
    void Resize(std::size_t n);
    void SetPiece(std::size_t i, std::size_t offset, std::size_t length) { m_entries[i] = {offset, length}; }
    void SetOwned(std::size_t i, std::string sentence);
    // Replaces the list by sentences of their own (fixtures, tests).
    SentenceList& operator=(std::vector<std::string> sentences);

    std::string_view back() const { return (*this)[size() - 1]; }
    // The same sentences in the same order, however each is kept.
    bool operator==(const SentenceList& other) const;
    bool operator==(const std::vector<std::string>& strings) const;

    // A copy of every sentence, for checks and small jobs.
    std::vector<std::string> Strings() const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        const_iterator(const SentenceList* list, std::size_t i) : m_list(list), m_i(i) {}
        std::string_view operator*() const { return (*m_list)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_i == other.m_i; }

    private:
        const SentenceList* m_list;
        std::size_t m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_entries.size()}; }

private:
    static constexpr std::uint64_t kOwned = std::uint64_t{1} << 63;
    struct Entry {
        std::uint64_t offset; // into the text, or into m_owned when owned
        std::uint64_t length; // kOwned set for a sentence of its own
    };
    const std::string* m_text;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_owned;
};

void PrintTo(const SentenceList& list, std::ostream* out);
