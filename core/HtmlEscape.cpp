/*
 * Escapes text for HTML and for URLs, and does the literal substitutions that put such pieces into
 * larger strings. The escaping functions build a new string in one pass over the bytes, while
 * ReplaceAll changes its argument. FillUrlTemplate copies its arguments unencoded, so a caller
 * percent-encodes them first where the URL needs it.
 */
#include "core/HtmlEscape.h"

void AppendEscapedHtml(std::string& out, char c)
{
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#39;"; break;
    default: out.push_back(c); break;
    }
}

std::string EscapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        AppendEscapedHtml(out, c);
    return out;
}

namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string PercentEncode(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        // Where char is signed, a byte such as 0xE9 would be negative and the shift below would
        // index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // 0xE9 gives 14 and 9, so "%E9".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string PercentEncodeText(std::string_view text)
{
    return PercentEncode(text);
}

std::string FillUrlTemplate(std::string_view urlTemplate, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(urlTemplate.size() + 64);
    auto next = args.begin();
    for (std::size_t i = 0; i < urlTemplate.size(); ++i) {
        const char c = urlTemplate[i];
        // A '%' that is the last byte fails the length test and is copied as it is.
        if (c == '%' && i + 1 < urlTemplate.size()) {
            if (urlTemplate[i + 1] == 's') {
                if (next != args.end())
                    out += *next++;
                ++i;
                continue;
            }
            if (urlTemplate[i + 1] == '%') {
                out.push_back('%');
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // An empty from would match at done every time, and the loop would never advance.
    if (from.empty())
        return;
    std::size_t pos = text.find(from);
    if (pos == std::string::npos)
        return;
    // Built into a new string so that a page with thousands of occurrences
    // (the rows of a long report) stays linear.
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    while (pos != std::string::npos) {
        out.append(text, done, pos - done);
        out += to;
        done = pos + from.size();
        // The search resumes in the old text after the match, so matches do not overlap: "aa" to
        // "b" turns "aaa" into "ba".
        pos = text.find(from, done);
    }
    out.append(text, done, std::string::npos);
    text = std::move(out);
}
