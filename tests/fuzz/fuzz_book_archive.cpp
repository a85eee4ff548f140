#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/ImportCheck.h"

#include "tests/import/ImportFixtures.h"

#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxInput = 256 * 1024;
constexpr std::string_view kPartMark = "@@@\n";

std::vector<std::string> Parts(std::string_view rest)
{
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t at = rest.find(kPartMark);
        parts.emplace_back(rest.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        rest.remove_prefix(at + kPartMark.size());
    }
}

} // namespace

// The first byte chooses what the rest is: 0 a whole file as it stands (a
// zip, or whatever the mutations made of one); 1 an EPUB's package document
// and chapters c1.xhtml, c2.xhtml, ... separated by "@@@\n"; 2 a DOCX's
// word/document.xml; 3 an ODT's content.xml. The archives are built around
// the XML here, stored, so that the mutations reach the XML readers instead
// of failing the zip's checksums.
int FuzzBookArchive(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > kMaxInput)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string file;
    std::string name;
    switch (data[0] % 4) {
    case 0:
        file.assign(rest);
        name = "book.epub";
        break;
    case 1: {
        const std::vector<std::string> parts = Parts(rest);
        std::vector<ZipEntry> entries = {
            {"mimetype", "application/epub+zip", false},
            {"META-INF/container.xml",
             "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
             "full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>",
             false},
            {"OEBPS/content.opf", parts[0], false}};
        for (std::size_t i = 1; i < parts.size(); ++i)
            entries.push_back({"OEBPS/c" + std::to_string(i) + ".xhtml", parts[i], false});
        file = ZipOf(entries);
        name = "book.epub";
        break;
    }
    case 2:
        file = ZipOf({{"[Content_Types].xml", "<Types/>", false}, {"word/document.xml", std::string(rest), false}});
        name = "letter.docx";
        break;
    default:
        file = ZipOf({{"mimetype", "application/vnd.oasis.opendocument.text", false},
                      {"content.xml", std::string(rest), false}});
        name = "essay.odt";
        break;
    }
    CountingProgress progress;
    const ImportResult result = ImportBytes(std::move(file), name, progress, FuzzLimits());
    CheckImport(result, progress, name);
    return 0;
}
