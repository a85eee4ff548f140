// The words learners bring from other programs: Anki deck packages built
// with Anki's own file layout, reading tools' CSV/TSV term lists, and the
// preview of what an import would change in the store.

#include "../support/TempFolder.h"
#include "AnkiFixture.h"
#include "vocab/AnkiPackageImport.h"
#include "vocab/ImportPreview.h"
#include "vocab/TermListImport.h"
#include "vocab/VocabularyStore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using AnkiFixture::kMature;
using AnkiFixture::kNew;
using AnkiFixture::kSuspended;
using AnkiFixture::kYoung;
using Problem = ImportFailure::Problem;

// word -> "status/translation", to compare whole imports at once.
std::map<std::string, std::string> Words(const ImportedTerms& terms)
{
    std::map<std::string, std::string> words;
    // The map keeps one entry per word, the last one winning, so a test that cares about repeats
    // must look at terms.entries as well. A missing translation and an empty one both read as
    // nothing after the slash: "known/".
    for (const WordListText::Entry& entry : terms.entries)
        words[entry.word] = std::string(StatusName(entry.status)) + "/" + entry.translation.value_or("");
    return words;
}

// Both types have exactly two fields, so index 0 or 1 fits either and index 2 fits neither; the
// tests of a missing field lean on that. The notes below repeat these ids as literals, so an id
// changed here must change there too.
const std::vector<AnkiFixture::NoteType> kTypes = {{1342697561419, "Basic", {"Front", "Back"}},
                                                   {1342697561420, "Cloze", {"Text", "Back Extra"}}};

// A Spanish deck as a learner's looks after a few months.
const std::vector<AnkiFixture::Note> kDeck = {
    {1342697561419, {"<b>casa</b>", "house&nbsp;<br>home"}, {kMature}},
    {1342697561419, {"perro[sound:perro.mp3]", "<div>dog</div>"}, {kYoung}},
    {1342697561420, {"{{c1::gato::animal}}", "cat &amp; kitten"}, {kMature}},
    {1342697561419, {"mesa", "table"}, {kSuspended}},
    {1342697561419, {"silla", "chair"}, {kNew}},
    // One card suspended, the other still going: the note is studied.
    {1342697561419, {"&lt;luz&gt;", "light"}, {kSuspended, kYoung}},
    // Nothing left once the HTML is gone.
    {1342697561419, {"<br><img src=\"a.png\">", "picture"}, {kMature}},
};

// The expected words are in the form Words gives. The count of unusable notes is not held here, as
// the test derives it from the word field chosen.
struct AnkiCase {
    const char* name;
    AnkiPackageImport::Options options;
    std::map<std::string, std::string> words;
    std::size_t leftOut;
};

