#include "cli/WordOrder.h"

#include "core/Collation.h"
#include "core/GridColumn.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The rows of the command line sort in the collation common to all
// languages, as a rows table without a language does.
void SortByText(std::vector<WordEntry>& words, bool translation, bool ascending)
{
    std::vector<std::string_view> texts;
    texts.reserve(words.size());
    for (const WordEntry& word : words)
        texts.push_back(translation ? word.translation : word.word);
    const std::vector<std::uint32_t> order = CollatedOrder({}, texts, ascending);
    texts.clear();
    std::vector<WordEntry> sorted;
    sorted.reserve(words.size());
    for (const std::uint32_t place : order)
        sorted.push_back(words[place]);
    words = std::move(sorted);
}

} // namespace

std::vector<WordEntry> OrderWords(const WordDataList& list, const RowOptions& options)
{
    std::vector<WordEntry> words;
    words.reserve(list.Words().size());
    for (const WordEntry entry : list.Words())
        words.push_back(entry);
    const int column = options.sortColumn;
    if (column < 0 || column >= WordRows::kColumnCount)
        return words;
    const bool ascending = options.ascending;
    // The same stable sorts on the same keys as WordRows::SortItems, from the
    // same first-occurrence order, so ties come out exactly as there.
    switch (WordColumns()[static_cast<std::size_t>(column)].sortKind) {
    case SortKind::Numeric:
        if (column == COL_COUNT) {
            std::stable_sort(words.begin(), words.end(), [ascending](const WordEntry& x, const WordEntry& y) {
                return ascending ? x.count < y.count : y.count < x.count;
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
