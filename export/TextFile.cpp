#include "export/TextFile.h"

#include "archive/ArchiveError.h"
#include "archive/AtomicFile.h"
#include "core/CodePage.h"

#include <cstdint>

namespace {

void Show(const ShowMessageFn& showMessage, const std::string& path)
{
    if (showMessage)
        showMessage("Could not open file " + path);
}

} // namespace

std::string ReadTextFile(const std::string& path, const ShowMessageFn& showMessage)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        Show(showMessage, path);
        return {};
    }
    const std::string text = CodePage::DecodeTextFile(bytes).text;
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            continue;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        joined.push_back(text[i]);
    }
    return joined;
}

int WriteUtf8TextFile(const std::string& path, const std::string& utf8, const ShowMessageFn& showMessage)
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
    const FileResult result = WriteFileAtomically(path, [&out](ArchiveOutput& file) {
        if (!file.Write(reinterpret_cast<const std::uint8_t*>(out.data()), out.size()))
            throw ArchiveException(ArchiveErrorKind::WriteFailed, "the text could not be written");
    });
    if (!result.ok()) {
        Show(showMessage, path);
        return 0;
    }
    return 1;
}

int WriteTextFile(const std::string& path, const std::string& text, const ShowMessageFn& showMessage)
{
    return WriteUtf8TextFile(path, CodePage::ToUtf8(text), showMessage);
}
