#include "vocab/WordListText.h"

#include "vocab/WordText.h"

namespace WordListText {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

StoreResult ParseLines(std::string_view text, WordStatus defaultStatus, const std::string& source,
                       std::vector<Entry>& entries);

} // namespace

StoreResult Parse(std::string_view text, WordStatus defaultStatus, const std::string& source,
                  std::vector<Entry>& entries)
{
    entries.clear();
    StoreResult result = ParseLines(text, defaultStatus, source, entries);
    if (!result.ok())
        entries.clear();
    return result;
}

namespace {

StoreResult ParseLines(std::string_view text, WordStatus defaultStatus, const std::string& source,
                       std::vector<Entry>& entries)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!WordText::IsValidUtf8(line))
            return LineError(source, lineNumber, StoreResult::Problem::LineNotText, "not UTF-8 text");
        if (WordText::Trim(line).empty())
            continue;

        std::string_view fields[3];
        std::size_t fieldCount = 0;
        std::size_t from = 0;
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
        entry.line = lineNumber;
        const std::string_view word = WordText::Trim(fields[0]);
        if (word.empty())
            return LineError(source, lineNumber, StoreResult::Problem::LineWithoutWord, "the word is missing");
        entry.word = WordText::ToNfc(word);
        entry.status = defaultStatus;
        if (fieldCount > 1) {
            const std::string_view statusName = WordText::Trim(fields[1]);
            if (!statusName.empty()) {
                const std::optional<WordStatus> status = ParseStatus(statusName);
                if (!status)
                    return LineError(source, lineNumber, StoreResult::Problem::LineUnknownStatus,
                                     "unknown status \"" + std::string(statusName) +
                                         "\" (use new, learning, known or ignored)",
                                     statusName);
                entry.status = *status;
            }
        }
        if (fieldCount > 2) {
            const std::string_view translation = WordText::Trim(fields[2]);
            if (!translation.empty())
                entry.translation = WordText::ToNfc(translation);
        }
        entries.push_back(std::move(entry));
    }
    return StoreResult::Success();
}

} // namespace

void AppendField(std::string& line, std::string_view text)
{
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
