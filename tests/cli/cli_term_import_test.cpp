// known import of the files other programs write, through the real
// lexivore-cli: Anki deck packages (by suffix, by content from standard
// input), reading tools' term lists, the preview of --dry-run, and the
// refusals, each leaving the store as it was.

#include "../support/TempFolder.h"
#include "../vocab/AnkiFixture.h"
#include "CliStoreTest.h"
#include "RawCliProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using AnkiFixture::kMature;
using AnkiFixture::kNew;
using AnkiFixture::kSuspended;
using AnkiFixture::kYoung;

// The id is repeated as the first member of each note in kDeck and ties the note to this type.
// Field options count from 1, so field 2 is "Back" and field 3 does not exist, which the refusal
// test relies on.
const std::vector<AnkiFixture::NoteType> kTypes = {{1342697561419, "Basic", {"Front", "Back"}}};
// Each note has a card in a different state, so every status option has one note to act on. The
// first two also carry markup, a sound reference and an entity that must not reach the vocabulary.
// The expected listings below follow from these four notes, so a change here changes them too.
const std::vector<AnkiFixture::Note> kDeck = {
    {1342697561419, {"<b>casa</b>", "house"}, {kMature}},
    {1342697561419, {"perro[sound:perro.mp3]", "dog&nbsp;<br>hound"}, {kYoung}},
    {1342697561419, {"mesa", "table"}, {kSuspended}},
    {1342697561419, {"silla", "chair"}, {kNew}},
};

// Adds file writing and a Spanish listing to the store fixture. The tests judge an import by
// comparing List() with an exact text, or with its own output from before the command.
class CliTermImportTest : public CliStoreTest {
protected:
    CliTermImportTest() : CliStoreTest("lexivore-cli-term-import") {}

    // The unnamed stream is destroyed at the end of its statement, so the bytes are flushed and
    // the file closed before the path reaches a command. Binary mode keeps packages byte for byte,
    // and writing a name again replaces the earlier content.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = m_folder.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string List() const { return Vocab({"known", "list", "--lang", "es"}).out; }
};

