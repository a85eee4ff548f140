// Every format the import reads, from small files built in code, with the
// text a reader of each should get out of it.
#include "import/BookImport.h"

#include "core/ProgressSink.h"
#include "tests/import/ImportFixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Enough of each language for uchardet to be sure of its encoding.
const char kRussian[] =
    "Мальчик долго смотрел на звёзды и думал о том, что где-то далеко, на маленькой планете, живёт его друг. "
    "Каждое утро он поливал свой цветок, чистил вулканы и ждал, когда солнце снова поднимется над горизонтом. "
    "Взрослые никогда ничего не понимают сами, а для детей очень утомительно без конца им всё объяснять.\n";
// The sample must contain nothing that its single-byte charset lacks, because the test expects
// exactly this text back after encoding and decoding. The same holds for the Polish and Greek
// samples.
const char kCzech[] =
    "Příliš žluťoučký kůň úpěl ďábelské ódy. Když jsem byl malý, často jsem se díval na hvězdy a přemýšlel, "
    "jestli někde daleko žije někdo, kdo se také dívá na oblohu. Každé ráno jsme chodili do školy přes starý "
    "most a babička nám dávala chléb s máslem. Večer jsme četli knihy u kamen a poslouchali, jak venku fouká vítr.\n";
const char kPolish[] =
    "Zażółć gęślą jaźń. Wczoraj wieczorem poszliśmy na spacer nad rzekę, gdzie łabędzie pływały spokojnie wśród "
    "trzcin. Dziadek opowiadał nam historie o dawnych czasach, kiedy wszyscy mieszkali w małej wiosce pod lasem. "
    "Później wróciliśmy do domu i piliśmy gorącą herbatę z miodem, a babcia śpiewała piosenki.\n";
const char kGreek[] =
    "Η γλώσσα είναι το σπίτι του ανθρώπου. Κάθε πρωί ο παππούς μου καθόταν στην αυλή και διάβαζε την εφημερίδα, "
    "ενώ η γιαγιά ετοίμαζε καφέ. Τα παιδιά έπαιζαν στον δρόμο μέχρι να πέσει ο ήλιος πίσω από τα βουνά. "
    "Άνοιξη ήταν, και όλα τα δέντρα είχαν ανθίσει. Όταν ήρθε το καλοκαίρι, όλη η οικογένεια πήγε στο νησί για να "
    "κολυμπήσει στη θάλασσα.\n";
// Used in UTF-8 and UTF-16 only. The case with one bad byte searches it for "Nachbarn", so that
// word has to stay.
const char kGerman[] =
    "Der Bär fährt über die Straße, während die Bürger im Café müde Brötchen essen. Später wählt er größere "
    "Äpfel aus und grüßt die Nachbarn.\n";

// Š is byte 0x8A in Windows-1252. It is the letter that separates this charset from Latin-1, so
// the sample needs it.
const char kGermanWindows[] =
    "Der Café an der Straße ist schön. Die Gäste kommen gern, denn der Café ist stark und billig. "
    "Škoda fährt man gern.\n";

// One import and all that it should produce. The cases fill the fields by position, so their order
// matters, and the defaults fit a format that reports no encoding, units or replacements.
struct FormatCase {
    std::string name;
    std::string fileName;
    std::string bytes;
    BookFormat format;
    std::string text;
    // Stays empty for EPUB, DOCX, ODT and PDF, whose cases expect no encoding to be reported.
    std::string encoding = {};
    // True where the encoding had to be guessed from the bytes; a byte order mark, valid UTF-8 or
    // a declared charset leaves it false.
    bool detected = false;
    // Cues in subtitles, chapters in an EPUB, pages in a PDF; 0 for plain text, HTML, DOCX and
    // ODT.
    std::size_t units = 0;
    // How many bad pieces of input became U+FFFD in the text.
    std::size_t replaced = 0;
};

// GoogleTest finds this overload through the argument's type and prints the case's name in place
// of a dump of the struct.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

