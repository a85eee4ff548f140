/*
 * Reads whole files into code-page text with the line ends dropped, and writes text back as UTF-8
 * with "\r\n" line ends. The code-page writer converts and then calls the UTF-8 writer, so line
 * ends are handled in one place.
 */
#include "export/TextFile.h"

#include "archive/ArchiveError.h"
#include "archive/FileInput.h"
#include "core/CodePage.h"

#include <cstdint>

FileResult ReadTextFile(const std::string& path, std::string& text)
{
    text.clear();
    std::string bytes;
    FileResult read = FileInput::ReadFile(path, bytes);
    if (!read.ok())
        return read;
    const std::string decoded = CodePage::DecodeTextFile(bytes).text;
    // Frees the raw bytes before the result is reserved, so that a large file is not held three
    // times.
    bytes.clear();
    bytes.shrink_to_fit();
    text.reserve(decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (decoded[i] == '\n')
            continue;
        // Only a "\r" right before "\n" goes: "a\r\nb" gives "ab", while "a\rb" keeps its "\r".
        if (decoded[i] == '\r' && i + 1 < decoded.size() && decoded[i + 1] == '\n')
            continue;
        text.push_back(decoded[i]);
    }
    return read;
}

FileResult WriteUtf8TextFile(const Destination& destination, const std::string& utf8)
{
    // Every "\n" becomes "\r\n", as a text-mode write did; a "\r\n" that the
    // text already holds (a pasted sentence) stays as it is rather than
    // growing a second carriage return.
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 16);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r'))
            out.push_back('\r');
        out.push_back(utf8[i]);
    }
    return WriteDestination(destination, [&out](ArchiveOutput& file) {
        // The callback returns nothing, so a failed write leaves it as an exception.
        if (!file.Write(reinterpret_cast<const std::uint8_t*>(out.data()), out.size()))
            throw ArchiveException(ArchiveErrorKind::WriteFailed, "the text could not be written");
    });
}

FileResult WriteTextFile(const Destination& destination, const std::string& text)
{
    return WriteUtf8TextFile(destination, CodePage::ToUtf8(text));
}
