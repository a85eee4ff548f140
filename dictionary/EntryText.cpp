/*
 * Turns the raw text of a dictionary definition into a headword and a list of senses, and one
 * sense into plain words to fill in. Parse splits the text into lines, takes the first non-blank
 * one for the headword and walks the rest with one piece of state: whether a numbered sense is
 * being gathered. SuggestionText works on a single sense, apart from Parse. Both rely on
 * CollapseWhitespace, and nothing is kept between calls.
 */
#include "dictionary/EntryText.h"

#include <cctype>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::size_t Indentation(std::string_view line)
{
    std::size_t n = 0;
    while (n < line.size() && (line[n] == ' ' || line[n] == '\t'))
        n += line[n] == '\t' ? 8 : 1;
    return n;
}

std::string_view TrimLeft(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    return line;
}

// "12. text" -> "text"; false when the line has no such number.
bool NumberedText(std::string_view line, std::string_view& text)
{
    // At most three digits count and a blank must follow the dot, so "1984. x" and "3.5 kg" are no
    // numbered lines. For "12. text" digits is 2 and the text starts at offset 4. The result is a
    // view into the caller's line, and text is left alone on false.
    line = TrimLeft(line);
    std::size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])))
        ++digits;
    if (digits == 0 || digits > 3 || digits + 1 >= line.size() || line[digits] != '.' || !IsBlank(line[digits + 1]))
        return false;
    text = line.substr(digits + 2);
    return true;
}

std::string HeadwordOf(std::string_view line)
{
    // The nearest mark wins, whatever its place in the list. Each mark begins with a blank, so the
    // slash inside "and/or" cuts nothing.
    std::size_t end = line.size();
    for (const std::string_view mark : {std::string_view(" /"), std::string_view(" <"), std::string_view(" ("),
                                        std::string_view(" ["), std::string_view(" {")})
        if (const std::size_t at = line.find(mark); at != std::string_view::npos && at < end)
            end = at;
    return CollapseWhitespace(line.substr(0, end));
}

// A numbered item may hold nothing but blanks ("2.  "); it is no sense.
void AddSense(std::vector<std::string>& senses, std::string_view text)
{
    if (std::string sense = CollapseWhitespace(text); !sense.empty())
        senses.push_back(std::move(sense));
}

} // namespace

std::string CollapseWhitespace(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (char c : text) {
        if (IsBlank(c)) {
            // A blank is only noted here and written before the next visible character, so
            // trailing ones vanish; while out is empty it is not even noted, which drops the
            // leading ones.
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

EntryText EntryText::Parse(std::string_view definition)
{
    EntryText entry;
    std::vector<std::string_view> lines;
    // start may equal the size, so the piece after the last line break is kept too, even an empty
    // one; the next start then passes the size and ends the loop.
    for (std::size_t start = 0; start <= definition.size();) {
        std::size_t end = definition.find('\n', start);
        if (end == std::string_view::npos)
            end = definition.size();
        lines.push_back(definition.substr(start, end - start));
        start = end + 1;
    }
    std::size_t first = 0;
    while (first < lines.size() && TrimLeft(lines[first]).empty())
        ++first;
    if (first == lines.size())
        return entry;
    entry.headwordLine = CollapseWhitespace(lines[first]);
    entry.headword = HeadwordOf(entry.headwordLine);

    std::string numbered;
    bool inNumbered = false;
    std::string body;
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string_view text = TrimLeft(line);
        if (text.empty())
            continue;
        // Kept for the fallback at the end, whatever the line turns out to be.
        body += std::string(line) + "\n";
        std::string_view numberedText;
        if (NumberedText(line, numberedText)) {
            if (inNumbered)
                AddSense(entry.senses, numbered);
            numbered = std::string(numberedText);
            inNumbered = true;
            continue;
        }
        if (inNumbered && Indentation(line) >= 2) {
            numbered += " " + std::string(text);
            continue;
        }
        if (inNumbered) {
            AddSense(entry.senses, numbered);
            numbered.clear();
            inNumbered = false;
        }
        if (Indentation(line) >= 2 || text.starts_with("see:"))
            continue;
        AddSense(entry.senses, text);
    }
    // The last numbered sense has no later line that would store it.
    if (inNumbered)
        AddSense(entry.senses, numbered);
    if (entry.senses.empty())
        AddSense(entry.senses, body);
    return entry;
}

std::string SuggestionText(std::string_view sense)
{
    std::string out;
    out.reserve(sense.size());
    int angle = 0;
    int square = 0;
    for (char c : sense) {
        // A bracket inside the other kind is not counted, so the two depths are never above zero
        // together. A closing bracket without its opener is kept as text; an opener never closed
        // drops all that follows.
        if (c == '<' && square == 0) {
            ++angle;
            continue;
        }
        if (c == '>' && angle > 0) {
            --angle;
            continue;
        }
        if (c == '[' && angle == 0) {
            ++square;
            continue;
        }
        if (c == ']' && square > 0) {
            --square;
            continue;
        }
        if (angle == 0 && square == 0)
            out += c;
    }
    std::string collapsed = CollapseWhitespace(out);
    std::string tidy;
    tidy.reserve(collapsed.size());
    for (std::size_t i = 0; i < collapsed.size(); ++i) {
        // "house <n>, home" has become "house , home" by now; the blank before the comma goes
        // here. Blanks are single, so one character of lookahead is enough.
        if (collapsed[i] == ' ' && i + 1 < collapsed.size() && (collapsed[i + 1] == ',' || collapsed[i + 1] == ';'))
            continue;
        tidy += collapsed[i];
    }
    while (!tidy.empty() && (tidy.back() == ',' || tidy.back() == ';' || tidy.back() == ' '))
        tidy.pop_back();
    while (!tidy.empty() && (tidy.front() == ',' || tidy.front() == ';' || tidy.front() == ' '))
        tidy.erase(tidy.begin());
    return tidy;
}
