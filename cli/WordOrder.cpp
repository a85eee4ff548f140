#include "cli/WordOrder.h"

#include "core/GridColumn.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"

#include <algorithm>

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
    case SortKind::Text: {
        const bool translation = column == COL_TRANSLATION;
        std::stable_sort(words.begin(), words.end(), [ascending, translation](const WordData* x, const WordData* y) {
            const int c = translation ? WordRows::CompareText(x->m_translation, y->m_translation)
                                      : WordRows::CompareText(x->m_word, y->m_word);
            return ascending ? c < 0 : c > 0;
        });
        break;
    }
    case SortKind::None: break;
    }
    return words;
}
