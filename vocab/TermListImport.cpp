/*
 * Turns the text of a CSV or TSV term list into word entries for the store. Read drives the work:
 * RecordReader cuts the text into records, the first record tells where each column is, and the
 * other rows are gathered before the first of them is judged, because the language test needs them
 * all. After that a row ends the import with a failure, is counted as left out, or becomes an
 * entry. HasHeader and GuessSeparator look only at the start of the text and keep nothing, so a
 * caller can use them to choose the arguments for Read.
 */
#include "vocab/TermListImport.h"

#include "vocab/WordText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace TermListImport {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Touches ASCII letters only, so the bytes of multi-byte UTF-8 characters stay intact and the
// result does not depend on the locale.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}

// One record of RFC 4180: fields split by separator, a quoted field may hold
// the separator, line breaks and doubled quotes. Reads from text at pos, and
// leaves pos past the record's line break.
struct Record {
    std::vector<std::string> fields;
    std::size_t line = 0; // where it starts, 1-based
};

class RecordReader {
public:
    RecordReader(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    // To be asked before Next when reading rows: at the end of the text Next still succeeds, with
    // a single empty field. A final line break therefore adds no extra record.
    bool AtEnd() const { return m_pos >= m_text.size(); }

    // false when a quoted field never closes; failedLine is then its line.
    bool Next(Record& record, std::size_t& failedLine)
    {
        // One empty field to begin with, so that back() below is valid. This also makes a record
        // usable again after ReadRows has moved it away.
        record.fields.assign(1, {});
        record.line = m_line;
        bool quoted = false;
        std::size_t quoteLine = 0;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            // Taken anew for each character, since emplace_back below may move the fields.
            std::string& field = record.fields.back();
            if (quoted) {
                if (c == '"') {
                    // A doubled quote stands for one: "a ""b""" is read as a "b".
                    if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                        field += '"';
                        ++m_pos;
                    } else {
                        quoted = false;
                    }
                } else {
                    if (c == '\n')
                        ++m_line;
                    field += c;
                }
                continue;
            }
            // A quote opens quoting only while the field is empty; in 5" nail it is an ordinary
            // character.
            if (c == '"' && field.empty()) {
                quoted = true;
                quoteLine = m_line;
            } else if (c == m_separator) {
                record.fields.emplace_back();
            } else if (c == '\n') {
                ++m_line;
                break;
            } else if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') {
                // CRLF: the LF ends the record.
            } else {
                // This includes a CR without an LF after it: a lone CR does not end a record.
                field += c;
            }
        }
        if (quoted) {
            // The opening quote's line, because m_line has by now moved on past every break the
            // open field swallowed.
            failedLine = quoteLine;
            return false;
        }
        return true;
    }

private:
    std::string_view m_text;
    char m_separator;
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
};

std::string_view WithoutBom(std::string_view text)
{
    // Left in place, the mark would become part of the first column's name.
    if (text.starts_with(kBom))
        text.remove_prefix(kBom.size());
    return text;
}

// The columns a term list may have besides term.
constexpr std::array<std::string_view, 9> kOtherColumns = {
    "language", "translation", "parent", "status", "tags", "added", "pronunciation", "romanization", "link_status"};

// An empty result means the value is unknown, which makes ReadRows give up the whole list. The
// length test below keeps "12" from being taken for 1; like "6", it goes on to ParseStatus.
std::optional<WordStatus> StatusOf(std::string_view value)
{
    const std::string text = Lower(WordText::Trim(value));
    if (text.empty() || text == "99" || text == "w")
        return WordStatus::Known;
    if (text == "98" || text == "i")
        return WordStatus::Ignored;
    if (text == "0")
        return WordStatus::New;
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5')
        return WordStatus::Learning;
    return ParseStatus(text);
}

// Positions in the header row; an unset one means that the list lacks the column.
struct Columns {
    std::optional<std::size_t> term, translation, parent, status, language;
};

Columns Find(const std::vector<std::string>& header)
{
    Columns columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name = Lower(WordText::Trim(header[i]));
        std::optional<std::size_t>* slot = name == "term"          ? &columns.term
                                           : name == "translation" ? &columns.translation
                                           : name == "parent"      ? &columns.parent
                                           : name == "status"      ? &columns.status
                                           : name == "language"    ? &columns.language
                                                                   : nullptr;
        // When a name occurs twice, the first column counts.
        if (slot && !*slot)
            *slot = i;
    }
    return columns;
}

// A missing column and a row too short to reach it look the same: empty. The view points into
// record and must not outlive it.
std::string_view FieldOf(const Record& record, std::optional<std::size_t> column)
{
    return column && *column < record.fields.size() ? std::string_view(record.fields[*column]) : std::string_view();
}

} // namespace

