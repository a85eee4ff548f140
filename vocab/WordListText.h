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

// The longest word the store takes, and the longest line a list may hold, in
// characters: a word longer than a few hundred characters is not one a
// learner marks, and a list is read a line at a time, so that a hostile line
// of gigabytes is refused after its first block instead of filling memory.
inline constexpr std::size_t kMaxWordLength = 256;
inline constexpr std::size_t kMaxLineLength = 100000;

// What makes word (trimmed) one the store refuses, beside not being UTF-8
// or being empty: WordTooLong (limit set) or WordHasControl (subject set);
// Success when it can be stored.
StoreResult CheckWord(std::string_view word);

// Reads a list as it arrives, a block at a time, so that a list of any size
// is never held whole. Blank lines are skipped; a line without a status takes
// defaultStatus. The first line that cannot be used fails the whole list
// (BadInput, naming source and the line), so that nothing half-read is ever
// imported; after a failure the reader takes nothing more.
class Reader {
public:
    Reader(WordStatus defaultStatus, std::string source);
    // Appends the entries of the lines that block completes; the start of a
    // line not yet ended waits for the next block.
    StoreResult Add(std::string_view block, std::vector<Entry>& entries);
    // The end of the list: its last line, when no line break ends it.
    StoreResult Finish(std::vector<Entry>& entries);

private:
    StoreResult Line(std::string_view line, std::vector<Entry>& entries);
    StoreResult LineTooLong(std::size_t lineNumber) const;
    StoreResult Fail(StoreResult result);

    WordStatus m_defaultStatus;
    std::string m_source;
    std::string m_pending; // the start of a line that no block has ended yet
    std::size_t m_lineNumber = 0;
    bool m_failed = false;
};

// The same for a whole text at once; entries is cleared first, and left
// empty when the text fails.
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
