#include "language/LanguageCode.h"

#include <algorithm>
#include <array>

namespace {

struct Code {
    std::string_view code;  // ISO 639-1, as the language table has it
    std::string_view three; // ISO 639-2/T
    std::string_view other; // ISO 639-2/B or a retired code, where there is one
};

// clang-format off
// The program's languages, in the order of the language table.
constexpr std::array kCodes = {
    Code{"en", "eng", ""},    Code{"it", "ita", ""},    Code{"es", "spa", ""},    Code{"fr", "fra", "fre"},
    Code{"de", "deu", "ger"}, Code{"pt", "por", ""},    Code{"ca", "cat", ""},    Code{"ro", "ron", "rum"},
    Code{"nl", "nld", "dut"}, Code{"sv", "swe", ""},    Code{"pl", "pol", ""},    Code{"cs", "ces", "cze"},
    Code{"ru", "rus", ""},    Code{"uk", "ukr", ""},    Code{"bg", "bul", ""},    Code{"el", "ell", "gre"},
    Code{"tr", "tur", ""},    Code{"ar", "ara", ""},    Code{"he", "heb", "iw"},  Code{"hi", "hin", ""},
    Code{"zh", "zho", "chi"}, Code{"ja", "jpn", ""},    Code{"ko", "kor", ""},
};
// clang-format on

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string ProgramLanguageCode(std::string_view tag)
{
    while (!tag.empty() && (tag.front() == ' ' || tag.front() == '\t' || tag.front() == '\n' || tag.front() == '\r'))
        tag.remove_prefix(1);
    // Only the primary subtag names the language: "pt-BR" is Portuguese, "zh-Hant" Chinese.
    const std::size_t end = tag.find_first_of("-_ \t\r\n.@");
    const std::string_view primary = tag.substr(0, end);
    if (primary.size() < 2 || primary.size() > 3)
        return {};
    std::string lower(primary.size(), ' ');
    std::transform(primary.begin(), primary.end(), lower.begin(), Lower);
    for (const Code& code : kCodes) {
        if (lower == code.code || lower == code.three || (!code.other.empty() && lower == code.other))
            return std::string(code.code);
    }
    return {};
}

bool IsProgramLanguageCode(std::string_view code)
{
    return std::any_of(kCodes.begin(), kCodes.end(), [code](const Code& known) { return known.code == code; });
}
