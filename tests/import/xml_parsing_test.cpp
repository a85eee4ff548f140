// The internal subset of a DOCTYPE (<!DOCTYPE html [ <!ENTITY ...> ]>) is
// markup, never text: a web page or a book's chapter that has one is read
// without a word of its declarations, and the entities it declares are never
// expanded.
#include "import/BookImport.h"
#include "import/XmlParsing.h"

#include "core/ProgressSink.h"
#include "tests/import/ImportFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Status = ImportResult::Status;

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// A subset with everything that may hide its end from a careless scan: a
// "]" and a ">" in quotes, in a comment and in a processing instruction, and
// declarations of every kind.
constexpr std::string_view kSubset = "[\n"
                                     "  <!ENTITY author \"Somebody ] Hidden > here\">\n"
                                     "  <!ENTITY % parameter 'Parameter ]> words'>\n"
                                     "  <!-- A comment ] > of the declarations -->\n"
                                     "  <?processing instruction ] > words?>\n"
                                     "  <!ELEMENT para ANY>\n"
                                     "  <!ATTLIST para id CDATA #IMPLIED>\n"
                                     "  %parameter;\n"
                                     "]";

constexpr std::string_view kBody = "<p>Visible words stand in the paragraph of this page for everyone.</p>"
                                   "<p>Another sentence follows them, long enough to make a sample.</p>";

// What a reader must never see of the subset.
void ExpectNoDeclarations(const std::string& text)
{
    // The search is case-sensitive and covers the whole text, so a page checked here must not use
    // these words or a "]" or ">" in its own visible text. It must also contain kBody, since both
    // of its sentences are required below; without them an empty text would pass.
    for (const char* hidden : {"ENTITY", "ELEMENT", "ATTLIST", "Somebody", "Hidden", "Parameter", "comment",
                               "processing", "CDATA", "IMPLIED", "]", ">"})
        EXPECT_FALSE(Contains(text, hidden)) << hidden << " in: " << text;
    EXPECT_TRUE(Contains(text, "Visible words stand in the paragraph")) << text;
    EXPECT_TRUE(Contains(text, "Another sentence follows them")) << text;
}

// The bytes go in from memory and the name is just a label passed along, so no file has to exist
// on disk.
ImportResult Import(std::string bytes, std::string_view name)
{
    NullProgress progress;
    return ImportBytes(std::move(bytes), name, progress);
}

struct PageCase {
    const char* name;
    const char* fileName;
    std::string page;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. The case name
// is enough; the page itself would flood the log.
void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}

class InternalSubsetPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(InternalSubsetPageTest, IsNotReadAsText)
{
    const ImportResult result = Import(GetParam().page, GetParam().fileName);
    // A failed import has no text worth checking, so the test stops here and shows the importer's
    // message.
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.format, BookFormat::Html);
    ExpectNoDeclarations(result.imported.text);
}

const std::string kHtmlStart = "<html><head><title>Page</title></head><body>";
const std::string kXhtmlStart = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Page</title></head><body>";
const std::string kEnd = "</body></html>\n";

