#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// A dictd dictionary built in code, as dictfmt writes one: the text is the
// definitions one after another, the index a line per entry
// (key TAB offset TAB length, numbers in dictd's base 64) sorted by key.
namespace DictdBytes {

inline std::string Number(std::size_t value)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

// entries: (key, definition) in the order of the text.
inline std::pair<std::string, std::string> IndexAndText(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string text;
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [key, definition] : entries) {
        lines.emplace_back(key, key + "\t" + Number(text.size()) + "\t" + Number(definition.size()) + "\n");
        text += definition;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string index;
    for (const auto& line : lines)
        index += line.second;
    return {index, text};
}

} // namespace DictdBytes
