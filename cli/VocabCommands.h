#pragma once

#include "cli/CliContext.h"
#include "cli/ImportOptions.h"
#include "cli/RowOptions.h"
#include "export/ExportOptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The commands over the learner's vocabulary: known (add, remove, list,
// import, export, mark), coverage, words with statuses, export-anki. The
// arguments come already parsed; each command returns the exit status
// (0 success, 1 usage error, 2 a file or the store that cannot be read or
// written).
struct VocabRequest {
    // --store PATH; empty: vocabulary.sqlite in the user's data folder.
    std::string storePath;
    std::string language;           // --lang CODE
    // Without --lang, for the commands that read a document (coverage, words
    // --status, export-anki): the saved From language, which stands when the
    // document's language is neither remembered nor evident from its text.
    // Empty: language is required.
    std::string fallbackLanguage;
    std::vector<std::string> words; // WORD... (add, remove, mark), UTF-8
    // --status: one status (list, mark) or several separated by commas
    // (export-anki); none given: every status (list), new and learning
    // (export-anki).
    std::optional<std::string> status;
    std::string file;                  // known import FILE ("-": standard input), or FILE.cool
    std::optional<std::string> output; // -o
    std::optional<std::string> deck;   // export-anki --deck NAME
    ImportOptions importOptions;       // known import
    bool showStatus = false;           // words --status: a fourth column
    bool hideKnown = false;            // words --hide-known
    bool json = false;                 // words --json
    RowOptions rows;                   // --sort of words and export-anki
    // export-anki: the saved export settings with the command line's
    // overrides already applied.
    ExportOptions exportOptions;
};

namespace VocabCommands {

int KnownAdd(const VocabRequest& request, CliContext& context);    // status known
int KnownRemove(const VocabRequest& request, CliContext& context); // forgets the words
int KnownMark(const VocabRequest& request, CliContext& context);   // --status S
int KnownList(const VocabRequest& request, CliContext& context);   // word<TAB>status<TAB>translation
int KnownImport(const VocabRequest& request, CliContext& context);
int KnownExport(const VocabRequest& request, CliContext& context); // the listing, to -o or standard output
// "add", "remove", "mark", "list", "import" or "export".
int Known(std::string_view subcommand, const VocabRequest& request, CliContext& context);

// Three lines: "Known words: N of M", "Text covered: P%", "Words to 95%: K".
int Coverage(const VocabRequest& request, CliContext& context);
// word<TAB>translation<TAB>count, with <TAB>status when showStatus (or the
// JSON listing with a "status" member).
int Words(const VocabRequest& request, CliContext& context);
// OUT.apkg or OUT.txt, chosen by the output's suffix; "-" writes the text
// form to standard output.
int ExportAnki(const VocabRequest& request, CliContext& context);

// The store a request names: --store, or the default in the data folder;
// empty when there is none.
std::string StorePath(const VocabRequest& request);

} // namespace VocabCommands
