/*
 * Filters the word list in one pass, by tick or status and then by count limits, copying each row
 * that passes until the entry limit is met.
 */
#include "export/AnkiSelection.h"

#include "export/CountLimits.h"

#include <algorithm>
#include <climits>

std::vector<AnkiNote> SelectAnkiNotes(std::span<const AnkiNote> rows, std::span<const bool> ticked,
                                      const AnkiSelection& selection, const ExportOptions& options)
{
    std::vector<AnkiNote> notes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (options.maxEntries > 0 && notes.size() >= static_cast<std::size_t>(options.maxEntries))
            break;
        const AnkiNote& row = rows[i];
        if (selection.tickedOnly) {
            if (i >= ticked.size() || !ticked[i])
                continue;
        } else if (std::find(selection.statuses.begin(), selection.statuses.end(), row.status) ==
                   selection.statuses.end()) {
            continue;
        }
        // Clamped before narrowing: a count of 3,000,000,000 is tested as 2147483647, not as a
        // wrapped negative. The note keeps its full count.
        WordData entry(row.word, static_cast<std::int32_t>(std::min<std::int64_t>(row.count, INT32_MAX)));
        if (!PassesCountLimits(entry, options))
            continue;
        notes.push_back(row);
    }
    return notes;
}