// The same deck in three package forms must give the same words, statuses and translations.
TEST_F(CliTermImportTest, AnkiDeckArrivesWithStatusesAndTranslations)
{
    // This package holds two collections: one with only a note asking for an update, and a
    // compressed one with the real deck. If the importer took the first, "Please update Anki"
    // would be listed as a word and the comparison below would fail.
    const std::string compressed = AnkiFixture::Zip(
        {{"collection.anki2", AnkiFixture::Collection(kTypes, {{kTypes[0].id, {"Please update Anki", ""}}})},
         {"collection.anki21b",
          AnkiFixture::Compressed(AnkiFixture::Collection(kTypes, kDeck, AnkiFixture::Schema::Eighteen))}});
    // Only the first element spells out its type. The loop deduces the element type of the list
    // from it, and the bare braces after it are converted to that type.
    for (const auto& [form, package] :
         {std::pair<const char*, std::string>{"collection.anki2",
                                              AnkiFixture::Package("collection.anki2", kTypes, kDeck)},
          {"collection.anki21", AnkiFixture::Package("collection.anki21", kTypes, kDeck)},
          {"collection.anki21b", compressed}}) {
        SCOPED_TRACE(form);
        // Each form starts without a store. Otherwise the second round would find the words
        // already there and could not report "3 new". On the first round there may be nothing to
        // remove, which is no error.
        fs::remove(m_store);
        const std::string deck = Write("deck.apkg", package);
        const RawRun run = Vocab({"known", "import", deck, "--lang", "es", "--translation-field", "2",
                                  "--skip-suspended", "--immature-learning"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Of the four notes the suspended "mesa" is left out, so three are imported.
        EXPECT_EQ(run.out, "Imported 3 words (3 new to the vocabulary)\nLeft out as asked: 1\n");
        // The mature card gives known, the young and the new one learning because of
        // --immature-learning. The non-breaking space and the line break between "dog" and "hound"
        // come out as a single space.
        EXPECT_EQ(List(), "casa\tknown\thouse\n"
                          "perro\tlearning\tdog hound\n"
                          "silla\tlearning\tchair\n");
    }
}

TEST_F(CliTermImportTest, AnkiDeckFromStandardInputIsKnownByItsContent)
{
    // Neither the .bin name nor the "-" on the command line tells the format, so the importer has
    // only the bytes to go by.
    const std::string deck = Write("deck.bin", AnkiFixture::Package("collection.anki21", kTypes, kDeck));
    const RawRun run = Vocab({"known", "import", "-", "--lang", "es", "--skip-new", "--word-field", "1"}, deck);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With other options the same deck gives other results: --skip-new drops "silla", while "mesa"
    // and "perro" are known because neither --skip-suspended nor --immature-learning is given. The
    // last column is empty since no translation field was named.
    EXPECT_EQ(List(), "casa\tknown\t\nmesa\tknown\t\nperro\tknown\t\n");
}

TEST_F(CliTermImportTest, DryRunPreviewsAndWritesNothing)
{
    ASSERT_EQ(Vocab({"known", "mark", "--lang", "es", "--status", "learning", "casa", "perro"}).exitCode, 0);
    // This import gives "perro" a translation, so that "hound" in the list below has something to
    // replace.
    ASSERT_EQ(Vocab({"known", "import", Write("t.tsv", "perro\tlearning\tdog\n"), "--lang", "es"}).exitCode, 0);
    const std::string before = List();
    const std::string list = Write("terms.csv", "language,term,translation,parent,status\n"
                                                "Spanish,casa,,,1\n"
                                                "Spanish,perro,hound,,99\n"
                                                "Spanish,gatos,cats,gato,99\n"
                                                "Italian,gatto,cat,,99\n");
    const RawRun run = Vocab({"known", "import", list, "--lang", "es", "--dry-run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // "gatos" is new, and its parent "gato" is the one not kept. "perro" counts twice, going from
    // learning to known and from "dog" to "hound". "casa" has status 1, which is learning, so it
    // is unchanged, and the Italian row is only counted.
    EXPECT_EQ(run.out, "New: 1\nChanged: 1\nTranslation replaced: 1\nUnchanged: 1\nOf another language: 1\n"
                       "Parent words not kept (the vocabulary keeps no links between words): 1\n");
    EXPECT_EQ(List(), before);
    // Today's word lists are previewed too.
    const RawRun plain = Vocab({"known", "import", Write("plain.txt", "casa\nmesa\n"), "--lang", "es", "--dry-run"});
    // A plain list carries no status and its words count as known, so "casa" changes from learning
    // and "mesa" is new.
    EXPECT_EQ(plain.out, "New: 1\nChanged: 1\nTranslation replaced: 0\nUnchanged: 0\n");
    EXPECT_EQ(List(), before);
}

TEST_F(CliTermImportTest, TermListWithQuotesNumericStatusesAndAParent)
{
    // The quoted fields contain a tab and a line break, the very characters that separate fields
    // and rows. Both must stay inside their field and be stored as a space, or one word of the
    // vocabulary would spread over several columns or lines when listed.
    const std::string list = Write("export.txt", "term\tparent\tstatus\ttranslation\n"
                                                 "gato\t\t1\t\"cat\tfeline\"\n"
                                                 "gatos\tgato\t99\tcats\n"
                                                 "\"el\nperro\"\t\t98\tdog\n");
    const RawRun run = Vocab({"known", "import", list, "--lang", "es", "--format", "tsv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Imported 3 words (3 new to the vocabulary)\n"
                       "Parent words not kept (the vocabulary keeps no links between words): 1\n");
    // The numbers map to statuses: 1 is learning, 98 ignored and 99 known.
    EXPECT_EQ(List(), "el perro\tignored\tdog\ngato\tlearning\tcat feline\ngatos\tknown\tcats\n");
    // A CSV list named so, with commas inside quotes.
    const RawRun csv =
        Vocab({"known", "import", Write("more.csv", "term,translation,status\n\"a, b\",\"x, y\",3\n"), "--lang", "es"});
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // A search is enough here, because the three words of the first import are still in the store.
    EXPECT_NE(List().find("a, b\tlearning\tx, y\n"), std::string::npos);
}

TEST_F(CliTermImportTest, RefusalsSayWhyAndLeaveTheStoreAlone)
{
    // The store needs a word in it, so that a refusal that emptied or changed it would show.
    ASSERT_EQ(Vocab({"known", "add", "--lang", "es", "casa"}).exitCode, 0);
    const std::string before = List();
    // Exit status 2 goes with a file that cannot be taken, 1 with a command line that is wrong in
    // itself. The cases with "x" name a file the test never writes, so their options must be
    // refused on their own account. All files are written while this table is built, before the
    // first run, so two cases must not share a file name.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {"newer Anki",
         {"known", "import",
          Write("new.apkg", AnkiFixture::Zip({{"collection.anki21b", "\x28\xb5\x2f\xfd..."}, {"media", ""}})), "--lang",
          "es"},
         2,
         "was made by a newer Anki; export it from Anki with \"Support older Anki versions\" ticked"},
        {"no package", {"known", "import", Write("bad.apkg", "plain text"), "--lang", "es"}, 2, "is no Anki deck"},
        {"no such field",
         {"known", "import", Write("deck.apkg", AnkiFixture::Package("collection.anki21", kTypes, kDeck)),
          "--word-field", "3", "--lang", "es"},
         2,
         "the note type \"Basic\" has no field 3"},
        {"unclosed quote",
         {"known", "import", Write("q.csv", "term\n\"casa\n"), "--lang", "es"},
         2,
         "the quoted field that starts on line 2 never ends"},
        {"csv without term",
         {"known", "import", Write("w.txt", "casa\n"), "--format", "csv", "--lang", "es"},
         2,
         "names no \"term\" column"},
        {"unknown format",
         {"known", "import", "x", "--format", "xlsx", "--lang", "es"},
         1,
         "--format takes apkg, csv or tsv, not 'xlsx'"},
        {"field zero",
         {"known", "import", "x", "--word-field", "0", "--lang", "es"},
         1,
         "--word-field takes a field number from 1, not '0'"},
        {"Anki options for a term list",
         {"known", "import", Write("terms.csv", "term,status\ncasa,99\n"), "--skip-new", "--lang", "es"},
         1,
         "are only for Anki deck packages (.apkg), and"},
        {"option of another command", {"known", "list", "--dry-run", "--lang", "es"}, 1, "--dry-run is only for"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RawRun run = Vocab(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Only a part of the message is compared, and the whole error output is shown if it is
        // missing.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(List(), before);
    }
}

} // namespace
