/*
 * Turns list text into entries and stored words back into list text. Reader cuts the incoming
 * blocks into lines, keeps an unfinished one in m_pending, and passes each whole line to Line,
 * which splits and checks the fields and appends an Entry. Add may be called repeatedly, with
 * Finish after the last block; a failure goes through Fail, after which both refuse to go on.
 * Parse runs the same reader over a single text, and FormatLine writes the same three fields in
 * the order Line reads them.
 */
#include "vocab/WordListText.h"

#include "vocab/WordText.h"

namespace WordListText {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The line number and subject are set as fields besides appearing in the message, so a caller can
// use them without taking the text apart.
StoreResult LineError(const std::string& source, std::size_t line, StoreResult::Problem problem,
                      const std::string& what, std::string_view subject = {})
{
    StoreResult r =
        StoreResult::Error(StoreResult::Kind::BadInput, problem, source,
                           source + ", line " + std::to_string(line) + ": " + what + "; nothing was imported");
    r.line = line;
    r.subject = subject;
    return r;
}

// "U+0000": how a control character, which shows as nothing, is named.
std::string CodePointName(std::int32_t c)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string name = "U+0000";
    // Fills the digits from the right, four bits at a time: for 0x1B, i = 0 puts B at index 5 and
    // i = 1 puts 1 at index 4, giving "U+001B". Only the low 16 bits are shown.
    for (std::size_t i = 0; i < 4; ++i)
        name[5 - i] = kDigits[(c >> (4 * i)) & 0xF];
    return name;
}

// More than limit characters; the characters are counted only when the
// bytes are more, as a character takes at least one.
bool LongerThan(std::string_view text, std::size_t limit)
{
    return text.size() > limit && WordText::CodePointCount(text) > limit;
}

} // namespace

StoreResult CheckWord(std::string_view word)
{
    // Checked before the length, so a word with both faults is reported as WordHasControl.
    if (const std::size_t at = WordText::FindControl(word); at != std::string_view::npos) {
        std::size_t next = at;
        StoreResult r = StoreResult::Error(StoreResult::Kind::BadInput, StoreResult::Problem::WordHasControl, {},
                                           "a word holds a control character; nothing was changed");
        r.subject = CodePointName(WordText::NextCodePoint(word, next));
        return r;
    }
    if (LongerThan(word, kMaxWordLength)) {
        StoreResult r = StoreResult::Error(StoreResult::Kind::BadInput, StoreResult::Problem::WordTooLong, {},
                                           "a word is longer than " + std::to_string(kMaxWordLength) +
                                               " characters; nothing was changed");
        r.limit = kMaxWordLength;
        return r;
    }
    return StoreResult::Success();
}

Reader::Reader(WordStatus defaultStatus, std::string source)
    : m_defaultStatus(defaultStatus), m_source(std::move(source))
{
}

StoreResult Reader::LineTooLong(std::size_t lineNumber) const
{
    StoreResult r = LineError(m_source, lineNumber, StoreResult::Problem::LineTooLong,
                              "the line is longer than " + std::to_string(kMaxLineLength) + " characters");
    r.limit = kMaxLineLength;
    return r;
}

// Assigns a new string rather than calling clear, which would usually keep the buffer of a long
// pending line. The result passes through unchanged, so callers can fail and return in one
// statement.
StoreResult Reader::Fail(StoreResult result)
{
    m_failed = true;
    m_pending = std::string();
    return result;
}

// Entries from lines before a failing one stay in entries, so the caller must discard them, as
// Parse does.
StoreResult Reader::Add(std::string_view block, std::vector<Entry>& entries)
{
    if (m_failed)
        return StoreResult::Error(StoreResult::Kind::BadInput, "the list was refused already");
    // With the blocks "ru" and "n\nbe\n", the first leaves "ru" pending; the second completes it
    // to "run", then reads "be" directly from the block.
    while (!block.empty()) {
        const std::size_t end = block.find('\n');
        const std::string_view piece = block.substr(0, end);
        const bool ended = end != std::string_view::npos;
        block.remove_prefix(ended ? end + 1 : block.size());
        if (m_pending.empty() && ended) {
            // The common case: a whole line within the block, read in place.
            if (StoreResult r = Line(piece, entries); !r.ok())
                return r;
            continue;
        }
        // The line is checked for length as it grows, so that a line without
        // end is refused at the first block that takes it past the cap. Two
        // characters more are allowed here for a byte order mark and a '\r',
        // which Line takes off before it checks the line exactly.
        m_pending += piece;
        // Line counts a line only once it is called, so the one still growing is m_lineNumber + 1.
        if (LongerThan(m_pending, kMaxLineLength + 2))
            return Fail(LineTooLong(m_lineNumber + 1));
        if (ended) {
            // The text is moved out because Line works on a view of it, and Fail replaces
            // m_pending while that view is still in use. The clear afterwards matters because a
            // moved-from string has no guaranteed content.
            const std::string line = std::move(m_pending);
            m_pending.clear();
            if (StoreResult r = Line(line, entries); !r.ok())
                return r;
        }
    }
    return StoreResult::Success();
}

