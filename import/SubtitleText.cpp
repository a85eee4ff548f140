/*
 * Reduces SubRip and WebVTT files to the words of their cues and counts the cues. Both readers
 * split the input into line views, which point into the caller's buffer, and find cues by the same
 * timing test. SubRip is walked line by line, WebVTT in blocks between blank lines. Cue text from
 * either goes through AppendCueLine, which strips tags and, for WebVTT only, then decodes
 * character references. A ruby flag held by each reader carries over from one line of a cue to the
 * next. Both ask the job about cancelling now and then and drop the partial result if it says yes.
 */
#include "import/SubtitleText.h"

#include "import/ImportJob.h"
#include "import/Utf8Text.h"

#include <libxml/HTMLparser.h>

#include <vector>

namespace {

// Lines and cues between two looks at the cancel button.
constexpr std::size_t kCancelEveryLines = 16384;
constexpr std::size_t kCancelEveryBlocks = 4096;

// Splits text into lines at \n, \r\n or \r.
std::vector<std::string_view> Lines(std::string_view text)
{
    // A line break at the very end adds no empty line, while blank lines in between are kept as
    // empty views: "a\r\n\nb\n" gives "a", "" and "b".
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\f\v") == std::string_view::npos;
}

std::string_view Trim(std::string_view s)
{
    const std::size_t from = s.find_first_not_of(" \t");
    if (from == std::string_view::npos)
        return {};
    const std::size_t to = s.find_last_not_of(" \t");
    return s.substr(from, to - from + 1);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!IsDigit(c))
            return false;
    return true;
}

// Reads digits at s[i...], at least min and at most max of them.
bool Digits(std::string_view s, std::size_t& i, std::size_t min, std::size_t max)
{
    // Takes no more than max digits and leaves the rest unread, so "00:012.5" fails in
    // IsTimestamp: after "01" the next character is neither ':' nor a separator. On failure i may
    // already have moved.
    std::size_t n = 0;
    while (i < s.size() && IsDigit(s[i]) && n < max) {
        ++i;
        ++n;
    }
    return n >= min;
}

// "00:01:02,500" (SRT) or "01:02.500" and "00:01:02.500" (WebVTT).
bool IsTimestamp(std::string_view s)
{
    std::size_t i = 0;
    int fields = 1;
    if (!Digits(s, i, 1, 4))
        return false;
    while (i < s.size() && s[i] == ':') {
        ++i;
        if (!Digits(s, i, 2, 2))
            return false;
        ++fields;
    }
    // Hours are optional, but minutes and seconds are not: "12.500" has one field and is refused.
    if (fields < 2 || i >= s.size() || (s[i] != ',' && s[i] != '.'))
        return false;
    ++i;
    return Digits(s, i, 1, 3) && i == s.size();
}

bool IsTiming(std::string_view line)
{
    const std::size_t arrow = line.find("-->");
    if (arrow == std::string_view::npos)
        return false;
    // WebVTT may put cue settings after the end time, as in "00:04.000 align:start", so only the
    // first word is tested.
    std::string_view after = Trim(line.substr(arrow + 3));
    after = after.substr(0, after.find_first_of(" \t"));
    return IsTimestamp(Trim(line.substr(0, arrow))) && IsTimestamp(after);
}

// Appends a cue line without its tags. SubRip files carry HTML-like tags
// (<i>, <font color=...>) and the override codes of the ASS format ({\an8});
// WebVTT has tags (<c.x>, <v Anna>, <00:01.000>), leaves out <rt> readings
// and writes & < > as character references.
void AppendCueLine(std::string& out, std::string_view line, bool webvtt, bool& inRuby)
{
    std::string clean;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '<') {
            const std::size_t close = line.find('>', i + 1);
            // SubRip text may hold a bare '<', so a tag there must start with a slash or a letter:
            // "<3" stays, "<i>" goes. Setting bit 0x20 folds upper case to lower. In WebVTT any
            // '<' with a '>' later on the line opens a tag.
            const bool tagLike = i + 1 < line.size() && (webvtt || line[i + 1] == '/' ||
                                                         ((line[i + 1] | 0x20) >= 'a' && (line[i + 1] | 0x20) <= 'z'));
            if (close != std::string_view::npos && tagLike) {
                const std::string_view tag = line.substr(i + 1, close - i - 1);
                if (tag == "rt" || tag.starts_with("rt.") || tag.starts_with("rt "))
                    inRuby = true;
                else if (tag == "/rt")
                    inRuby = false;
                i = close + 1;
                continue;
            }
        } else if (c == '{' && i + 1 < line.size() && line[i + 1] == '\\') {
            const std::size_t close = line.find('}', i + 2);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        if (!inRuby)
            clean += c;
        ++i;
    }
    // Decoding comes after the tags are gone, so "&lt;i&gt;" ends up as the visible text "<i>" and
    // is not stripped as a tag.
    const std::string text = webvtt ? DecodeCharacterReferences(clean) : clean;
    const std::string_view trimmed = Trim(text);
    // A line that held nothing but tags, ruby readings or spaces adds no empty line.
    if (trimmed.empty())
        return;
    out.append(trimmed);
    out += '\n';
}

} // namespace