// Builds the table for FormatTest. The names become test names, so they must be unique and hold
// only ASCII letters, digits and underscores.
std::vector<FormatCase> Cases()
{
    std::vector<FormatCase> cases;
    // Encodes the sample with charset and expects the same text back, with the encoding marked as
    // detected. The file name gives no hint of the charset, so the bytes alone must lead to the
    // name in iana.
    const auto legacy = [&](const char* name, const char* charset, const char* text, const char* iana) {
        cases.push_back({name, std::string(name) + ".txt", Encode(text, charset), BookFormat::Text, text, iana, true});
    };
    legacy("koi8_r", "KOI8-R", kRussian, "KOI8-R");
    legacy("windows_1251", "windows-1251", kRussian, "windows-1251");
    legacy("windows_1250", "windows-1250", kCzech, "windows-1250");
    legacy("iso_8859_2", "ISO-8859-2", kPolish, "ISO-8859-2");
    legacy("windows_1253", "windows-1253", kGreek, "windows-1253");
    // uchardet calls this Latin-1, which has a control code where
    // Windows-1252 has Š.
    legacy("windows_1252", "windows-1252", kGermanWindows, "windows-1252");

    cases.push_back({"utf8", "a.txt", kGerman, BookFormat::Text, kGerman, "UTF-8"});
    // The mark of three bytes is taken off: the expected text starts with the first letter.
    cases.push_back({"utf8_bom", "a.txt", std::string("\xEF\xBB\xBF") + kRussian, BookFormat::Text, kRussian, "UTF-8"});
    // ASCII is reported as UTF-8, of which it is a subset, and plain text keeps its \r\n line
    // ends.
    cases.push_back({"ascii", "a.txt", "Plain old ASCII.\r\n", BookFormat::Text, "Plain old ASCII.\r\n", "UTF-8"});
    // An empty file is a successful import of an empty text, not a failure.
    cases.push_back({"empty", "a.txt", "", BookFormat::Text, "", "UTF-8"});
    {
        // One Latin-1 byte (ä) in a UTF-8 book: read as UTF-8, that byte
        // replaced, not the whole book as Windows-1252.
        std::string bytes = kGerman;
        // One offset serves both strings, since they start as copies of the same sample and are
        // changed only there.
        const std::size_t at = bytes.find("Nachbarn");
        // 0xE4 would open a three-byte sequence in UTF-8, but the N after it is no continuation
        // byte. So just the one byte is bad: it becomes U+FFFD and the N survives.
        bytes.insert(at, "\xE4");
        std::string text = kGerman;
        text.insert(at, "\xEF\xBF\xBD");
        cases.push_back({"utf8_one_bad_byte", "a.txt", bytes, BookFormat::Text, text, "UTF-8", false, 0, 1});
    }
    // The second argument of Utf16Of selects big-endian and the third adds the byte order mark.
    // With the mark the encoding counts as known, not detected.
    cases.push_back({"utf16le_bom", "a.txt", Utf16Of(kRussian, false, true), BookFormat::Text, kRussian, "UTF-16LE"});
    cases.push_back({"utf16be_bom", "a.txt", Utf16Of(kGerman, true, true), BookFormat::Text, kGerman, "UTF-16BE"});
    // Without a mark the byte order has to be worked out from the bytes, so these two cases expect
    // detected to be true.
    cases.push_back(
        {"utf16le_no_bom", "a.txt", Utf16Of(kRussian, false, false), BookFormat::Text, kRussian, "UTF-16LE", true});
    cases.push_back(
        {"utf16be_no_bom", "a.txt", Utf16Of(kGerman, true, false), BookFormat::Text, kGerman, "UTF-16BE", true});
    {
        // An unpaired surrogate in UTF-16 is one bad character.
        std::string bytes = Utf16Of("ab", false, true);
        // The bytes 00 D8 are the unit 0xD800 in little-endian, a high surrogate, followed by c
        // instead of a low one. The explicit length 2 keeps the leading zero byte in the string.
        // In the expected text the literal is split before "cd" because c and d are hex digits and
        // would be drawn into the \xBD escape.
        bytes += std::string("\x00\xD8", 2) + Utf16Of("cd", false, false);
        cases.push_back({"utf16_lone_surrogate", "a.txt", bytes, BookFormat::Text,
                         "ab\xEF\xBF\xBD"
                         "cd",
                         "UTF-16LE", false, 0, 1});
    }

    // Tags, the {\an8} override and the coordinates after the times disappear, while the bare < in
    // "3 < 4" is text and stays. The cue numbers go too, \r\n becomes \n, and the extra blank
    // lines add neither text nor a cue.
    cases.push_back(
        {"srt_with_tags", "film.srt",
         "1\r\n00:00:01,000 --> 00:00:03,500\r\n<i>Hello</i> there, {\\an8}friend.\r\n\r\n"
         "2\r\n00:00:04,000 --> 00:00:06,000 X1:100 X2:200\r\n<font color=\"#ff0000\">Second</font> line\r\n"
         "<b>and</b> 3 < 4.\r\n\r\n\r\n3\r\n00:00:07,000 --> 00:00:08,000\r\n- Yes!\r\n",
         BookFormat::Srt, "Hello there, friend.\nSecond line\nand 3 < 4.\n- Yes!\n", "UTF-8", false, 3});
    // Cues without the blank line between them, and a blank line inside one.
    cases.push_back({"srt_loose", "loose.srt",
                     "1\n00:00:01,000 --> 00:00:02,000\nHello\n2\n00:00:03,000 --> 00:00:04,000\nWorld\n\nagain\n\n"
                     "3\n00:00:05,000 --> 00:00:06,000\n42\n",
                     BookFormat::Srt, "Hello\nWorld\nagain\n42\n", "UTF-8", false, 3});
    // The name says plain text, so the number and the time line must be enough to have it read as
    // subtitles.
    cases.push_back({"srt_by_content", "subtitles.txt", "1\n00:00:01,000 --> 00:00:02,000\nOnly text.\n",
                     BookFormat::Srt, "Only text.\n", "UTF-8", false, 1});
    // The sample already ends in a newline and one more follows, so the cue closes with a blank
    // line that must not show up in the text. The encoding is still guessed, as for a plain text
    // file.
    cases.push_back({"srt_windows_1251", "film.srt",
                     Encode("1\n00:00:01,000 --> 00:00:03,000\n" + std::string(kRussian) + "\n", "windows-1251"),
                     BookFormat::Srt, kRussian, "windows-1251", true, 1});
    // The header, the NOTE and STYLE blocks, the cue name "intro" and the cue settings are not
    // text, and only the two timed blocks count as units. Times may leave out the hours. Voice,
    // class and time tags vanish but their contents stay, except the reading in <rt>; entities are
    // decoded, so &lt;3 becomes <3.
    cases.push_back(
        {"vtt", "film.vtt",
         "WEBVTT - a film\nKind: captions\n\nNOTE a comment\nspanning lines\n\nSTYLE\n::cue { color: yellow }\n\n"
         "intro\n00:01.000 --> 00:04.000 position:10% align:start\n<v Anna>Good <b>morning</b> &amp; "
         "welcome.</v>\n\n00:00:05.000 --> 00:00:07.000\n<c.yellow>Bye</c> <00:00:06.000>now &lt;3 "
         "<ruby>漢<rt>かん</rt></ruby>\n",
         BookFormat::Vtt, "Good morning & welcome.\nBye now <3 漢\n", "UTF-8", false, 2});

    // The title, style, script, comment, noscript and the alt and title attributes are left out.
    // Runs of spaces shrink to one, <br> and the ends of blocks give line breaks, and cells of one
    // table row are joined by a space, hence "a b" and then "c". Inline tags add nothing, so
    // a<b>b</b>c is "abc". &#8364; and &#x263A; cover decimal and hexadecimal references.
    cases.push_back(
        {"html", "page.html",
         "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Not shown</title><style>p { x: \"y\" }</style>"
         "<script>var s = \"<p>no</p>\";</script></head>\n<body><!-- a comment -->\n<h1>Caf&eacute; &amp; "
         "cr&egrave;me</h1>\n<p>First   paragraph<br>next line &lt;ok&gt; &#8364;5 &#x263A; a<b>b</b>c</p>"
         "<ul><li>one</li><li>two</li></ul><table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"
         "<img alt=\"not shown\" src=\"x.png\"><p title=\"not shown\">Last</p><noscript>Enable "
         "it</noscript></body></html>",
         BookFormat::Html, "Café & crème\nFirst paragraph\nnext line <ok> €5 ☺ abc\none\ntwo\na b\nc\nLast\n",
         "UTF-8"});
    // The page names its own charset, so the encoding is reported but not as detected. Inside
    // <pre> the leading spaces and the line break are kept, unlike in other HTML text.
    cases.push_back({"html_meta_charset", "page.htm",
                     Encode("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
                            "</head><body><p>Привет, мир!</p><pre>  два\n  пробела</pre></body></html>",
                            "windows-1251"),
                     BookFormat::Html, "Привет, мир!\n  два\n  пробела\n", "windows-1251"});
    // The markup is in UTF-16 as well, so the reader has to honour the byte order mark before it
    // can find a tag.
    cases.push_back({"html_utf16", "page.html",
                     Utf16Of("<html><body><p>Grüße</p><p>aus Köln</p></body></html>", false, true), BookFormat::Html,
                     "Grüße\naus Köln\n", "UTF-16LE"});
    // No extension at all, so the content decides. &#160; stays a no-break space, C2 A0 in UTF-8,
    // and is not turned into a plain space.
    cases.push_back({"xhtml_by_content", "noext", XhtmlOf("Title", "<p>An <em>XHTML</em>&#160;page.</p>"),
                     BookFormat::Html, "An XHTML\xC2\xA0page.\n", "UTF-8"});

    // The spine reads a before b although b is stored first.
    cases.push_back(
        {"epub_spine_order", "Book.epub",
         EpubOf({{"b.xhtml", XhtmlOf("B", "<h2>Chapter B</h2><p>Second&nbsp;one.</p><script>skip()</script>")},
                 {"a.xhtml", XhtmlOf("A", "<h1>Chapter A</h1><p>The <i>first</i> one.</p>")}},
                {"a.xhtml", "b.xhtml"}),
         BookFormat::Epub, "Chapter A\nThe first one.\nChapter B\nSecond\xC2\xA0one.\n", "", false, 2});
    // A chapter that is not well-formed XML is read as HTML.
    cases.push_back(
        {"epub_tag_soup", "Book.epub",
         EpubOf({{"c.xhtml", "<html><body><p>Unclosed<p>paragraphs &copy; 2024<br></body></html>"}}, {"c.xhtml"}),
         BookFormat::Epub, "Unclosed\nparagraphs © 2024\n", "", false, 1});

    // Two runs in one paragraph join into one line, and each table cell gets a line of its own,
    // unlike in HTML. <w:tab/> and <w:br/> become a tab and a line break. Text marked as deleted
    // and the field code PAGE are not what a reader sees, so they are dropped.
    cases.push_back({"docx_with_table", "letter.docx",
                     DocxOf("<w:p><w:r><w:t>First paragraph</w:t></w:r><w:r><w:t xml:space=\"preserve\"> continues."
                            "</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>Cell one</w:t></w:r></w:p></w:tc>"
                            "<w:tc><w:p><w:r><w:t>Cell two</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p><w:r>"
                            "<w:t>Tab</w:t><w:tab/><w:t>after</w:t><w:br/><w:t>broken</w:t></w:r><w:del><w:r>"
                            "<w:delText>deleted</w:delText></w:r></w:del><w:r><w:instrText> PAGE </w:instrText></w:r>"
                            "</w:p>"),
                     BookFormat::Docx, "First paragraph continues.\nCell one\nCell two\nTab\tafter\nbroken\n"});
    {
        // Old pages leave their <font> tags open; that is no attack.
        std::string page = "<html><body>";
        // None of these tags is closed, so the text lies 500 elements deep and must still come
        // out.
        for (int i = 0; i < 500; ++i)
            page += "<font size=2>";
        cases.push_back(
            {"html_unclosed_tags", "old.htm", page + "Still read.", BookFormat::Html, "Still read.\n", "UTF-8"});
    }
    // A package that names its main part from the root.
    cases.push_back(
        {"docx_rooted_target", "rooted.docx",
         ZipOf({{"[Content_Types].xml", "<Types/>"},
                {"_rels/.rels",
                 "<Relationships><Relationship Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/officeDocument\" Target=\"/word/main.xml\"/></Relationships>"},
                {"word/main.xml", "<w:document xmlns:w=\"w\"><w:body><w:p><w:r><w:t>Rooted</w:t></w:r>"
                                  "</w:p></w:body></w:document>"}}),
         BookFormat::Docx, "Rooted\n"});
    // <text:s> with a count of 2 gives two spaces, whereas the line break and indent within
    // "Item\n   here" shrink to one. The note disappears together with its number, so the full
    // stop follows "span" directly. White space between the blocks gives no text.
    cases.push_back({"odt", "essay.odt",
                     OdtOf("<text:h text:outline-level=\"1\">Title</text:h>\n  <text:p>One<text:s text:c=\"2\"/>two "
                           "<text:span>span</text:span><text:note><text:note-citation>1</text:note-citation>"
                           "<text:note-body><text:p>Footnote</text:p></text:note-body></text:note>.</text:p>\n"
                           "<text:list><text:list-item><text:p>Item\n   here</text:p></text:list-item></text:list>"
                           "<table:table><table:table-row><table:table-cell><text:p>Cell</text:p></table:table-cell>"
                           "</table:table-row></table:table>"),
                     BookFormat::Odt, "Title\nOne  two span.\nItem here\nCell\n"});

    // Lines end in \n and the next page simply goes on after them, with no page break character in
    // the text.
    cases.push_back({"pdf", "paper.pdf", PdfOf({{"Hello world.", "Second line."}, {"Page two."}}), BookFormat::Pdf,
                     "Hello world.\nSecond line.\nPage two.\n", "", false, 2});
    return cases;
}

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, ReadsTheTextAReaderSees)
{
    const FormatCase& c = GetParam();
    NullProgress progress;
    const ImportResult result = ImportBytes(c.bytes, c.fileName, progress);
    // An ASSERT, as the comparisons below would only add noise about an import that failed.
    ASSERT_TRUE(result.ok()) << result.message;
    const ImportedText& t = result.imported;
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.format, c.format);
    EXPECT_EQ(t.encoding, c.encoding);
    EXPECT_EQ(t.encodingDetected, c.detected);
    EXPECT_EQ(t.units, c.units);
    EXPECT_EQ(t.replaced, c.replaced);
    // Code points, counted independently of the reader.
    std::size_t characters = 0;
    // Continuation bytes in UTF-8 look like 10xxxxxx, so all others are counted. For é, C3 & C0 is
    // C0 and counts, while A9 & C0 is 80 and does not: two bytes, one character.
    for (unsigned char ch : t.text)
        characters += (ch & 0xC0) != 0x80;
    EXPECT_EQ(t.characters, characters);
}

