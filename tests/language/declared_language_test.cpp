// The language a book declares reaches what the import returns, in the
// program's codes: EPUB dc:language (or its chapters' lang), HTML lang, and the
// most frequent language attribute of a DOCX's or an ODT's body. Fixtures are
// built here; the Debian Live manual shows it on real books, and, read without
// their declarations, how the detector fares on the same texts.
#include "import/BookImport.h"

#include "core/ProgressSink.h"
#include "language/TextLanguage.h"
#include "tests/import/ImportFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Plainly Spanish, yet the fixtures that declare nothing expect an empty language, which shows
// that the import reports declarations and does not guess from the text. It is pasted into HTML
// and XHTML alike, so it has to stay well-formed XML.
const std::string kSpanish = "<p>El fil\u00f3sofo lee un libro en la biblioteca.</p>";

// Chapters are named c0.xhtml, c1.xhtml and so on by their index, and the metadata is pasted in as
// raw XML, so the caller writes the complete dc:language elements.
std::string EpubWithMetadata(std::string_view metadata, const std::vector<std::string>& chapters)
{
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> spine;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        files.emplace_back("c" + std::to_string(i) + ".xhtml", chapters[i]);
        // The spine takes its name from the entry just added, so the reading order is that of the
        // chapters given and the two lists cannot disagree.
        spine.push_back(files.back().first);
    }
    return EpubOf(files, spine, metadata);
}

// An XHTML chapter whose <html> element declares lang (none when empty).
std::string Chapter(std::string_view lang, std::string_view body)
{
    // Without a language the attribute is left out altogether. An empty xml:lang would be a
    // statement of its own in XML, and the test needs a chapter that says nothing.
    const std::string attribute = lang.empty() ? "" : " xml:lang=\"" + std::string(lang) + "\"";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"" + attribute +
           "><head><title>T</title></head><body>" + std::string(body) + "</body></html>";
}

// One paragraph holding one run. With an empty lang the whole w:rPr is missing, so the run has no
// language of its own and one can come just from the document defaults.
std::string Run(std::string_view lang, std::string_view text)
{
    const std::string properties = lang.empty() ? "" : "<w:rPr><w:lang w:val=\"" + std::string(lang) + "\"/></w:rPr>";
    return "<w:p><w:r>" + properties + "<w:t>" + std::string(text) + "</w:t></w:r></w:p>";
}

// A DOCX with a styles part whose document defaults set defaultLang (none when empty).
std::string DocxWithDefaults(std::string_view bodyXml, std::string_view defaultLang)
{
    // The Quote style declares fr-FR, but the paragraphs made by Run() name no style. The cases
    // that expect "de" and "it" therefore also show that a style no text uses has no say.
    const std::string styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
        "main\"><w:docDefaults><w:rPrDefault><w:rPr>" +
        (defaultLang.empty() ? std::string() : "<w:lang w:val=\"" + std::string(defaultLang) + "\"/>") +
        "</w:rPr></w:rPrDefault></w:docDefaults><w:style w:styleId=\"Quote\"><w:rPr><w:lang "
        "w:val=\"fr-FR\"/></w:rPr></w:style></w:styles>";
    return ZipOf({
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types "
                                "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"word/document.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                              "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                                  std::string(bodyXml) + "</w:body></w:document>"},
        {"word/styles.xml", styles},
    });
}

// Put on the root element of both styles.xml and content.xml. A prefix used in a style or
// paragraph fixture has to be bound here, or the part is no longer valid namespaced XML.
constexpr const char* kOdfNamespaces = "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                       "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                                       "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                                       "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

