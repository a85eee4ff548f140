#pragma once

#include "vocab/StoreResult.h"
#include "vocab/StoredWord.h"
#include "vocab/WordStatus.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The plain-text word lists the store reads and writes: one word per line, or
// the tab-separated "word<TAB>status<TAB>translation" lines that a listing
// prints, so that a listing can be read back. UTF-8, with or without a byte
// order mark; lines end in LF or CRLF.
namespace WordListText {

struct Entry {
    std::string word; // NFC, trimmed
    WordStatus status = WordStatus::Known;
    std::optional<std::string> translation; // absent or empty: leave the stored one
    std::size_t line = 0;                   // 1-based, for messages
};

// Reads every line of text; blank lines are skipped. A line without a status
// takes defaultStatus. The first line that cannot be used fails the whole
// text (BadInput, naming source and the line), so that nothing half-read is
// ever imported.
StoreResult Parse(std::string_view text, WordStatus defaultStatus, const std::string& source,
                  std::vector<Entry>& entries);

// One line of a listing, ending in "\n". Tabs and line breaks inside the word
// or the translation become spaces, so one word stays one line of three fields.
std::string FormatLine(const StoredWord& word);
// Appends text to line as one tab-separated field: its tabs and line breaks
// become spaces.
void AppendField(std::string& line, std::string_view text);
std::string Format(std::span<const StoredWord> words);

} // namespace WordListText
