#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/ImportCheck.h"

#include <string>

namespace {

constexpr std::size_t kMaxInput = 128 * 1024;

bool IsValidUtf8(std::string_view s)
{
    // By hand, not with the import's own scanner, which is under test.
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = p[i];
        std::size_t length = 1;
        unsigned char low = 0x80, high = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            if (c == 0xF4)
                high = 0x8F;
        } else
            return false;
        if (i + length > s.size() || p[i + 1] < low || p[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace

// Text, web pages and subtitles. The first byte chooses the file's name (its
// extension is the reader's second clue), the rest is the file.
int FuzzBookText(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > kMaxInput)
        return 0;
    static const char* const kNames[] = {"notes.txt", "page.html", "film.srt", "film.vtt", "page.xhtml", "noname"};
    const std::string name = kNames[data[0] % 6];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CountingProgress progress;
    const ImportResult result = ImportBytes(bytes, name, progress, FuzzLimits());
    CheckImport(result, progress, name);
    // Valid UTF-8 read as text comes through unchanged.
    if (result.ok() && result.imported.format == BookFormat::Text && result.imported.encoding == "UTF-8" &&
        !bytes.starts_with("\xEF\xBB\xBF") && IsValidUtf8(bytes))
        FuzzCheck(result.imported.text == bytes && result.imported.replaced == 0,
                  "valid UTF-8 text comes through unchanged");
    return 0;
}