// The test is shared with WebVTT, so a dot before the milliseconds, missing hours and trailing
// settings pass as well.
bool IsSrtTiming(std::string_view line)
{
    return IsTiming(line);
}

std::string DecodeCharacterReferences(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        const std::size_t semicolon = text.find(';', i + 1);
        // A reference longer than this is taken for a plain ampersand with a semicolon somewhere
        // after it.
        if (semicolon == std::string_view::npos || semicolon - i > 32) {
            out += text[i++];
            continue;
        }
        const std::string name(text.substr(i + 1, semicolon - i - 1));
        std::uint32_t code = 0;
        bool known = false;
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            std::size_t k = hex ? 2 : 1;
            // "&#x;" has no digits after its prefix and stays as it is.
            known = k < name.size();
            for (; k < name.size() && known; ++k) {
                const char c = name[k];
                int digit = -1;
                if (IsDigit(c))
                    digit = c - '0';
                else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                    digit = (c | 0x20) - 'a' + 10;
                // Once code is past 0x10FFFF it stops growing, so a long run of digits cannot wrap
                // round to a valid character, yet the remaining digits are still checked. "&#xE9;"
                // gives 14 * 16 + 9 = 233.
                if (digit < 0)
                    known = false;
                else if (code <= 0x10FFFF)
                    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            }
        } else if (!name.empty()) {
            if (const htmlEntityDesc* entity = htmlEntityLookup(reinterpret_cast<const xmlChar*>(name.c_str()))) {
                code = entity->value;
                known = true;
            } else if (name == "apos") {
                code = '\'';
                known = true;
            }
        }
        // Only the ampersand is copied and the scan goes on right behind it, so in "&x &amp;" the
        // second reference is still decoded.
        if (!known) {
            out += text[i++];
            continue;
        }
        AppendCodePoint(out, code == 0 ? 0xFFFD : code);
        // Decoded output is not looked at again: "&amp;lt;" becomes "&lt;", not "<".
        i = semicolon + 1;
    }
    return out;
}

std::optional<SubtitleText> SrtText(std::string_view utf8, ImportJob& job)
{
    // Line by line rather than block by block: files in the wild leave out
    // the blank line between cues, or put one inside a cue's text.
    SubtitleText result;
    const std::vector<std::string_view> lines = Lines(utf8);
    bool inRuby = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k % kCancelEveryLines == kCancelEveryLines - 1 && job.CancelRequested())
            return std::nullopt;
        const std::string_view line = lines[k];
        if (IsBlank(line))
            continue;
        if (IsTiming(line)) {
            ++result.cues;
            // An <rt> left open silences the rest of its own cue at most.
            inRuby = false;
            continue;
        }
        // The cue's number, right before its timing line.
        if (AllDigits(Trim(line)) && k + 1 < lines.size() && IsTiming(lines[k + 1]))
            continue;
        // A line of digits with no timing line after it, such as a spoken "1984", gets here and is
        // kept as text.
        AppendCueLine(result.text, line, false, inRuby);
    }
    return result;
}

std::optional<SubtitleText> VttText(std::string_view utf8, ImportJob& job)
{
    SubtitleText result;
    const std::vector<std::string_view> lines = Lines(utf8);
    // The header: the WEBVTT line and whatever follows it up to a blank line.
    std::size_t blocks = 0;
    std::size_t i = 0;
    while (i < lines.size() && !IsBlank(lines[i]))
        ++i;
    while (i < lines.size()) {
        if (IsBlank(lines[i])) {
            ++i;
            continue;
        }
        if (++blocks % kCancelEveryBlocks == 0 && job.CancelRequested())
            return std::nullopt;
        // The block is lines i up to but not including end. Line i is not blank, so end is greater
        // than i and the outer loop moves on.
        std::size_t end = i;
        while (end < lines.size() && !IsBlank(lines[end]))
            ++end;
        const std::string_view first = lines[i];
        // The keyword must be a whole word: "NOTEBOOK" does not start a comment.
        const auto startsBlock = [&](std::string_view keyword) {
            return first.starts_with(keyword) &&
                   (first.size() == keyword.size() || first[keyword.size()] == ' ' || first[keyword.size()] == '\t');
        };
        const bool skipped = startsBlock("NOTE") || startsBlock("STYLE") || startsBlock("REGION");
        if (!skipped) {
            // The step to the second line is taken only inside the block, so the timing index
            // stays valid. A block without a timing in its first two lines is dropped.
            std::size_t timing = i;
            if (!IsTiming(lines[timing]) && timing + 1 < end)
                ++timing; // the cue's identifier came first
            if (IsTiming(lines[timing])) {
                ++result.cues;
                bool inRuby = false;
                for (std::size_t k = timing + 1; k < end; ++k)
                    AppendCueLine(result.text, lines[k], true, inRuby);
            }
        }
        i = end;
    }
    return result;
}
