/*
 * Builds book files in memory, as byte strings, for the import tests. The EPUB, DOCX and ODT
 * builders only compose XML and hand a list of entries to ZipOf, which lets libzip pack them; PDF
 * pages go on to the PDF fixtures, and the text encoders go through ICU. The zip bomb is put
 * together by hand, its packed data being one bzip2 block repeated bit by bit. A failed check
 * throws, so a test stops there instead of importing a broken file.
 */
#include "tests/import/ImportFixtures.h"

#include "tests/import/PdfFixtures.h"

#include <unicode/ucnv.h>
#include <zip.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// Appends the low 16 bits, low byte first as zip stores its fields, and drops the rest. Put32 and
// Put64 build on this: 0x04034B50 comes out as the bytes 50 4B 03 04.
void Put16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void Put64(std::string& out, std::uint64_t v)
{
    Put32(out, static_cast<std::uint32_t>(v));
    Put32(out, static_cast<std::uint32_t>(v >> 32));
}

// Bits appended most significant first, as bzip2 writes them.
class BitWriter {
public:
    // m_used counts the bits taken in the last byte; 0 means the next bit needs a new one. New
    // bytes start as zero, so only 1 bits have to be set and an unfinished byte is already padded
    // with zeros. With m_used at 2, a 1 bit sets 0x80 >> 2 = 0x20.
    void Bit(bool bit)
    {
        if (m_used == 0)
            m_bytes += '\0';
        if (bit)
            m_bytes.back() = static_cast<char>(m_bytes.back() | (0x80 >> m_used));
        m_used = (m_used + 1) % 8;
    }
    void Bits(std::uint64_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            Bit((value >> i) & 1);
    }
    std::string m_bytes;

private:
    int m_used = 0;
};

// Counts from the top of each byte, the order BitWriter writes in: bit 10 is in byte 1, shifted
// down by 7 - 2 = 5. The caller must stay below bytes.size() * 8.
bool BitAt(const std::string& bytes, std::uint64_t bit)
{
    return (static_cast<unsigned char>(bytes[bit / 8]) >> (7 - bit % 8)) & 1;
}

std::uint64_t BitsAt(const std::string& bytes, std::uint64_t bit, int count)
{
    std::uint64_t v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 1) | BitAt(bytes, bit + static_cast<std::uint64_t>(i));
    return v;
}

// CRC-32 of n zero bytes, by doubling rather than by reading them.
std::uint32_t ZeroCrc(std::uint64_t n)
{
    std::uint32_t result = 0;
    std::uint64_t doneLength = 0;
    const unsigned char zero = 0;
    std::uint32_t power = static_cast<std::uint32_t>(crc32(0, &zero, 1)); // CRC of 2^k zeros
    std::uint64_t powerLength = 1;
    // Walks the binary digits of n from the lowest: a set digit appends a run of powerLength zeros
    // to the result, then the run doubles. For n = 5 (binary 101) it takes the run of 1, skips 2
    // and appends 4. For n = 0 the result stays 0, the CRC of no bytes.
    while (n) {
        if (n & 1) {
            result = doneLength
                         ? static_cast<std::uint32_t>(crc32_combine(result, power, static_cast<z_off_t>(powerLength)))
                         : power;
            doneLength += powerLength;
        }
        n >>= 1;
        if (n) {
            power = static_cast<std::uint32_t>(crc32_combine(power, power, static_cast<z_off_t>(powerLength)));
            powerLength *= 2;
        }
    }
    return result;
}

} // namespace

