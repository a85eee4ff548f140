#include "cli/WordOrder.h"

#include "core/GridColumn.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The first eight bytes of a text as a number that orders as the bytes do,
// shorter texts padded with zeros: most comparisons of a sort end there,
// without following the pointer to the word and then to its letters.
std::uint64_t Prefix(const std::string& text)
{
    std::uint64_t prefix = 0;
    const std::size_t n = std::min<std::size_t>(text.size(), 8);
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < n ? static_cast<unsigned char>(text[i]) : 0u);
    return prefix;
}

void SortByText(std::vector<const WordData*>& words, bool translation, bool ascending)
{
    struct Keyed {
        std::uint64_t prefix;
        const WordData* word;
    };
    auto text = [translation](const WordData* w) -> const std::string& {
        return translation ? w->m_translation : w->m_word;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(words.size());
    for (const WordData* word : words)
        keyed.push_back({Prefix(text(word)), word});
    // Equal prefixes (one text a prefix of the other, padded) are settled by
    // the whole texts, compared as WordRows::CompareText compares them.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& x, const Keyed& y) {
        if (x.prefix != y.prefix)
            return ascending ? x.prefix < y.prefix : y.prefix < x.prefix;
        const int c = WordRows::CompareText(text(x.word), text(y.word));
        return ascending ? c < 0 : c > 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        words[i] = keyed[i].word;
}

} // namespace

std::vector<const WordData*> OrderWords(const WordDataList& list, const RowOptions& options)
{
    std::vector<const WordData*> words;
    words.reserve(list.m_words.size());
    for (const WordData& entry : list.m_words)
        words.push_back(&entry);
    const int column = options.sortColumn;
    if (column < 0 || column >= WordRows::kColumnCount)
        return words;
    const bool ascending = options.ascending;
    // The same stable sorts on the same keys as WordRows::SortItems, from the
    // same first-occurrence order, so ties come out exactly as there.
    switch (WordColumns()[static_cast<std::size_t>(column)].sortKind) {
    case SortKind::Numeric:
        if (column == COL_COUNT) {
            std::stable_sort(words.begin(), words.end(), [ascending](const WordData* x, const WordData* y) {
                return ascending ? x->m_count < y->m_count : y->m_count < x->m_count;
            });
        } else if (!ascending) {
            // Every index is different: descending is the reverse order.
            std::reverse(words.begin(), words.end());
        }
        break;
    case SortKind::Text: SortByText(words, column == COL_TRANSLATION, ascending); break;
    case SortKind::None: break;
    }
    return words;
}
