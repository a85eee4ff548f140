#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Book files built in code for the import tests, each as small as the case
// that needs it.

struct ZipEntry {
    std::string name;
    std::string content;
    bool deflate = true;
};
// A zip archive made by libzip, entries in the order given.
std::string ZipOf(const std::vector<ZipEntry>& entries);

// An EPUB 2 book: chapters (file name under OEBPS/, XHTML body) in the order
// they are stored, and the spine listing them by file name in reading order;
// metadata goes into the package's <metadata> after its title.
std::string EpubOf(const std::vector<std::pair<std::string, std::string>>& chapters,
                   const std::vector<std::string>& spine, std::string_view metadata = {});
// The XHTML document of one chapter around a body.
std::string XhtmlOf(std::string_view title, std::string_view body);
// A DOCX document whose w:body holds bodyXml (w: prefix bound).
std::string DocxOf(std::string_view bodyXml);
// An ODT document whose office:text holds textXml (text: and table:
// prefixes bound).
std::string OdtOf(std::string_view textXml);

// A PDF with one page per element, each a list of lines in Helvetica.
// encrypted adds a standard security handler whose user password is not the
// empty one, as a PDF locked with a password has.
std::string PdfOf(const std::vector<std::vector<std::string>>& pages, bool encrypted = false);

// The UTF-8 text in a legacy encoding, by ICU (every character must exist
// there).
std::string Encode(std::string_view utf8, const char* charset);
// The UTF-8 text as UTF-16, with or without a byte-order mark.
std::string Utf16Of(std::string_view utf8, bool bigEndian, bool byteOrderMark);

// The zero bytes one bzip2 block of a ZeroBombZip holds.
inline constexpr std::uint64_t kZeroBombBlockBytes = 45'000'000;
// A zip archive of one bzip2-packed entry, named entryName, that unpacks to
// blocks * kZeroBombBlockBytes zero bytes: one compressed block repeated, so
// that 10 GB take about 10 KB and a fraction of a second to make. With
// honestHeader the header tells the true size (in zip64 fields); without, it
// claims 1000 bytes.
std::string ZeroBombZip(std::uint64_t blocks, bool honestHeader, const std::string& entryName);