std::string ZipOf(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    Check(target, "zip buffer");
    // zip_close gives up the archive's hold on the buffer; this extra reference keeps the finished
    // bytes readable until zip_source_free below.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    Check(archive, "zip open");
    for (const ZipEntry& e : entries) {
        // libzip keeps a pointer to the content, not a copy, and packs it only in zip_close, so
        // entries must live until then. Once added, the source belongs to the archive and is not
        // freed here.
        zip_source_t* data = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
        Check(data, "zip entry");
        const zip_int64_t index = zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        Check(index >= 0, "zip add");
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), e.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 0);
    }
    Check(zip_close(archive) == 0, "zip close");
    Check(zip_source_open(target) == 0, "zip reopen");
    std::string bytes;
    char buffer[65536];
    zip_int64_t n;
    while ((n = zip_source_read(target, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

std::string XhtmlOf(std::string_view title, std::string_view body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" +
           std::string(title) + "</title><style>p { color: red }</style></head>\n<body>" + std::string(body) +
           "</body></html>\n";
}

// Each name serves as manifest id, as href next to content.opf and as idref, unescaped, so it must
// be fit for an XML attribute. The spine is not checked against the chapters: it may name one that
// does not exist or leave one out that is still stored. Bodies are stored as given, without
// XhtmlOf around them.
std::string EpubOf(const std::vector<std::pair<std::string, std::string>>& chapters,
                   const std::vector<std::string>& spine, std::string_view metadata)
{
    std::string manifest, itemrefs;
    for (const auto& [name, body] : chapters)
        manifest += "<item id=\"" + name + "\" href=\"" + name + "\" media-type=\"application/xhtml+xml\"/>\n";
    for (const std::string& name : spine)
        itemrefs += "<itemref idref=\"" + name + "\"/>\n";
    // EPUB wants mimetype first and uncompressed, so that the type can be read at a fixed place in
    // the file.
    std::vector<ZipEntry> entries = {
        {"mimetype", "application/epub+zip", false},
        {"META-INF/container.xml",
         "<?xml version=\"1.0\"?>\n<container version=\"1.0\" "
         "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
         "<rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
         "</rootfiles></container>"},
        {"OEBPS/content.opf",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" "
         "version=\"2.0\" unique-identifier=\"id\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
         "<dc:title>Fixture</dc:title>" +
             std::string(metadata) + "</metadata><manifest>\n" +
             manifest + "<item id=\"css\" href=\"style.css\" media-type=\"text/css\"/></manifest><spine>\n" + itemrefs +
             "</spine></package>"},
        {"OEBPS/style.css", "p { margin: 0 }"},
    };
    for (const auto& [name, body] : chapters)
        entries.push_back({"OEBPS/" + name, body});
    return ZipOf(entries);
}

// A reader gets from _rels/.rels to word/document.xml, where bodyXml is inserted unescaped and so
// must be well-formed.
std::string DocxOf(std::string_view bodyXml)
{
    return ZipOf({
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Override "
         "PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {"word/document.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
                              "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                                  std::string(bodyXml) + "</w:body></w:document>"},
    });
}

std::string OdtOf(std::string_view textXml)
{
    return ZipOf({
        {"mimetype", "application/vnd.oasis.opendocument.text", false},
        {"META-INF/manifest.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
                                  "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"/>"},
        {"content.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:automatic-styles/>"
                        "<office:body><office:text>" +
                            std::string(textXml) + "</office:text></office:body></office:document-content>"},
    });
}

std::string PdfOf(const std::vector<std::vector<std::string>>& pages, bool encrypted)
{
    std::vector<PdfPageContent> contents;
    for (const std::vector<std::string>& lines : pages)
        contents.push_back(TextPage(lines));
    return PdfOfContents(contents, encrypted);
}

std::string Encode(std::string_view utf8, const char* charset)
{
    UErrorCode error = U_ZERO_ERROR;
    // Four output bytes per input byte and 16 to spare: 10 bytes of UTF-8 get room for 56. The
    // string is cut below to the length ICU reports.
    std::string out(utf8.size() * 4 + 16, '\0');
    const int32_t n = ucnv_convert(charset, "UTF-8", out.data(), static_cast<int32_t>(out.size()), utf8.data(),
                                   static_cast<int32_t>(utf8.size()), &error);
    // ICU puts a substitute in place of a character the charset lacks and reports no error, so
    // this check does not notice one.
    Check(U_SUCCESS(error), "ICU conversion");
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Utf16Of(std::string_view utf8, bool bigEndian, bool byteOrderMark)
{
    std::string out = Encode(utf8, bigEndian ? "UTF-16BE" : "UTF-16LE");
    if (byteOrderMark)
        out.insert(0, bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    return out;
}

std::string ZeroBombZip(std::uint64_t blocks, bool honestHeader, const std::string& name)
{
    // One block of bzip2 holds 900 kB after its first run-length step, which
    // turns each 255 zeros into 5 bytes: 45 MB of zeros fit in one block.
    // This is `head -c 45000000 /dev/zero | bzip2 -9`, kept here because
    // making it takes bzip2 over a second.
    static const unsigned char kBlockStream[] = {
        0x42, 0x5a, 0x68, 0x39, 0x31, 0x41, 0x59, 0x26, 0x53, 0x59, 0xc9, 0x01, 0xb6, 0xc8, 0x01, 0x58, 0xab,
        0x40, 0x20, 0xc0, 0x00, 0x10, 0x00, 0x00, 0x08, 0x20, 0x00, 0x30, 0xcc, 0x05, 0x29, 0xa6, 0x52, 0x48,
        0x52, 0x6c, 0x54, 0x92, 0x14, 0x9e, 0x2e, 0xe4, 0x8a, 0x70, 0xa1, 0x21, 0x92, 0x03, 0x6d, 0x90};
    const std::string packed(reinterpret_cast<const char*>(kBlockStream), sizeof kBlockStream);

    // Stream: "BZh9", blocks (48-bit magic, 32-bit CRC, ...), then the end
    // marker (48 bits), the combined CRC (32 bits) and padding to a byte.
    const std::uint64_t totalBits = packed.size() * 8;
    // After the block come 48 + 32 = 80 bits and 0 to 7 bits of padding, so the marker can begin
    // at eight places. end stays 0 until one of them matches.
    std::uint64_t end = 0;
    for (int pad = 0; pad < 8 && !end; ++pad) {
        const std::uint64_t at = totalBits - static_cast<std::uint64_t>(pad) - 80;
        if (BitsAt(packed, at, 48) == 0x177245385090ULL)
            end = at;
    }
    // The block starts at bit 32, after the four header bytes; a smaller end would make the
    // subtraction below wrap.
    Check(end > 32, "bzip2 end marker");
    const std::uint64_t blockBits = end - 32;
    const std::uint32_t blockCrc = static_cast<std::uint32_t>(BitsAt(packed, 32 + 48, 32));

    const std::uint64_t zeros = blocks * kZeroBombBlockBytes;
    BitWriter stream;
    stream.Bits('B', 8);
    stream.Bits('Z', 8);
    stream.Bits('h', 8);
    stream.Bits('9', 8);
    std::uint32_t combined = 0;
    for (std::uint64_t b = 0; b < blocks; ++b) {
        // A block need not end on a byte boundary, so each copy starts wherever the last one
        // stopped and cannot be appended as whole bytes.
        for (std::uint64_t i = 0; i < blockBits; ++i)
            stream.Bit(BitAt(packed, 32 + i));
        // The stream's CRC depends on the number of blocks: the running value is rotated left by
        // one bit, then XORed with the block's CRC. One block gives blockCrc itself.
        combined = ((combined << 1) | (combined >> 31)) ^ blockCrc;
    }
    stream.Bits(0x177245385090ULL, 48);
    stream.Bits(combined, 32);
    const std::string data = std::move(stream.m_bytes);

    // Only the header changes: the packed data unpacks to the same zeros either way. The CRC goes
    // with the claimed size, so a false header carries that of 1000 zeros.
    const std::uint64_t size = honestHeader ? zeros : 1000;
    const std::uint32_t crc = ZeroCrc(size);
    std::string zip;
    // Local header, with the sizes in a zip64 extra field.
    std::string extra;
    // The unpacked size comes first, then the packed one, 16 bytes together. 96 blocks already
    // hold 4,320,000,000 bytes, more than a 32-bit size field can tell.
    Put16(extra, 0x0001);
    Put16(extra, 16);
    Put64(extra, size);
    Put64(extra, data.size());
    // What the local and the central header share: the version needed,
    // flags, method (bzip2), time and date, CRC, sizes (in the zip64 field)
    // and the lengths of name and extra field.
    const auto shared = [&] {
        Put16(zip, 46);
        Put16(zip, 0);
        Put16(zip, 12);
        Put16(zip, 0);
        Put16(zip, 0x21);
        Put32(zip, crc);
        // All ones in a size field sends the reader to the zip64 field, here even for sizes that
        // would fit.
        Put32(zip, 0xFFFFFFFF);
        Put32(zip, 0xFFFFFFFF);
        // Put16 keeps 16 bits, so the name must be shorter than 65,536 bytes.
        Put16(zip, static_cast<std::uint32_t>(name.size()));
        Put16(zip, static_cast<std::uint32_t>(extra.size()));
    };
    Put32(zip, 0x04034B50);
    shared();
    zip += name + extra + data;
    // Taken before the central header is appended: the end record needs this offset and the
    // header's length.
    const std::size_t central = zip.size();
    Put32(zip, 0x02014B50);
    Put16(zip, 46); // made by
    shared();
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0);
    Put32(zip, 0);
    Put32(zip, 0); // local header at offset 0
    zip += name + extra;
    const std::size_t centralSize = zip.size() - central;
    Put32(zip, 0x06054B50);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 1);
    Put16(zip, 1);
    // Both fields are 32 bits wide, so the packed data has to stay below 4 GB, however much it
    // unpacks to.
    Put32(zip, static_cast<std::uint32_t>(centralSize));
    Put32(zip, static_cast<std::uint32_t>(central));
    Put16(zip, 0);
    return zip;
}