// The parameter is the name the collection file gets inside the package.
class AnkiPackageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AnkiPackageTest, WordsArriveWithTheirStatusesUnderEitherCollectionName)
{
    const std::string package = AnkiFixture::Package(GetParam(), kTypes, kDeck);
    // The options are, in order: index of the word field, index of the translation field if one is
    // wanted, skip suspended, skip new, immature as learning. With no translation field the back
    // of the note is dropped, hence "known/" in the defaults. Skipping suspended and new leaves
    // out mesa and silla, two notes, while <luz> stays because its second card is not suspended.
    const std::vector<AnkiCase> cases = {
        {"defaults",
         {},
         {{"casa", "known/"},
          {"perro", "known/"},
          {"gato", "known/"},
          {"mesa", "known/"},
          {"silla", "known/"},
          {"<luz>", "known/"}},
         0},
        {"translations",
         {0, 1, false, false, false},
         {{"casa", "known/house home"},
          {"perro", "known/dog"},
          {"gato", "known/cat & kitten"},
          {"mesa", "known/table"},
          {"silla", "known/chair"},
          {"<luz>", "known/light"}},
         0},
        {"immature as learning",
         {0, std::nullopt, false, false, true},
         {{"casa", "known/"},
          {"perro", "learning/"},
          {"gato", "known/"},
          {"mesa", "known/"},
          {"silla", "learning/"},
          {"<luz>", "learning/"}},
         0},
        {"skip suspended and new",
         {0, std::nullopt, true, true, false},
         {{"casa", "known/"}, {"perro", "known/"}, {"gato", "known/"}, {"<luz>", "known/"}},
         2},
        {"the second field as the word",
         {1, std::nullopt, false, true, false},
         {{"house home", "known/"},
          {"dog", "known/"},
          {"cat & kitten", "known/"},
          {"table", "known/"},
          {"light", "known/"},
          {"picture", "known/"}},
         1},
    };
    for (const AnkiCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh result for each case, so that the words and counts compared below come from this
        // one read.
        ImportedTerms terms;
        ASSERT_TRUE(AnkiPackageImport::Read(package, c.options, terms).ok());
        EXPECT_EQ(Words(terms), c.words);
        EXPECT_EQ(terms.leftOut, c.leftOut);
        // The last note of the deck is an image on its front and "picture" on its back. Read by
        // field 0 its word is empty and it counts as unusable; read by field 1 it gives a proper
        // word, so nothing is unusable. Notes skipped by choice go into leftOut instead.
        EXPECT_EQ(terms.unusable, c.options.wordField == 0 ? 1u : 0u);
    }
    std::vector<AnkiPackageImport::NoteType> types;
    ASSERT_TRUE(AnkiPackageImport::NoteTypes(package, types).ok());
    // An assertion that stops the test, since the lines after it index into the vector. The types
    // are expected in the order of kTypes.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].name, "Basic");
    EXPECT_EQ(types[0].fields, (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(types[1].fields, (std::vector<std::string>{"Text", "Back Extra"}));
}

// Runs the whole test once for each file name; the packages differ in nothing else the test passes
// in.
INSTANTIATE_TEST_SUITE_P(CollectionNames, AnkiPackageTest, ::testing::Values("collection.anki2", "collection.anki21"));

// Newer Anki's package: the compressed collection of the later schema, and
// beside it a stand-in collection.anki2 whose only note asks to update Anki.
TEST(AnkiPackage, TheCompressedCollectionIsReadAndItsStandInIsNot)
{
    const std::string package = AnkiFixture::Zip(
        {{"collection.anki2",
          AnkiFixture::Collection(kTypes, {{kTypes[0].id, {"Please update to the latest Anki version", ""}}})},
         {"collection.anki21b",
          AnkiFixture::Compressed(AnkiFixture::Collection(kTypes, kDeck, AnkiFixture::Schema::Eighteen))},
         {"media", AnkiFixture::Compressed("")}});
    ImportedTerms terms;
    // Suspended notes are skipped and new ones kept, with immature as learning: mesa is missing
    // from the result, silla arrives as learning, and so does <luz>, whose card still in use is
    // young.
    ASSERT_TRUE(AnkiPackageImport::Read(package, {0, 1, true, false, true}, terms).ok());
    EXPECT_EQ(Words(terms), (std::map<std::string, std::string>{{"casa", "known/house home"},
                                                                {"perro", "learning/dog"},
                                                                {"gato", "known/cat & kitten"},
                                                                {"silla", "learning/chair"},
                                                                {"<luz>", "learning/light"}}));
    std::vector<AnkiPackageImport::NoteType> types;
    ASSERT_TRUE(AnkiPackageImport::NoteTypes(package, types).ok());
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[1].name, "Cloze");
    EXPECT_EQ(types[1].fields, (std::vector<std::string>{"Text", "Back Extra"}));
}

TEST(AnkiPackage, TheNewerCollectionOfTwoIsRead)
{
    // Each collection holds one note and the two words differ, so the single word that arrives
    // tells which file was read. Finding both would fail as well, since the map is compared whole.
    const std::string package =
        AnkiFixture::Zip({{"collection.anki2", AnkiFixture::Collection(kTypes, {{kTypes[0].id, {"old", ""}}})},
                          {"collection.anki21", AnkiFixture::Collection(kTypes, {{kTypes[0].id, {"new", ""}}})},
                          {"media", "{}"}});
    ImportedTerms terms;
    ASSERT_TRUE(AnkiPackageImport::Read(package, {}, terms).ok());
    EXPECT_EQ(Words(terms), (std::map<std::string, std::string>{{"new", "known/"}}));
}

TEST(AnkiPackage, FilesThatCannotBeReadSayWhy)
{
    // Built once and used three ways: compressed and cut to its first 100 bytes, whole with a
    // field index too high, and again after the loop for the details of that failure.
    const std::string collection = AnkiFixture::Collection(kTypes, kDeck);
    const struct {
        const char* name;
        std::string bytes;
        AnkiPackageImport::Options options;
        Problem problem;
    } cases[] = {
        {"not a zip", "collection.anki2 but plain text", {}, Problem::NotAPackage},
        {"a zip without a collection", AnkiFixture::Zip({{"media", "{}"}}), {}, Problem::NoCollection},
        {"a compressed collection that is no zstd data",
         AnkiFixture::Zip({{"collection.anki21b", "\x28\xb5\x2f\xfd compressed"}, {"media", ""}}),
         {},
         Problem::NewerAnki},
        {"a compressed collection cut short",
         AnkiFixture::Zip({{"collection.anki21b", AnkiFixture::Compressed(collection).substr(0, 100)}}),
         {},
         Problem::NewerAnki},
        // What newer Anki writes beside it is a stand-in, not the deck.
        {"the compressed collection and its stand-in",
         AnkiFixture::Zip(
             {{"collection.anki21b", "\x28\xb5\x2f\xfd compressed"},
              {"collection.anki2",
               AnkiFixture::Collection(kTypes, {{kTypes[0].id, {"Please update to the latest Anki", ""}}})},
              {"media", ""}}),
         {},
         Problem::NewerAnki},
        {"a collection that is no database",
         AnkiFixture::Zip({{"collection.anki21", "SQLite? no"}}),
         {},
         Problem::CollectionUnreadable},
        {"a field the note types lack",
         AnkiFixture::Zip({{"collection.anki21", collection}}),
         {0, 2, false, false, false},
         Problem::NoSuchField},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedTerms terms;
        EXPECT_EQ(AnkiPackageImport::Read(c.bytes, c.options, terms).problem, c.problem);
        // A failed read hands over no words, even where the collection itself is sound and just
        // the chosen field is missing.
        EXPECT_TRUE(terms.entries.empty());
    }
    ImportedTerms terms;
    // The failure names the first note type that lacks the field. Options count fields from 0 and
    // the failure counts them from 1, so the index 2 asked for here comes back as field 3.
    const ImportFailure missing =
        AnkiPackageImport::Read(AnkiFixture::Zip({{"collection.anki21", collection}}), {0, 2}, terms);
    EXPECT_EQ(missing.subject, "Basic");
    EXPECT_EQ(missing.field, 3u);
}

TEST(AnkiPackage, FieldHtmlBecomesPlainText)
{
    // Inline tags vanish without a trace, so "ca<span>s</span>a" closes up to "casa", while a line
    // break or a new div parts words with one space. Runs of white space, &nbsp; included, shrink
    // to one space and the ends are trimmed. A cloze keeps its answer and loses its number and
    // hint. An unknown entity, a lone ampersand or a lone "<" stays as typed. Character references
    // work in hex and decimal: &#9731; is U+2603.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>casa</b>", "casa"},
        {"el<br>perro", "el perro"},
        {"el<br/>perro<br />grande", "el perro grande"},
        {"<div>uno</div><div>dos</div>", "uno dos"},
        {"ca<span style=\"color:red\">s</span>a", "casa"},
        {"&lt;b&gt; &amp; &quot;x&quot; &#39;y&#39; &#x263A; &#9731;", "<b> & \"x\" 'y' \u263A \u2603"},
        {"a&nbsp;&nbsp;b", "a b"},
        {"AT&T &unknown; &", "AT&T &unknown; &"},
        {"perro [sound:perro.mp3]", "perro"},
        {"{{c1::gato}} y {{c2::perro::animal}}", "gato y perro"},
        {"{{notcloze}}", "{{notcloze}}"},
        {"<style>.x{}</style>palabra<script>alert(1)</script>", "palabra"},
        {"  espacio \t\n blanco ", "espacio blanco"},
        {"cafe\xCC\x81", "caf\xC3\xA9"}, // NFC
        {"a < b", "a < b"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(AnkiPackageImport::PlainText(html), text) << html;
}

// A term list as a reading tool exports it: a header naming the columns,
// numeric statuses, a parent column, quoted fields with commas, quotes and
// line breaks, CRLF line ends and a byte order mark.
const std::string kTermList = "\xEF\xBB\xBF"
                              "language,term,translation,parent,status,tags\r\n"
                              "Spanish,gato,\"cat, the animal\",,1,animals\r\n"
                              "Spanish,gatos,cats,gato,99,\r\n"
                              "Spanish,\"el \"\"perro\"\"\",\"dog\nhound\",,98,\r\n"
                              "Spanish,casa,house,,5,\r\n"
                              "Spanish,nuevo,,,0,\r\n"
                              "Spanish,sabido,,,,\r\n"
                              "\r\n"
                              "Spanish,\"  \",nothing,,1,\r\n";

TEST(TermList, ColumnsStatusesQuotesAndParents)
{
    ImportedTerms terms;
    ASSERT_TRUE(TermListImport::Read(kTermList, ',', {}, terms).ok());
    // The numbers map as 0 new, 1 and 5 learning, 98 ignored, 99 known, and an empty status makes
    // the word known. A doubled quote inside a quoted field stands for one quote.
    EXPECT_EQ(Words(terms), (std::map<std::string, std::string>{{"gato", "learning/cat, the animal"},
                                                                {"gatos", "known/cats"},
                                                                {"el \"perro\"", "ignored/dog\nhound"},
                                                                {"casa", "learning/house"},
                                                                {"nuevo", "new/"},
                                                                {"sabido", "known/"}}));
    // The one row with a parent is gatos, which is still imported as a word; just its link to gato
    // is dropped and counted.
    EXPECT_EQ(terms.parentsNotKept, 1u);
    // This is the last row, whose term is blank once trimmed. The empty line before it is passed
    // over without being counted.
    EXPECT_EQ(terms.unusable, 1u);
    // Lines are those of the file, a quoted line break counted.
    ASSERT_EQ(terms.entries.size(), 6u);
    // Lines count from 1 with the header as the first: gato is 2, gatos 3, perro 4 and 5 because
    // of its quoted break, so casa, the fourth entry, stands on 6.
    EXPECT_EQ(terms.entries[3].line, 6u);
}

TEST(TermList, ColumnsInAnyOrderAndTabs)
{
    const std::string list = "Status\tTranslation\tTerm\n"
                             "W\thouse\tcasa\n"
                             "I\t\tMadrid\n"
                             "learning\tdog\tperro\n";
    ImportedTerms terms;
    ASSERT_TRUE(TermListImport::Read(list, '\t', {}, terms).ok());
    EXPECT_EQ(Words(terms), (std::map<std::string, std::string>{
                                {"casa", "known/house"}, {"Madrid", "ignored/"}, {"perro", "learning/dog"}}));
}

TEST(TermList, SeveralLanguagesKeepTheOneAsked)
{
    const std::string list = "language,term\nSpanish,gato\nItalian,gatto\nspanish,perro\n";
    ImportedTerms terms;
    // The caller's function decides which languages to keep. This one compares exactly, so
    // "spanish" in lower case is turned down along with Italian, which makes two rows of another
    // language. The other tests pass an empty function and keep every row.
    ASSERT_TRUE(TermListImport::Read(
                    list, ',', [](std::string_view language) { return language == "Spanish"; }, terms)
                    .ok());
    EXPECT_EQ(Words(terms), (std::map<std::string, std::string>{{"gato", "known/"}}));
    EXPECT_EQ(terms.otherLanguage, 2u);
}

TEST(TermList, RefusedWholeWithTheLine)
{
    const struct {
        const char* name;
        std::string text;
        Problem problem;
        std::size_t line;
    } cases[] = {
        {"no term column", "word,translation\ncasa,house\n", Problem::NoTermColumn, 0},
        {"unclosed quote", "term,translation\ncasa,house\nperro,\"dog\nhound\n", Problem::UnclosedQuote, 3},
        {"unknown status", "term,status\ncasa,99\nperro,7\n", Problem::UnknownStatus, 3},
        {"not UTF-8", "term,status\ncasa,99\nperr\xF6,1\n", Problem::NotText, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedTerms terms;
        const ImportFailure failure = TermListImport::Read(c.text, ',', {}, terms);
        EXPECT_EQ(failure.problem, c.problem);
        EXPECT_EQ(failure.line, c.line);
        // The row for casa is sound in the last three cases, yet it is not handed over: one bad
        // row refuses the list.
        EXPECT_TRUE(terms.entries.empty());
    }
}

TEST(TermList, HeaderTellsTermListsFromWordLists)
{
    // The word "term" alone does not make a header; in the cases that count as one, another column
    // name stands beside it. Case and a byte order mark make no difference.
    const struct {
        const char* text;
        char separator;
        bool header;
    } cases[] = {
        {"language,term,translation\n", ',', true},
        {"term\tstatus\n", '\t', true},
        {"\xEF\xBB\xBFTERM,Parent\n", ',', true},
        {"term\n", ',', false},               // a list of one word, "term"
        {"term\tknown\tword\n", '\t', false}, // a listing's line
        {"casa\tknown\thouse\n", '\t', false},
        {"casa\n", '\t', false},
        {"", ',', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TermListImport::HasHeader(c.text, c.separator), c.header) << c.text;
    // The first line decides. The other separator in the second line must not sway the guess.
    EXPECT_EQ(TermListImport::GuessSeparator("term\tstatus\nx,y\n"), '\t');
    EXPECT_EQ(TermListImport::GuessSeparator("term,status\nx\ty\n"), ',');
}

TEST(ImportPreviewTest, CountsNewChangedConflictsAndUnchanged)
{
    // Declared before the store, so that it outlives it: locals are destroyed in reverse order.
    TempFolder folder("lexivore-import-preview");
    ASSERT_TRUE(folder.ok());
    VocabularyStore store;
    ASSERT_TRUE(store.Open(folder.File("vocabulary.sqlite")).ok());
    ASSERT_TRUE(store.Mark("es", std::vector<std::string>{"casa", "perro", "gato", "mesa"}, WordStatus::Known).ok());
    ASSERT_TRUE(store.SetTranslation("es", "perro", "dog").ok());
    ASSERT_TRUE(store.SetTranslation("es", "gato", "cat").ok());

    // Leaving the translation out gives an empty optional, which is not the same input as the
    // empty string passed for the last entry below.
    const auto entry = [](std::string word, WordStatus status, std::optional<std::string> translation = {}) {
        WordListText::Entry e;
        e.word = std::move(word);
        e.status = status;
        e.translation = std::move(translation);
        return e;
    };
    const std::vector<WordListText::Entry> entries = {
        entry("casa", WordStatus::Known),           // as stored
        entry("Perro", WordStatus::Known, "hound"), // another translation: a conflict
        entry("gato", WordStatus::Learning, "cat"), // another status
        entry("mesa", WordStatus::Known, "table"),  // a translation where there was none
        entry("silla", WordStatus::Known),          // new
        entry("SILLA", WordStatus::Learning),       // the same word again: counted once
        entry("luz", WordStatus::Known, "light"),   // new
        entry("perro", WordStatus::Known, ""),      // no translation leaves the stored one
    };
    ImportPreview preview;
    ASSERT_TRUE(PreviewImport(store, "es", entries, preview).ok());
    // The counts are of words, not entries: eight entries, two of them repeats that differ in case
    // at most, make six words, and added, changed and unchanged sum to six.
    EXPECT_EQ(preview.added, 2u);
    EXPECT_EQ(preview.changed, 2u); // gato, mesa (perro's last entry leaves it as it is)
    EXPECT_EQ(preview.conflicts, 0u);
    EXPECT_EQ(preview.unchanged, 2u); // casa, perro

    const std::vector<WordListText::Entry> conflicting = {entry("perro", WordStatus::Known, "hound")};
    // The same preview object is used again and its counts start afresh: changed falls from 2 to
    // 1. A conflict is counted among the changed words too, not beside them.
    ASSERT_TRUE(PreviewImport(store, "es", conflicting, preview).ok());
    EXPECT_EQ(preview.changed, 1u);
    EXPECT_EQ(preview.conflicts, 1u);

    // The preview matches what the import then does.
    VocabularyStore::ImportSummary summary;
    // Both previews must have left the store alone, or silla and luz would already be there and
    // the import would add none.
    ASSERT_TRUE(store.Import("es", entries, &summary).ok());
    EXPECT_EQ(summary.added, 2u);
}

} // namespace