char GuessSeparator(std::string_view text)
{
    text = WithoutBom(text);
    const std::string_view first = text.substr(0, text.find('\n'));
    return first.find('\t') != std::string_view::npos ? '\t' : ',';
}

// Goes through RecordReader, so quoted names are recognised too. "Term,Status" is a header;
// "term,notes" is not, as notes is no known column.
bool HasHeader(std::string_view text, char separator)
{
    RecordReader reader(WithoutBom(text), separator);
    Record header;
    std::size_t failedLine = 0;
    if (!reader.Next(header, failedLine))
        return false;
    bool term = false;
    bool other = false;
    for (const std::string& field : header.fields) {
        const std::string name = Lower(WordText::Trim(field));
        term = term || name == "term";
        other = other || std::find(kOtherColumns.begin(), kOtherColumns.end(), name) != kOtherColumns.end();
    }
    return term && other;
}

namespace {

// May return a failure with earlier rows already in terms; Read clears them.
ImportFailure ReadRows(std::string_view text, char separator, const LanguageMatch& matches, ImportedTerms& terms)
{
    RecordReader reader(WithoutBom(text), separator);
    Record record;
    std::size_t failedLine = 0;
    if (!reader.Next(record, failedLine)) {
        ImportFailure f = ImportFailure::Of(ImportFailure::Problem::UnclosedQuote);
        f.line = failedLine;
        return f;
    }
    const Columns columns = Find(record.fields);
    if (!columns.term)
        return ImportFailure::Of(ImportFailure::Problem::NoTermColumn);

    // As all rows are split first, an unclosed quote near the end is reported ahead of an unknown
    // status further up.
    std::vector<Record> rows;
    while (!reader.AtEnd()) {
        if (!reader.Next(record, failedLine)) {
            ImportFailure f = ImportFailure::Of(ImportFailure::Problem::UnclosedQuote);
            f.line = failedLine;
            return f;
        }
        // A row of bare separators such as ",," has three fields and goes on to the checks below.
        if (record.fields.size() == 1 && WordText::Trim(record.fields[0]).empty())
            continue; // a blank line
        rows.push_back(std::move(record));
    }
    // A list of one language is taken whole, whatever the language is called
    // in it; only a list of several asks which rows are the learner's.
    bool oneLanguage = true;
    // Compared exactly as written: "English" and "english" make two languages, and matches is then
    // asked about each row.
    for (const Record& row : rows)
        oneLanguage = oneLanguage && FieldOf(row, columns.language) == FieldOf(rows.front(), columns.language);

    for (const Record& row : rows) {
        // Text and status are checked before the language, so a bad row of another language also
        // fails the import.
        for (const std::string& field : row.fields) {
            if (!WordText::IsValidUtf8(field)) {
                ImportFailure f = ImportFailure::Of(ImportFailure::Problem::NotText);
                f.line = row.line;
                return f;
            }
        }
        const std::optional<WordStatus> status = StatusOf(FieldOf(row, columns.status));
        if (!status) {
            ImportFailure f = ImportFailure::Of(ImportFailure::Problem::UnknownStatus);
            f.line = row.line;
            f.subject = std::string(WordText::Trim(FieldOf(row, columns.status)));
            return f;
        }
        if (!oneLanguage && !matches(WordText::Trim(FieldOf(row, columns.language)))) {
            ++terms.otherLanguage;
            continue;
        }
        // A term may hold a line break only by mistake; it stays one word.
        std::string word(WordText::Trim(FieldOf(row, columns.term)));
        std::replace_if(
            word.begin(), word.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
        word = WordText::ToNfc(WordText::Trim(word));
        // Unlike an unknown status, an unusable word costs only its own row.
        if (word.empty() || !WordListText::CheckWord(word).ok()) {
            ++terms.unusable;
            continue;
        }
        // Counted only for rows that are kept; the word itself is imported without its parent.
        if (!WordText::Trim(FieldOf(row, columns.parent)).empty())
            ++terms.parentsNotKept;
        WordListText::Entry entry;
        entry.word = std::move(word);
        entry.status = *status;
        entry.line = row.line;
        // Stays unset when empty, which makes VocabularyStore::StoreWords keep a translation it
        // already has.
        if (const std::string_view translation = WordText::Trim(FieldOf(row, columns.translation));
            !translation.empty())
            entry.translation = WordText::ToNfc(translation);
        terms.entries.push_back(std::move(entry));
    }
    return {};
}

} // namespace

ImportFailure Read(std::string_view text, char separator, const LanguageMatch& matches, ImportedTerms& terms)
{
    terms = {};
    ImportFailure failure = ReadRows(text, separator, matches, terms);
    // Nothing half-read is ever imported.
    if (!failure.ok())
        terms = {};
    return failure;
}

} // namespace TermListImport