// An ODT with its own styles part: stylesXml inside office:styles, automaticXml inside content.xml's
// office:automatic-styles.
std::string OdtWithStyles(std::string_view stylesXml, std::string_view automaticXml, std::string_view textXml)
{
    // The mimetype entry comes first, as the OpenDocument package format asks; keep it there when
    // adding parts.
    return ZipOf({
        {"mimetype", "application/vnd.oasis.opendocument.text", false},
        {"META-INF/manifest.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
                                  "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"/>"},
        {"styles.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles " +
                           std::string(kOdfNamespaces) + "><office:styles>" + std::string(stylesXml) +
                           "</office:styles></office:document-styles>"},
        {"content.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content " +
                            std::string(kOdfNamespaces) + "><office:automatic-styles>" + std::string(automaticXml) +
                            "</office:automatic-styles><office:body><office:text>" + std::string(textXml) +
                            "</office:text></office:body></office:document-content>"},
    });
}

// An empty parent or empty properties leave out the attribute or the element. A style made with
// neither, such as Standard, declares nothing itself, so its language has to come from the default
// style of the same paragraph family.
std::string OdfStyle(std::string_view name, std::string_view parent, std::string_view properties)
{
    return "<style:style style:name=\"" + std::string(name) + "\" style:family=\"paragraph\"" +
           (parent.empty() ? std::string() : " style:parent-style-name=\"" + std::string(parent) + "\"") + ">" +
           (properties.empty() ? std::string() : "<style:text-properties " + std::string(properties) + "/>") +
           "</style:style>";
}

// The count is the weight of a style in the document. Since the paragraphs share one text, three
// against two is a majority whether paragraphs or characters are counted.
std::string OdfParagraphs(std::string_view style, int count)
{
    std::string paragraphs;
    for (int i = 0; i < count; ++i)
        paragraphs += "<text:p text:style-name=\"" + std::string(style) + "\">Texto del p\u00e1rrafo.</text:p>";
    return paragraphs;
}

// Three levels to climb: Text_20_body says Italian, its parent Standard says nothing, and the
// default style below them says English. The default also names Chinese for Asian text, which must
// not be taken for the language of paragraphs in Latin script, as odt_default_style expects "en".
const std::string kOdfDefaultEnglish =
    "<style:default-style style:family=\"paragraph\"><style:text-properties fo:language=\"en\" fo:country=\"US\" "
    "style:language-asian=\"zh\"/></style:default-style>" +
    OdfStyle("Standard", "", "") + OdfStyle("Text_20_body", "Standard", "fo:language=\"it\" fo:country=\"IT\"");

struct DeclaredCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    const char* fileName;
    // A std::string rather than a C string, because the zip archives contain zero bytes that would
    // cut a C string short.
    std::string bytes;
    // The program's code, not the declared spelling: "es-ES" is expected as "es". Empty when the
    // book declares no language the program knows.
    const char* language;
};

// In HTML the root element decides: "PT-br" gives "pt" whatever its case, while the lang of a
// single paragraph gives nothing. In an EPUB the first dc:language wins, and " spa " has to be
// trimmed and shortened to "es". Where the metadata says "und" the chapters are asked, and two
// Spanish ones outweigh one English.
std::vector<DeclaredCase> Cases()
{
    // In the first DOCX, es-ES twice and es-MX once stand against one en-US, so "es" wins. In
    // odt_parent_style, P2 has no language and takes "it" from Text_20_body, three paragraphs to
    // one. P3 and P4 are each other's parent: the climb has to stop by itself and fall back to the
    // default style's "en".
    return {
        {"html_lang", "page.html", "<!DOCTYPE html><html lang=\"es-ES\"><body>" + kSpanish + "</body></html>", "es"},
        {"html_upper_case", "page.htm", "<HTML LANG=\"PT-br\"><BODY>" + kSpanish + "</BODY></HTML>", "pt"},
        {"html_unknown_language", "page.html", "<html lang=\"eo\"><body>" + kSpanish + "</body></html>", ""},
        {"html_none", "page.html", "<html><body>" + kSpanish + "</body></html>", ""},
        {"html_lang_of_a_paragraph_only", "page.html",
         "<html><body><p lang=\"de\">Ein Satz.</p>" + kSpanish + "</body></html>", ""},
        {"epub_dc_language", "book.epub",
         EpubWithMetadata("<dc:language>es</dc:language>", {Chapter("", kSpanish), Chapter("en", "<p>A note.</p>")}),
         "es"},
        {"epub_first_dc_language", "book.epub",
         EpubWithMetadata("<dc:language>ru-RU</dc:language><dc:language>en</dc:language>", {Chapter("", kSpanish)}),
         "ru"},
        {"epub_three_letter_code", "book.epub",
         EpubWithMetadata("<dc:language> spa </dc:language>", {Chapter("", kSpanish)}), "es"},
        {"epub_chapters_when_the_metadata_names_no_known_language", "book.epub",
         EpubWithMetadata(
             "<dc:language>und</dc:language>",
             {Chapter("en", "<p>Preface.</p>"), Chapter("es", kSpanish + kSpanish), Chapter("es", kSpanish)}),
         "es"},
        {"epub_none", "book.epub", EpubWithMetadata("", {Chapter("", kSpanish)}), ""},
        {"docx_most_frequent_run_language", "letter.docx",
         DocxOf(Run("es-ES", "Uno") + Run("es-ES", "Dos") + Run("en-US", "Three") + Run("es-MX", "Cuatro")), "es"},
        {"docx_body_wins_over_defaults", "letter.docx", DocxWithDefaults(Run("de-DE", "Eins"), "en-US"), "de"},
        {"docx_document_defaults", "letter.docx", DocxWithDefaults(Run("", "Uno"), "it-IT"), "it"},
        {"docx_none", "letter.docx", DocxOf(Run("", "Uno")), ""},
        {"odt_automatic_styles", "essay.odt",
         OdtWithStyles(kOdfDefaultEnglish, OdfStyle("P1", "Standard", "fo:language=\"es\" fo:country=\"ES\""),
                       OdfParagraphs("P1", 3) + OdfParagraphs("Standard", 2)),
         "es"},
        {"odt_default_style", "essay.odt", OdtWithStyles(kOdfDefaultEnglish, "", OdfParagraphs("Standard", 2)), "en"},
        {"odt_parent_style", "essay.odt",
         OdtWithStyles(kOdfDefaultEnglish, OdfStyle("P2", "Text_20_body", ""),
                       OdfParagraphs("P2", 3) + OdfParagraphs("Standard", 1)),
         "it"},
        {"odt_parents_in_a_loop", "essay.odt",
         OdtWithStyles(kOdfDefaultEnglish, OdfStyle("P3", "P4", "") + OdfStyle("P4", "P3", ""), OdfParagraphs("P3", 2)),
         "en"},
        {"odt_asian_language_alone", "essay.odt",
         OdtWithStyles("", OdfStyle("P5", "", "style:language-asian=\"ja\" style:country-asian=\"JP\""),
                       OdfParagraphs("P5", 1)),
         "ja"},
        {"odt_no_language", "essay.odt", OdtOf("<text:p>Hola.</text:p>"), ""},
        {"text_declares_nothing", "notes.txt", "lang=\"es\" is what the page says.\n", ""},
    };
}

