/*
 * Turns a WordStatus into its name and back through one table, indexed one way and searched the
 * other.
 */
#include "vocab/WordStatus.h"

#include <array>
#include <cctype>

namespace {

// Must keep the enumerator order of WordStatus: "known" at index 2 is Known.
constexpr std::array<std::string_view, 4> kNames = {"new", "learning", "known", "ignored"};

// Only a is lowered, so b must already be lower case.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    return true;
}

} // namespace

std::string_view StatusName(WordStatus status)
{
    return kNames[static_cast<std::size_t>(status)];
}

std::optional<WordStatus> ParseStatus(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (EqualsIgnoringAsciiCase(name, kNames[i]))
            return static_cast<WordStatus>(i);
    return std::nullopt;
}
