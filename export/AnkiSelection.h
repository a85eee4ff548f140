#pragma once

#include "export/AnkiNote.h"
#include "export/ExportOptions.h"

#include <span>
#include <string>
#include <vector>

// Which of the list's words go to Anki: the ticked ones, or those of the
// chosen statuses (by default the words still to learn), within the export's
// count limits and at most its number of entries, in the list's order.
struct AnkiSelection {
    bool tickedOnly = false;
    std::vector<std::string> statuses = {"new", "learning"};
};

// rows in display order; ticked[i] is row i's check mark (missing: not ticked).
std::vector<AnkiNote> SelectAnkiNotes(std::span<const AnkiNote> rows, std::span<const bool> ticked,
                                      const AnkiSelection& selection, const ExportOptions& options);
