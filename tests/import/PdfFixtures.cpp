/*
 * Builds small PDF files in memory as strings. PdfOfContents appends the header, the numbered
 * objects, the cross-reference table and the trailer in that order, and notes byte offsets as the
 * string grows, so bytes inserted ahead of an object later would make the table wrong. TextPage
 * and WordColumnPage prepare page content for it, and Deflate packs a stream whose page asks for
 * compression.
 */
#include "tests/import/PdfFixtures.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

namespace {

std::string Deflate(const std::string& bytes)
{
    // compressBound gives the worst-case size; compress2 then overwrites size with the bytes
    // really used, and the string is cut to that.
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib compress2");
    out.resize(size);
    return out;
}

} // namespace

std::string PdfOfContents(const std::vector<PdfPageContent>& pages, bool encrypted)
{
    // 1 catalog, 2 page tree, 3 font, then a page and its content per page.
    std::vector<std::string> objects;
    std::string kids;
    // Two pages give "4 0 R 6 0 R ", with their contents in objects 5 and 7.
    for (std::size_t i = 0; i < pages.size(); ++i)
        kids += std::to_string(4 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PdfPageContent& page = pages[i];
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(page.width) + " " +
                          std::to_string(page.height) + "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                          std::to_string(5 + 2 * i) + " 0 R >>");
        const std::string stream = page.compressed ? Deflate(page.content) : page.content;
        // Length counts the stream as stored, after compression, and leaves out a newline added
        // before endstream.
        objects.push_back("<< /Length " + std::to_string(stream.size()) +
                          (page.compressed ? " /Filter /FlateDecode" : "") + " >>\nstream\n" + stream +
                          (stream.ends_with('\n') ? "" : "\n") + "endstream");
    }
    if (encrypted)
        objects.push_back("<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + std::string(64, 'A') + "> /U <" +
                          std::string(64, '5') + "> >>");
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char line[24];
        // A cross-reference entry must be exactly 20 bytes: ten digits, a space, five digits and "
        // n \n".
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R";
    // The encryption dictionary was pushed last, so its 1-based number equals the object count.
    if (encrypted)
        pdf += " /Encrypt " + std::to_string(objects.size()) +
               " 0 R /ID [<00112233445566778899AABBCCDDEEFF> <00112233445566778899AABBCCDDEEFF>]";
    pdf += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

PdfPageContent TextPage(const std::vector<std::string>& lines)
{
    PdfPageContent page;
    page.content = "BT /F1 12 Tf 14 TL 72 720 Td\n";
    for (const std::string& line : lines)
        page.content += "(" + line + ") Tj T*\n";
    page.content += "ET\n";
    return page;
}

PdfPageContent WordColumnPage(int lines)
{
    PdfPageContent page;
    page.width = 200;
    page.height = 2 * lines + 20;
    // For 6000 lines the first word sits at y = 12010 and the last at 12010 - 2 * 5999 = 12,
    // within a page 12020 high.
    page.content = "BT /F1 1 Tf 10 " + std::to_string(2 * lines + 10) + " Td\n";
    for (int i = 0; i < lines; ++i)
        page.content += "(w) Tj 0 -2 Td\n";
    page.content += "ET\n";
    page.compressed = true;
    return page;
}
