#include "cli/RowOptions.h"

#include "core/GridColumn.h"
#include "core/WordDataList.h"

bool ParseSortOption(std::string_view text, RowOptions& options)
{
    std::string_view name = text;
    std::string_view direction;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        name = text.substr(0, colon);
        direction = text.substr(colon + 1);
        if (direction != "asc" && direction != "desc")
            return false;
    }
    // The names are the column titles, so the command line and the grid's
    // header always agree; "#" and "select" do not sort and are refused.
    for (const GridColumn& column : WordColumns()) {
        if (column.sortKind == SortKind::None || column.title != name)
            continue;
        options.sortColumn = column.index;
        options.ascending = direction.empty() ? column.ascendingFirst : direction == "asc";
        return true;
    }
    return false;
}

WordRows RowsFromOptions(const WordDataList& list, const RowOptions& options)
{
    WordRows rows;
    rows.Refill(list.Words());
    if (options.sortColumn >= 0)
        rows.SortItems(options.sortColumn, options.ascending);
    return rows;
}
