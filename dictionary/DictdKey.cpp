/*
 * Folds a word to its comparison key in one pass over its code points: "Well-known  fact" becomes
 * "wellknown fact" under the default rules.
 */
#include "dictionary/DictdKey.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

std::string DictdKey(std::string_view word, DictdKeyRules rules)
{
    std::string key;
    key.reserve(word.size());
    bool pendingSpace = false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(word.data());
    const auto length = static_cast<std::int32_t>(word.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        // U8_NEXT has already stepped past the ill-formed bytes.
        if (c < 0)
            continue;
        if (u_isspace(c)) {
            // Held back until the next kept character is written, so spaces at either end vanish
            // and a run counts once.
            pendingSpace = !key.empty();
            continue;
        }
        if (!rules.allChars && !u_isalnum(c))
            continue;
        if (!rules.caseSensitive)
            c = u_tolower(c);
        if (pendingSpace)
            key += ' ';
        pendingSpace = false;
        char out[U8_MAX_LENGTH];
        std::int32_t n = 0;
        U8_APPEND_UNSAFE(out, n, c);
        key.append(out, static_cast<std::size_t>(n));
    }
    return key;
}
