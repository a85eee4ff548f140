/*
 * Turns a link found inside a book into the name of an archive entry. The fragment and query are
 * cut off and schemes refused first; then escapes are decoded, and only then is the path split and
 * folded. An escaped ".." or slash therefore counts like a plain one.
 */
#include "import/BookPath.h"

#include <vector>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting bit 0x20 lowers an ASCII letter, so "F" and "f" both give 15.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
        return (c | 0x20) - 'a' + 10;
    return -1;
}

} // namespace

std::optional<std::string> ResolveBookPath(std::string_view folder, std::string_view href)
{
    // Cut before decoding, so that a "%23" stays part of the name.
    href = href.substr(0, href.find_first_of("#?"));
    if (href.empty())
        return std::nullopt;
    // A scheme ("http:", "file:", "C:") comes before any slash.
    const std::size_t colon = href.find(':');
    if (colon != std::string_view::npos && colon < href.find('/'))
        return std::nullopt;
    std::string decoded;
    for (std::size_t i = 0; i < href.size(); ++i) {
        char c = href[i];
        // An incomplete or invalid escape, as in "100%", stays as written.
        if (c == '%' && i + 2 < href.size() + 0 && HexValue(href[i + 1]) >= 0 && HexValue(href[i + 2]) >= 0) {
            c = static_cast<char>(HexValue(href[i + 1]) * 16 + HexValue(href[i + 2]));
            i += 2;
        }
        if (c == '\0')
            return std::nullopt;
        // Books made on Windows separate folders with backslashes.
        decoded += c == '\\' ? '/' : c;
    }
    if (decoded.starts_with('/'))
        return std::nullopt;

    std::vector<std::string> parts;
    // Joined without a separator, so a folder must bring its own slash: "OEBPS/" and
    // "../img/a.png" give "img/a.png".
    const std::string whole = std::string(folder) + decoded;
    std::size_t start = 0;
    while (start <= whole.size()) {
        std::size_t end = whole.find('/', start);
        if (end == std::string::npos)
            end = whole.size();
        const std::string part = whole.substr(start, end - start);
        if (part == "..") {
            if (parts.empty())
                return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // The link led to the root itself, which names no entry.
    if (parts.empty())
        return std::nullopt;
    std::string path;
    for (const std::string& part : parts) {
        if (!path.empty())
            path += '/';
        path += part;
    }
    return path;
}
