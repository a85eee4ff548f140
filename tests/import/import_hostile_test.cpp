// Files made to hurt: zip bombs, paths out of the archive, entity bombs,
// nesting past any book, locked PDFs. Each must end in a clear message,
// quickly, without the memory the file asks for.
#include "import/BookImport.h"

#include "core/ProgressSink.h"
#include "tests/import/ImportFixtures.h"
#include "tests/support/LargestAllocation.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Status = ImportResult::Status;

// No single allocation of the program's own may come near what a hostile
// file asks for; the readers work in chunks of at most a few hundred KiB.
constexpr std::size_t kLargestAllowed = std::size_t{4} << 20;
// Nor may the process as a whole (the C libraries allocate with malloc,
// which the tracker does not see): a bomb that got through would take
// gigabytes.
constexpr long kPeakAllowedKiB = 512 * 1024;

long PeakKiB()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct HostileCase {
    std::string name;
    std::string fileName;
    // Made when the case runs: some take a moment, and every test process
    // would otherwise make them all.
    std::function<std::string()> bytes;
    Status status;
    std::vector<std::string> said; // pieces the message must hold
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string Nested(std::string_view open, std::string_view close, int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    s += "deep";
    for (int i = 0; i < depth; ++i)
        s += close;
    return s;
}

const char kBillionLaughs[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE html [\n <!ENTITY lol \"lol\">\n"
    " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
    " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
    " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
    " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
    " <!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
    " <!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
    " <!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
    " <!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
    " <!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n"
    "]>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p title=\"&lol9;\">&lol9;</p></body></html>\n";

std::string EpubWithHref(const std::string& href)
{
    // EpubOf names each chapter by its href, so this one is built by hand.
    return ZipOf({
        {"mimetype", "application/epub+zip", false},
        {"META-INF/container.xml",
         "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
         "full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>"},
        {"OEBPS/content.opf",
         "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\"><manifest><item id=\"c\" href=\"" + href +
             "\" media-type=\"application/xhtml+xml\"/></manifest><spine><itemref idref=\"c\"/></spine></package>"},
        {"OEBPS/a.xhtml", XhtmlOf("A", "<p>Text.</p>")},
        {"etc/passwd", "root:x:0:0"},
    });
}

std::vector<HostileCase> Cases()
{
    std::vector<HostileCase> cases;
    // 223 blocks of 45 MB: 10.0 GB of zeros in about 10 KB. The honest one
    // is refused from its header, the lying one as soon as it unpacks more
    // than it claims.
    cases.push_back({"zip_bomb_10_gb",
                     "bomb.epub",
                     [] { return ZeroBombZip(223, true, "META-INF/container.xml"); },
                     Status::LimitExceeded,
                     {"\"bomb.epub\"", "META-INF/container.xml", "9.3 GiB", "16 MiB"}});
    cases.push_back({"zip_bomb_lying_header",
                     "bomb.epub",
                     [] { return ZeroBombZip(223, false, "META-INF/container.xml"); },
                     Status::Damaged,
                     {"more than its header says"}});
    {
        // Highly packable but honest: 10 MB of spaces in one chapter passes
        // the ratio of 200 to 1 no text needs.
        cases.push_back(
            {"ratio",
             "spaces.epub",
             [] {
                 return EpubOf({{"a.xhtml", XhtmlOf("A", "<p>" + std::string(10 << 20, ' ') + "</p>")}}, {"a.xhtml"});
             },
             Status::LimitExceeded,
             {"times the packed size"}});
    }
    for (const char* href : {"../../etc/passwd", "../../../etc/passwd", "/etc/passwd", "file:///etc/passwd",
                             "http://example.org/c.xhtml", "a/../../../etc/passwd"})
        cases.push_back({std::string("spine_outside_") + std::to_string(cases.size()),
                         "escape.epub",
                         [href] { return EpubWithHref(href); },
                         Status::Damaged,
                         {"outside the book", href}});
    cases.push_back({"billion_laughs_epub",
                     "laughs.epub",
                     [] {
                         return EpubOf({{"a.xhtml", kBillionLaughs}}, {"a.xhtml"});
                     },
                     Status::LimitExceeded,
                     {"declares XML entities", "a.xhtml"}});
    cases.push_back({"billion_laughs_docx",
                     "laughs.docx",
                     [] {
                         return ZipOf({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", kBillionLaughs}});
                     },
                     Status::LimitExceeded,
                     {"declares XML entities", "word/document.xml"}});
    cases.push_back({"billion_laughs_opf",
                     "laughs.epub",
                     [] {
                         return ZipOf({{"mimetype", "application/epub+zip", false},
                                       {"META-INF/container.xml",
                                        "<container><rootfiles><rootfile full-path=\"content.opf\"/></rootfiles>"
                                        "</container>"},
                                       {"content.opf", kBillionLaughs}});
                     },
                     Status::LimitExceeded,
                     {"content.opf"}});
    cases.push_back({"deep_xhtml",
                     "deep.epub",
                     [] {
                         return EpubOf({{"a.xhtml", XhtmlOf("A", Nested("<div>", "</div>", 100000))}}, {"a.xhtml"});
                     },
                     Status::LimitExceeded,
                     {"nest deeper", "200 levels"}});
    cases.push_back({"deep_html",
                     "deep.html",
                     [] { return "<html><body>" + Nested("<span>", "</span>", 100000) + "</body></html>"; },
                     Status::LimitExceeded,
                     {"nest deeper", "10000 levels of HTML"}});
    cases.push_back({"deep_odt",
                     "deep.odt",
                     [] { return OdtOf(Nested("<text:span>", "</text:span>", 100000)); },
                     Status::LimitExceeded,
                     {"content.xml"}});
    cases.push_back({"locked_pdf",
                     "secret.pdf",
                     [] { return PdfOf({{"Hidden words."}}, true); },
                     Status::Encrypted,
                     {"\"secret.pdf\"", "password"}});
    cases.push_back({"scanned_pdf", "scan.pdf", [] { return PdfOf({{}, {}}); }, Status::NoText, {"scanned"}});
    {
        // A book whose chapter is listed as encrypted (DRM).
        cases.push_back({"drm_epub",
                         "drm.epub",
                         [] {
                             return ZipOf(
                                 {{"mimetype", "application/epub+zip", false},
                                  {"META-INF/container.xml",
                                   "<container><rootfiles><rootfile full-path=\"c.opf\"/></rootfiles></container>"},
                                  {"META-INF/encryption.xml",
                                   "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
                                   "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData><enc:CipherData>"
                                   "<enc:CipherReference URI=\"a.xhtml\"/></enc:CipherData></enc:EncryptedData>"
                                   "</encryption>"},
                                  {"c.opf", "<package><manifest><item id=\"a\" href=\"a.xhtml\"/></manifest><spine>"
                                            "<itemref idref=\"a\"/></spine></package>"},
                                  {"a.xhtml", "\x13\x37 encrypted bytes"}});
                         },
                         Status::Encrypted,
                         {"DRM"}});
    }
    cases.push_back({"broken_opf",
                     "broken.epub",
                     [] {
                         return ZipOf(
                             {{"mimetype", "application/epub+zip", false},
                              {"META-INF/container.xml",
                               "<container><rootfiles><rootfile full-path=\"c.opf\"/></rootfiles></container>"},
                              {"c.opf", "<package><manifest><item id=\"a\" href=\"a.xhtml\"/></manifest><spine>"}});
                     },
                     Status::Damaged,
                     {"c.opf", "broken XML"}});
    return cases;
}

class HostileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileTest, EndsInAClearMessageWithinBoundedMemory)
{
    const HostileCase& c = GetParam();
    NullProgress progress;
    const std::string bytes = c.bytes();
    std::size_t largest = 0;
    ImportResult result;
    {
        LargestAllocation tracker;
        result = ImportBytes(bytes, c.fileName, progress);
        largest = tracker.Largest();
    }
    EXPECT_EQ(result.status, c.status) << result.message;
    for (const std::string& piece : c.said)
        EXPECT_NE(result.message.find(piece), std::string::npos) << "not in the message: " << piece << "\n"
                                                                 << result.message;
    EXPECT_TRUE(result.imported.text.empty());
    // The file itself may be copied once (the input of ImportBytes).
    EXPECT_LE(largest, std::max(kLargestAllowed, bytes.size() + 1));
    EXPECT_LT(PeakKiB(), kPeakAllowedKiB);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

TEST(ZipBomb, IsSmall)
{
    // What the 10 GB case above claims about its fixture.
    const std::string bomb = ZeroBombZip(223, true, "zeros");
    EXPECT_LT(bomb.size(), 16u << 10);
    EXPECT_GE(223 * kZeroBombBlockBytes, 10'000'000'000u);
}

TEST(ZipBomb, UnpacksWithinAGenerousLimitToo)
{
    // The same reader takes a real (if silly) entry of 90 MB of zeros when
    // the limits allow it, so the refusals above are the limits' doing.
    ImportLimits limits;
    limits.maxEntryRatio = 100'000'000;
    limits.minUnpackedBytes = std::uint64_t{1} << 30;
    NullProgress progress;
    const ImportResult result =
        ImportBytes(ZeroBombZip(2, true, "META-INF/container.xml"), "zeros.epub", progress, limits);
    // Zeros are no XML: the container is reported broken, after unpacking.
    EXPECT_EQ(result.status, Status::Damaged) << result.message;
    EXPECT_NE(result.message.find("META-INF/container.xml"), std::string::npos) << result.message;
}

TEST(Limits, NameTheLimitCrossed)
{
    NullProgress progress;
    ImportLimits limits;
    limits.maxInputBytes = 10;
    ImportResult result = ImportBytes("eleven byte", "a.txt", progress, limits);
    EXPECT_EQ(result.status, Status::TooLarge);
    EXPECT_EQ(result.limit, "10 bytes");
    const std::string expected = "\"a.txt\" is too large to import: it holds 11 bytes, and the limit is 10 bytes.";
    EXPECT_EQ(result.message, expected);

    limits = {};
    limits.maxEntries = 3;
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back({std::string("f") + std::to_string(i), "x"});
    result = ImportBytes(ZipOf(entries), "many.epub", progress, limits);
    EXPECT_EQ(result.status, Status::LimitExceeded);
    EXPECT_EQ(result.limit, "3 files");

    limits = {};
    limits.maxUnpackedBytes = 1000;
    limits.minUnpackedBytes = 0;
    result = ImportBytes(EpubOf({{"a.xhtml", XhtmlOf("A", std::string(2000, 'a'))}}, {"a.xhtml"}), "big.epub", progress,
                         limits);
    EXPECT_EQ(result.status, Status::LimitExceeded);
    EXPECT_EQ(result.limit, "1000 bytes of unpacked data");
}

TEST(Limits, AllowUnpackingInProportionToTheFile)
{
    const ImportLimits limits;
    EXPECT_EQ(limits.UnpackedAllowance(1000), std::uint64_t{16} << 20);
    EXPECT_EQ(limits.UnpackedAllowance(std::uint64_t{1} << 20), std::uint64_t{64} << 20);
    EXPECT_EQ(limits.UnpackedAllowance(std::uint64_t{1} << 30), std::uint64_t{1} << 30);
}

} // namespace
