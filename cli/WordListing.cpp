#include "cli/WordListing.h"

#include "export/JsonText.h"
#include "vocab/WordListText.h"

#include <string>
#include <string_view>

// A translation is free text, and a tab or line break in it would shift or
// split the line for whoever reads the list, so those become spaces in a
// field (the JSON listing keeps them).
using WordListText::AppendField;

void WriteWordListing(std::span<const WordEntry> words, const WordListingOptions& options,
                      const std::vector<WordStatus>* statuses, CliOutput& out)
{
    auto statusOf = [&](std::size_t i) { return statuses ? (*statuses)[i] : WordStatus::New; };
    std::string line;
    bool first = true;
    if (options.json)
        out.Write("[");
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordEntry& word = words[i];
        const WordStatus status = statusOf(i);
        if (options.hideKnown && IsUnderstood(status))
            continue;
        // The members in the order of their names, as a JSON writer that
        // sorts them puts them.
        if (options.json) {
            line.assign(first ? "\n    {\n        \"count\": " : ",\n    {\n        \"count\": ");
            line += std::to_string(word.count);
            if (options.withStatus) {
                line += ",\n        \"status\": \"";
                line += StatusName(status);
                line += '"';
            }
            line += ",\n        \"translation\": ";
            JsonText::AppendString(line, word.translation);
            line += ",\n        \"word\": ";
            JsonText::AppendString(line, word.word);
            line += "\n    }";
        } else {
            line.clear();
            AppendField(line, word.word);
            line += '\t';
            AppendField(line, word.translation);
            line += '\t';
            line += std::to_string(word.count);
            if (options.withStatus) {
                line += '\t';
                line += StatusName(status);
            }
            line += '\n';
        }
        out.Write(line);
        first = false;
    }
    if (options.json)
        out.Write(first ? "]\n" : "\n]\n");
}