// The last argument names each test after its case instead of by its index in the table.
INSTANTIATE_TEST_SUITE_P(Fixtures, FormatTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// The results are filled in by hand, so this checks the wording apart from any reader. The counts
// need their plural forms, and the thousands are grouped as in FormatCount.
TEST(ImportSummary, SaysWhatWasRead)
{
    ImportResult epub;
    epub.fileName = "Le Petit Prince.epub";
    epub.imported.format = BookFormat::Epub;
    epub.imported.units = 27;
    epub.imported.characters = 91204;
    EXPECT_EQ(FormatImportSummary(epub), "Read \"Le Petit Prince.epub\": EPUB, 27 chapters, 91,204 characters");

    // No format is set here: the expected "text" relies on plain text being the default.
    ImportResult text;
    text.fileName = "x.txt";
    text.imported.encoding = "KOI8-R";
    text.imported.encodingDetected = true;
    text.imported.characters = 1234;
    EXPECT_EQ(FormatImportSummary(text), "Read \"x.txt\": text, detected KOI8-R, 1,234 characters");

    // One page and one character take the singular, and replaced adds its part only when it is not
    // zero.
    ImportResult page;
    page.fileName = "a.pdf";
    page.imported.format = BookFormat::Pdf;
    page.imported.units = 1;
    page.imported.characters = 1;
    page.imported.replaced = 3;
    EXPECT_EQ(FormatImportSummary(page), "Read \"a.pdf\": PDF, 1 page, 1 character, 3 bad bytes replaced");

    // A web page in UTF-8 needs no word on its encoding; one in another does.
    ImportResult html;
    html.fileName = "p.html";
    html.imported.format = BookFormat::Html;
    html.imported.encoding = "UTF-8";
    html.imported.characters = 1000000;
    EXPECT_EQ(FormatImportSummary(html), "Read \"p.html\": HTML, 1,000,000 characters");
    // encodingDetected is still false, so the name stands alone, without the "detected" that the
    // KOI8-R summary above has.
    html.imported.encoding = "windows-1251";
    EXPECT_EQ(FormatImportSummary(html), "Read \"p.html\": HTML, windows-1251, 1,000,000 characters");
}

TEST(ImportSummary, IsTheMessageWhenNothingWasRead)
{
    NullProgress progress;
    // The first eight bytes are the PNG signature. The name is given as a path, and the result
    // must keep only its last part.
    const ImportResult result = ImportBytes("\x89PNG\r\n\x1A\n....", "/home/u/cover.png", progress);
    EXPECT_EQ(result.status, ImportResult::Status::Unsupported);
    EXPECT_EQ(result.fileName, "cover.png");
    EXPECT_EQ(FormatImportSummary(result), result.message);
    EXPECT_NE(result.message.find("\"cover.png\""), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("PNG picture"), std::string::npos) << result.message;
}

// 999 and 1000 lie on both sides of the first comma, 91204 has a leading group of two digits, and
// the last number needs several commas.
TEST(FormatCount, GroupsThousands)
{
    EXPECT_EQ(FormatCount(0), "0");
    EXPECT_EQ(FormatCount(999), "999");
    EXPECT_EQ(FormatCount(1000), "1,000");
    EXPECT_EQ(FormatCount(91204), "91,204");
    EXPECT_EQ(FormatCount(1234567890), "1,234,567,890");
}

// Content decides over the name: each of these carries a misleading one.
struct SniffCase {
    const char* name;
    std::string fileName;
    std::string bytes;
    ImportResult::Status status;
    // Compared only when the import succeeds; the failing cases carry Text here because the field
    // needs some value.
    BookFormat format;
};

void PrintTo(const SniffCase& c, std::ostream* out)
{
    *out << c.name;
}

class SniffTest : public testing::TestWithParam<SniffCase> {};

// A refused file must be named in its message, whatever the reason for the refusal.
TEST_P(SniffTest, ChoosesTheReaderByContentFirst)
{
    const SniffCase& c = GetParam();
    NullProgress progress;
    const ImportResult result = ImportBytes(c.bytes, c.fileName, progress);
    EXPECT_EQ(result.status, c.status) << result.message;
    if (result.ok())
        EXPECT_EQ(result.imported.format, c.format);
    else
        EXPECT_NE(result.message.find(result.fileName), std::string::npos) << result.message;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SniffTest,
    testing::Values(
        SniffCase{"epub_named_txt", "book.txt", EpubOf({{"a.xhtml", XhtmlOf("A", "<p>x</p>")}}, {"a.xhtml"}),
                  ImportResult::Status::Ok, BookFormat::Epub},
        SniffCase{"pdf_named_html", "page.html", PdfOf({{"Text."}}), ImportResult::Status::Ok, BookFormat::Pdf},
        SniffCase{"html_named_txt", "page.txt", "<html><body>Hi</body></html>", ImportResult::Status::Ok,
                  BookFormat::Html},
        SniffCase{"text_named_epub", "book.epub", "Just words.", ImportResult::Status::Damaged, BookFormat::Text},
        SniffCase{"text_named_pdf", "book.pdf", "Just words.", ImportResult::Status::Damaged, BookFormat::Text},
        SniffCase{"gzip", "book.txt.gz", std::string("\x1F\x8B\x08\x00", 4), ImportResult::Status::Unsupported,
                  BookFormat::Text},
        SniffCase{"old_word", "letter.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "rest",
                  ImportResult::Status::Unsupported, BookFormat::Text},
        SniffCase{"binary", "data.txt", std::string(4096, '\0') + "abc", ImportResult::Status::Unsupported,
                  BookFormat::Text},
        SniffCase{"plain_zip", "files.zip", ZipOf({{"notes.txt", "hello"}}), ImportResult::Status::Unsupported,
                  BookFormat::Text},
        SniffCase{"spreadsheet", "sheet.ods",
                  ZipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false}}),
                  ImportResult::Status::Unsupported, BookFormat::Text},
        SniffCase{"truncated_zip", "book.epub", ZipOf({{"mimetype", "application/epub+zip", false}}).substr(0, 40),
                  ImportResult::Status::Damaged, BookFormat::Text},
        SniffCase{"truncated_pdf", "paper.pdf", PdfOf({{"Text."}}).substr(0, 60), ImportResult::Status::Damaged,
                  BookFormat::Text}),
    [](const testing::TestParamInfo<SniffCase>& info) { return std::string(info.param.name); });

} // namespace
