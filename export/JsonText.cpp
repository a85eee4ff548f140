/*
 * Builds JSON string literals byte by byte, escaping only what JSON requires; String wraps
 * AppendString for callers without a buffer.
 */
#include "export/JsonText.h"

#include <cstdio>

namespace JsonText {

void AppendString(std::string& out, std::string_view utf8)
{
    out += '"';
    for (const char c : utf8) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the < 0x20
        // test.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string String(std::string_view utf8)
{
    std::string out;
    AppendString(out, utf8);
    return out;
}

} // namespace JsonText