// A scan that took the first "]" for the end would stop after "Somebody " in kSubset and leave
// Hidden, Parameter and the rest to be read as text. The last case puts a byte order mark, an XML
// declaration and a comment before the DOCTYPE, and a quoted "[x]" in the system identifier ahead
// of the real bracket.
INSTANTIATE_TEST_SUITE_P(
    Pages, InternalSubsetPageTest,
    ::testing::Values(
        PageCase{"Html", "page.html",
                 "<!DOCTYPE html " + std::string(kSubset) + ">\n" + kHtmlStart + std::string(kBody) + kEnd},
        PageCase{"LowerCaseDoctype", "page.htm",
                 "<!doctype html " + std::string(kSubset) + " >\n" + kHtmlStart + std::string(kBody) + kEnd},
        PageCase{"XhtmlWithItsDeclaration", "page.xhtml",
                 "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
                 "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://example.org/[x].dtd\" " +
                     std::string(kSubset) + ">\n" + kXhtmlStart + std::string(kBody) + kEnd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InternalSubset, AnEntityBombInAWebPageIsNeverExpanded)
{
    std::string page = "<!DOCTYPE html [\n <!ENTITY lol0 \"lol\">\n";
    // Each level refers ten times to the one below: lol1 stands for 10 times "lol", lol2 for 100,
    // and lol9 for 1,000,000,000, which is 3 billion characters. The declarations themselves take
    // about 750.
    for (int level = 1; level <= 9; ++level) {
        page += " <!ENTITY lol" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            page += "&lol" + std::to_string(level - 1) + ";";
        page += "\">\n";
    }
    // The references sit in the body, where a reader that honoured the declarations would have to
    // expand them.
    page += "]>\n" + kHtmlStart + std::string(kBody) + "<p>&lol9; &lol9;</p>" + kEnd;
    const ImportResult result = Import(page, "laughs.html");
    ASSERT_TRUE(result.ok()) << result.message;
    ExpectNoDeclarations(result.imported.text);
    // References kept as written, "&lol9; &lol9;", do not contain "lollol", while any expansion
    // from lol1 upwards does.
    EXPECT_FALSE(Contains(result.imported.text, "lollol")) << result.imported.text;
    // The two sentences of kBody take 123 characters, which leaves ample room for breaks and
    // unexpanded references. A single expanded lol2, 300 characters long, would already go over
    // the limit.
    EXPECT_LT(result.imported.text.size(), 400u);
}

TEST(InternalSubset, AChapterOfABookIsReadWithoutIt)
{
    // One chapter the XML parser reads, one it cannot (an unclosed <br>)
    // and that the tolerant HTML parser reads instead.
    const std::string declarations =
        "<!DOCTYPE html [\n  <!ELEMENT para ANY>\n  <!ATTLIST para id CDATA #IMPLIED>\n]>\n";
    // Both chapters share this start. Its declarations are an element and an attribute list, with
    // no entity, because a chapter that declares one is refused, as the next test shows.
    const std::string start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + declarations + kXhtmlStart;
    const std::string epub = EpubOf({{"a.xhtml", start + std::string(kBody) + kEnd},
                                     {"b.xhtml", start + "<p>Broken<br>markup in the second chapter.</p>" + kEnd}},
                                    {"a.xhtml", "b.xhtml"});
    const ImportResult result = Import(epub, "book.epub");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.format, BookFormat::Epub);
    ExpectNoDeclarations(result.imported.text);
    // ExpectNoDeclarations looks for the sentences of the first chapter, so without this check a
    // lost second chapter would go unnoticed.
    EXPECT_TRUE(Contains(result.imported.text, "markup in the second chapter")) << result.imported.text;
}

TEST(InternalSubset, AChapterThatDeclaresEntitiesIsStillRefused)
{
    // A book's XML parser would expand what a chapter declares: it is
    // refused before any entity is read, as every XML part is.
    const std::string chapter = "<?xml version=\"1.0\"?>\n<!DOCTYPE html [ <!ENTITY author \"Somebody\"> ]>\n" +
                                kXhtmlStart + "<p>&author; " + std::string(kBody) + "</p>" + kEnd;
    const ImportResult result = Import(EpubOf({{"a.xhtml", chapter}}, {"a.xhtml"}), "book.epub");
    EXPECT_EQ(result.status, Status::LimitExceeded);
    // The status alone does not say what was refused; the message ties it to the entity
    // declaration.
    EXPECT_TRUE(Contains(result.message, "declares XML entities")) << result.message;
}

struct FindCase {
    const char* name;
    std::string text;
    std::string subset; // empty: none is found
};

void PrintTo(const FindCase& c, std::ostream* out)
{
    *out << c.name;
}

class FindInternalSubsetTest : public ::testing::TestWithParam<FindCase> {};

// The range is half open and includes both brackets. In SpaceBeforeTheEnd the "[" is at offset 15
// and the subset is 18 characters long, so begin is 15 and end is 33. Where none is expected, any
// empty range within the text will do; its position is not checked.
TEST_P(FindInternalSubsetTest, FindsTheWholeSubsetOrNone)
{
    const std::string& text = GetParam().text;
    const InternalSubset found = FindInternalSubset(text);
    // These two must hold before the text is cut: substr throws when begin lies past the end of
    // the text, and a reversed range would give a meaningless length.
    ASSERT_LE(found.begin, found.end);
    ASSERT_LE(found.end, text.size());
    EXPECT_EQ(text.substr(found.begin, found.end - found.begin), GetParam().subset);
}

// The cases without a subset fix the rules of the scan: the DOCTYPE must come before any text, a
// quoted bracket opens nothing, a "]" inside an unclosed quote or comment closes nothing, and
// nothing but white space may stand between the closing "]" and the ">". Input that ends early
// gives an empty range as well.
INSTANTIATE_TEST_SUITE_P(
    Documents, FindInternalSubsetTest,
    ::testing::Values(FindCase{"WholeSubset", "<!DOCTYPE html " + std::string(kSubset) + ">" + std::string(kBody),
                               std::string(kSubset)},
                      FindCase{"SpaceBeforeTheEnd", "<!DOCTYPE html [<!ELEMENT p ANY>] \n >", "[<!ELEMENT p ANY>]"},
                      FindCase{"NoDoctype", "<html>[<!ENTITY x 'y'>]></html>", ""},
                      FindCase{"NoSubset", "<!DOCTYPE html><p>[a]</p>", ""},
                      FindCase{"BracketInTheSystemIdentifier", "<!DOCTYPE html SYSTEM \"a[1].dtd\"><p>]></p>", ""},
                      FindCase{"DoctypeAfterText", "Hello <!DOCTYPE html [<!ELEMENT p ANY>]>", ""},
                      FindCase{"NeverClosed", "<!DOCTYPE html [<!ENTITY x \"y\">\n<p>words</p>", ""},
                      FindCase{"QuoteNeverClosed", "<!DOCTYPE html [<!ENTITY x \"y>]>", ""},
                      FindCase{"CommentNeverClosed", "<!DOCTYPE html [<!-- ]>", ""},
                      FindCase{"NoCloseAfterTheBracket", "<!DOCTYPE html [<!ELEMENT p ANY>] x>", ""},
                      FindCase{"NothingAtAll", "", ""}, FindCase{"ACutOffDoctype", "<!DOCTY", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