StoreResult Reader::Finish(std::vector<Entry>& entries)
{
    if (m_failed)
        return StoreResult::Error(StoreResult::Kind::BadInput, "the list was refused already");
    // A list that ends in a line break has nothing pending, so no extra empty line is counted.
    if (m_pending.empty())
        return StoreResult::Success();
    const std::string line = std::move(m_pending);
    m_pending.clear();
    return Line(line, entries);
}

StoreResult Reader::Line(std::string_view line, std::vector<Entry>& entries)
{
    // Counted before any check, blank lines included, so that messages give the line's real
    // position in the list.
    ++m_lineNumber;
    // The mark is dropped only at the start of the list; left in, it would become part of the
    // first word.
    if (m_lineNumber == 1 && line.starts_with(kByteOrderMark))
        line.remove_prefix(kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (LongerThan(line, kMaxLineLength))
        return Fail(LineTooLong(m_lineNumber));
    // Covers the whole line before it is split, so a bad byte in the translation refuses the list
    // just as one in the word does.
    if (!WordText::IsValidUtf8(line))
        return Fail(LineError(m_source, m_lineNumber, StoreResult::Problem::LineNotText, "not UTF-8 text"));
    if (WordText::Trim(line).empty())
        return StoreResult::Success();

    std::string_view fields[3];
    std::size_t fieldCount = 0;
    std::size_t from = 0;
    // "run\tknown\tcorrer\tir" gives "run", "known" and "correr\tir". Stopping at fieldCount 2
    // also keeps the writes within the three fields.
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        if (fieldCount == 2 || tab == std::string_view::npos) {
            // The translation takes the rest of the line, tabs and all:
            // only the word and the status are ours to split.
            fields[fieldCount++] = line.substr(from);
            break;
        }
        fields[fieldCount++] = line.substr(from, tab - from);
        from = tab + 1;
    }

    Entry entry;
    entry.line = m_lineNumber;
    const std::string_view word = WordText::Trim(fields[0]);
    if (word.empty())
        return Fail(LineError(m_source, m_lineNumber, StoreResult::Problem::LineWithoutWord, "the word is missing"));
    // CheckWord knows neither the source nor the line, so its result is rebuilt here as the
    // matching line problem, carrying over the subject or the limit.
    if (StoreResult bad = CheckWord(word); !bad.ok()) {
        if (bad.problem == StoreResult::Problem::WordHasControl)
            return Fail(LineError(m_source, m_lineNumber, StoreResult::Problem::LineWordHasControl,
                                  "the word holds the control character " + bad.subject, bad.subject));
        StoreResult r = LineError(m_source, m_lineNumber, StoreResult::Problem::LineWordTooLong,
                                  "the word is longer than " + std::to_string(kMaxWordLength) + " characters");
        r.limit = kMaxWordLength;
        return Fail(std::move(r));
    }
    entry.word = WordText::ToNfc(word);
    entry.status = m_defaultStatus;
    if (fieldCount > 1) {
        const std::string_view statusName = WordText::Trim(fields[1]);
        // An empty status field keeps the default, so "run\t\tcorrer" can give a translation
        // without a status.
        if (!statusName.empty()) {
            const std::optional<WordStatus> status = ParseStatus(statusName);
            if (!status)
                return Fail(LineError(m_source, m_lineNumber, StoreResult::Problem::LineUnknownStatus,
                                      "unknown status \"" + std::string(statusName) +
                                          "\" (use new, learning, known or ignored)",
                                      statusName));
            entry.status = *status;
        }
    }
    if (fieldCount > 2) {
        const std::string_view translation = WordText::Trim(fields[2]);
        // A blank third field leaves translation absent, as if the line had ended after the
        // status.
        if (!translation.empty())
            entry.translation = WordText::ToNfc(translation);
    }
    // Reached only when every field has passed, so a refused line adds no entry.
    entries.push_back(std::move(entry));
    return StoreResult::Success();
}

StoreResult Parse(std::string_view text, WordStatus defaultStatus, const std::string& source,
                  std::vector<Entry>& entries)
{
    entries.clear();
    Reader reader(defaultStatus, source);
    StoreResult result = reader.Add(text, entries);
    // Add leaves a last line without a line break pending, such as "run" in "be\nrun"; Finish
    // takes it, but only if the lines before it passed.
    if (result.ok())
        result = reader.Finish(entries);
    if (!result.ok())
        entries.clear();
    return result;
}

void AppendField(std::string& line, std::string_view text)
{
    // Replacement starts at the appended text, so the tabs already separating earlier fields
    // survive. Each replaced byte is ASCII and never part of a longer UTF-8 sequence, so other
    // characters stay whole.
    const std::size_t from = line.size();
    line += text;
    for (std::size_t i = from; i < line.size(); ++i)
        if (line[i] == '\t' || line[i] == '\r' || line[i] == '\n')
            line[i] = ' ';
}

std::string FormatLine(const StoredWord& word)
{
    std::string line;
    AppendField(line, word.display);
    line += '\t';
    line += StatusName(word.status);
    // Written even when the translation is empty: the line is then "run\tknown\t\n", which Line
    // reads back as having no translation.
    line += '\t';
    AppendField(line, word.translation);
    line += '\n';
    return line;
}

std::string Format(std::span<const StoredWord> words)
{
    std::string text;
    for (const StoredWord& word : words)
        text += FormatLine(word);
    return text;
}

} // namespace WordListText