class DeclaredLanguageTest : public testing::TestWithParam<DeclaredCase> {};

TEST_P(DeclaredLanguageTest, ReachesTheImportedText)
{
    NullProgress progress;
    const ImportResult result = ImportBytes(GetParam().bytes, GetParam().fileName, progress);
    // Stops the case here, since a failed import has no language worth comparing, and shows the
    // importer's own message.
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.language, GetParam().language);
}

// The generator turns the name into the end of the test's full name, so one fixture can be run
// alone with a filter such as *epub_none.
INSTANTIATE_TEST_SUITE_P(Fixtures, DeclaredLanguageTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<DeclaredCase>& info) { return info.param.name; });

const fs::path kEpubFolder = "/usr/share/doc/live-manual/epub";

// The Live manual declares each translation's language, and the import names it. Read without the declaration, the
// detector judges the text as it is: Debian's German, Brazilian Portuguese and Romanian manuals are English but for
// their headings (every 4 KB stretch of them is English), so they are detected as English; the Italian and the
// Polish ones are about 40 % English chapters, so either their language or unsure is right, never a third one.
TEST(LiveManualLanguage, IsDeclaredAndTheTextIsDetectedAsItIs)
{
    struct Manual {
        // The part of the file name that tells the manuals apart. It can differ from the declared
        // code: pt_BR is expected as "pt".
        const char* suffix;
        const char* declared;
        // The accepted answers, one of which is enough.
        std::vector<std::string> detected; // "" for unsure
    };
    const std::vector<Manual> manuals = {
        {"ca", "ca", {"ca"}},    {"de", "de", {"en"}},     {"en", "en", {"en"}}, {"es", "es", {"es"}},
        {"fr", "fr", {"fr"}},    {"it", "it", {"it", ""}}, {"ja", "ja", {"ja"}}, {"pl", "pl", {"pl", ""}},
        {"pt_BR", "pt", {"en"}}, {"ro", "ro", {"en"}},
    };
    // The English manual speaks for the whole package: without it the test is skipped, not failed.
    // The other manuals are not looked for beforehand, so the loop below relies on their being
    // installed along with it.
    if (!fs::exists(kEpubFolder / "live-manual.en.epub"))
        GTEST_SKIP() << "live-manual-epub is not installed";
    for (const Manual& manual : manuals) {
        const fs::path path = kEpubFolder / ("live-manual." + std::string(manual.suffix) + ".epub");
        NullProgress progress;
        const ImportResult result = ImportFile(path.string(), progress);
        // Ends the whole test at the first manual that cannot be imported, whereas the EXPECT
        // checks below report and go on to the next one.
        ASSERT_TRUE(result.ok()) << path << ": " << result.message;
        EXPECT_EQ(result.imported.language, manual.declared) << path;
        // Given the code from the import, the function has to hand it back and name the
        // declaration as its source. "xx" is no manual's code, so a result that merely repeated
        // that argument would fail.
        const TextLanguage declared = FindTextLanguage(result.imported.text, result.imported.language, "xx");
        EXPECT_EQ(declared.code, manual.declared);
        EXPECT_EQ(declared.source, LanguageSource::Declared);
        // The same text with an empty declaration, so the answer has to come from the text itself.
        const TextLanguage detected = FindTextLanguage(result.imported.text, "", "xx");
        // An unsure result counts as "" whatever code comes with it, to match the table. For the
        // Italian manual that is accepted, since its list is {"it", ""}; for the German one it
        // fails, because there just "en" is listed.
        const std::string found = detected.source == LanguageSource::Unsure ? "" : detected.code;
        EXPECT_NE(std::find(manual.detected.begin(), manual.detected.end(), found), manual.detected.end())
            << path << " was detected as \"" << found << "\"";
    }
}

} // namespace
