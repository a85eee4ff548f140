// Anki decks read back by an independent reader: Python's zipfile, sqlite3
// and json, checking the collection as Anki's importer needs it.

#include "../support/TempFolder.h"
#include "archive/AtomicFile.h"
#include "archive/FileInput.h"
#include "export/AnkiDeck.h"
#include "export/AnkiSelection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace {

// One NOTE line of the reader's output. The order of the strings is the order of the columns after
// the tag, since ReadWithPython fills them by position.
struct ReadNote {
    std::string id, guid, tags, cardId;
    std::vector<std::string> fields;
};

// What the Python reader says of a package. An entry in errors means that the package is faulty or
// that the reader could not do its work, so tests look there first.
struct ReadPackage {
    std::vector<std::string> errors;
    std::string deck;
    std::vector<ReadNote> notes;
    // Keyed by the first field, the word as shown. A repeated word overwrites the earlier one,
    // which is why a test compares this size with that of notes too.
    std::map<std::string, ReadNote> byWord;
};

// Keeps empty parts, also at the end: "a\t\tb" gives "a", "" and "b", and an empty line gives one
// empty part. Callers can therefore read parts[0] without a check, and empty note fields keep
// their column.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return parts;
        start = tab + 1;
    }
}

// Runs the reader script over the package and sorts its tab-separated lines into a ReadPackage by
// their first column. Failures are put in errors, not thrown, so the caller sees them beside
// whatever was read.
ReadPackage ReadWithPython(const std::string& path)
{
    ReadPackage out;
    // The path stands in plain single quotes, so it must not contain one itself.
    const std::string command = "python3 '" LEXIVORE_SOURCE_DIR "/tests/export/anki_package_reader.py' '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        out.errors.push_back("cannot run python3");
        return out;
    }
    std::string text;
    char buffer[4096];
    // The pipe is drained before pclose, so the script can finish writing however long its output
    // is; fread gives 0 at the end.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    // A failed exit adds an error, but the lines received are still parsed, so the script's own
    // ERROR lines are reported as well.
    if (::pclose(pipe) != 0)
        out.errors.push_back("the reader failed");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> parts = SplitTabs(line);
        if (parts[0] == "ERROR")
            out.errors.push_back(parts.size() > 1 ? parts[1] : line);
        else if (parts[0] == "DECK" && parts.size() == 2)
            out.deck = parts[1];
        else if (parts[0] == "NOTE" && parts.size() >= 5) {
            // Columns 1 to 4 are id, guid, tags and card id, and the rest are fields. With exactly
            // five parts the range from begin() + 5 is empty, which the size check above makes
            // valid.
            ReadNote note{parts[1], parts[2], parts[3], parts[4], {parts.begin() + 5, parts.end()}};
            out.notes.push_back(note);
            if (!note.fields.empty())
                out.byWord[note.fields[0]] = note;
        }
    }
    return out;
}

// Builds a note whose key equals its word. Tests that need the two to differ change the key
// afterwards.
AnkiNote Note(std::string word, std::string translation, std::string sentence, std::int64_t count, std::string status)
{
    AnkiNote n;
    n.word = std::move(word);
    // Copied from n.word because the parameter has just been moved from.
    n.key = n.word;
    n.translation = std::move(translation);
    n.sentenceHtml = std::move(sentence);
    // The angle brackets are there to show that the source is escaped on its way out.
    n.source = "Book <1>";
    n.count = count;
    n.status = std::move(status);
    return n;
}

// Three notes, each with its own purpose: "house" has an ampersand to escape, "café" has letters
// beyond ASCII, and "Paris" has no translation or sentence and a key unlike its word. Tests rely
// on this order when they change notes by index.
AnkiDeck SampleDeck()
{
    AnkiDeck deck;
    deck.language = "en";
    deck.name = "My book";
    deck.modified = 1700000000;
    deck.notes = {Note("house", "casa & co", "The <b>house</b> is big.", 3, "new"),
                  Note("caf\xC3\xA9", "bar", "A <b>caf\xC3\xA9</b>.", 2, "learning"), Note("Paris", "", "", 1, "new")};
    deck.notes[2].key = "paris";
    return deck;
}

class AnkiDeckTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.ok()); }
    TempFolder m_folder{"lexivore-anki"};
};

// The size is checked on the list and on the map, so two notes under one word would show up.
TEST_F(AnkiDeckTest, APackageAnkiCanImport)
{
    const std::string path = m_folder.File("deck.apkg");
    ASSERT_TRUE(WriteAnkiPackage(path, SampleDeck()).ok());
    const ReadPackage read = ReadWithPython(path);
    EXPECT_TRUE(read.errors.empty()) << ::testing::PrintToString(read.errors);
    EXPECT_EQ(read.deck, "My book");
    ASSERT_EQ(read.notes.size(), 3u);
    ASSERT_EQ(read.byWord.size(), 3u);
    const ReadNote& house = read.byWord.at("house");
    // Translation and source are plain text and arrive escaped, while the sentence is HTML already
    // and keeps its bold tags. The count is the last field, as text.
    EXPECT_EQ(house.fields,
              (std::vector<std::string>{"house", "casa &amp; co", "The <b>house</b> is big.", "Book &lt;1&gt;", "3"}));
    // The language and the status are two tags, parted by a space.
    EXPECT_EQ(house.tags, "en new");
    EXPECT_EQ(house.guid, AnkiIds::Guid("en", "house"));
    EXPECT_EQ(house.id, std::to_string(AnkiIds::NoteId("en", "house")));
    EXPECT_EQ(read.byWord.at("caf\xC3\xA9").tags, "en learning");
    EXPECT_EQ(read.byWord.at("Paris").guid, AnkiIds::Guid("en", "paris")) << "the key names the note";
}

// Anki recognises a note on import by its guid, so a second export must derive the same guid and
// ids from language and key, whatever the order, spelling or translation has become.
TEST_F(AnkiDeckTest, ExportingAgainUpdatesTheSameNotes)
{
    const std::string first = m_folder.File("first.apkg");
    const std::string second = m_folder.File("second.apkg");
    ASSERT_TRUE(WriteAnkiPackage(first, SampleDeck()).ok());

    // A day later: other order, one word more, one word in another case,
    // a changed translation.
    AnkiDeck later = SampleDeck();
    later.modified += 86400;
    // After the swap index 0 is Paris and index 2 is house, which the next two lines count on.
    // Paris changes its word but keeps the key "paris", so its ids must stay.
    std::swap(later.notes[0], later.notes[2]);
    later.notes[0].word = "PARIS";
    later.notes[2].translation = "abitazione";
    later.notes.push_back(Note("dog", "cane", "", 1, "new"));
    ASSERT_TRUE(WriteAnkiPackage(second, later).ok());

    const ReadPackage a = ReadWithPython(first);
    const ReadPackage b = ReadWithPython(second);
    ASSERT_TRUE(a.errors.empty() && b.errors.empty()) << ::testing::PrintToString(b.errors);
    ASSERT_EQ(b.notes.size(), 4u);
    for (const auto& [word, note] : a.byWord) {
        // The map is keyed by the word shown, so the renamed note has to be looked up under its
        // new spelling.
        const std::string again = word == "Paris" ? "PARIS" : word;
        ASSERT_TRUE(b.byWord.count(again)) << again;
        const ReadNote& other = b.byWord.at(again);
        EXPECT_EQ(note.id, other.id) << word;
        EXPECT_EQ(note.guid, other.guid) << word;
        EXPECT_EQ(note.cardId, other.cardId) << word;
    }
    EXPECT_EQ(b.byWord.at("house").fields[1], "abitazione");
    EXPECT_NE(b.byWord.at("dog").guid, b.byWord.at("house").guid);
    // Another language's word of the same spelling is another note.
    EXPECT_NE(AnkiIds::Guid("es", "house"), AnkiIds::Guid("en", "house"));
    EXPECT_NE(AnkiIds::NoteId("es", "house"), AnkiIds::NoteId("en", "house"));
}

// Leaving translations out empties the field but keeps it in place, so the other fields stay at
// their index and the note type is the same either way.
TEST_F(AnkiDeckTest, TranslationsCanBeLeftOut)
{
    AnkiDeck deck = SampleDeck();
    deck.includeTranslation = false;
    const std::string path = m_folder.File("bare.apkg");
    ASSERT_TRUE(WriteAnkiPackage(path, deck).ok());
    const ReadPackage read = ReadWithPython(path);
    ASSERT_TRUE(read.errors.empty());
    for (const ReadNote& note : read.notes)
        EXPECT_EQ(note.fields[1], "") << note.fields[0];
}

TEST_F(AnkiDeckTest, AnEmptyDeckIsStillADeck)
{
    AnkiDeck deck = SampleDeck();
    deck.notes.clear();
    // A name of nothing but a space counts as no name, and the default is expected in its place.
    deck.name = " ";
    const std::string path = m_folder.File("empty.apkg");
    ASSERT_TRUE(WriteAnkiPackage(path, deck).ok());
    const ReadPackage read = ReadWithPython(path);
    EXPECT_TRUE(read.errors.empty()) << ::testing::PrintToString(read.errors);
    EXPECT_EQ(read.deck, "Lexivore") << "a deck needs a name";
    EXPECT_TRUE(read.notes.empty());
}

TEST_F(AnkiDeckTest, ADeckNameOfAnyTextSurvivesTheSettings)
{
    AnkiDeck deck = SampleDeck();
    // The quote, the backslash and the control character have to be escaped in JSON, and the
    // accents have to stay UTF-8. The name must come back byte for byte, the double colon
    // included.
    deck.name = "Le \"Petit\" Prince \\ \xC3\xA9t\xC3\xA9::Vol. 1\x01";
    const std::string path = m_folder.File("named.apkg");
    ASSERT_TRUE(WriteAnkiPackage(path, deck).ok());
    const ReadPackage read = ReadWithPython(path);
    EXPECT_TRUE(read.errors.empty()) << ::testing::PrintToString(read.errors);
    EXPECT_EQ(read.deck, deck.name);
}

TEST_F(AnkiDeckTest, TheTextFormHasAnkisHeaders)
{
    AnkiDeck deck = SampleDeck();
    deck.name = "My\tbook";
    // A tab would start a new column and a line break a new note, so both are expected as spaces.
    // If the break got through, the count of ten lines below would fail.
    deck.notes[0].sentenceHtml = "Two\tlines\nof it.";
    const std::string text = FormatAnkiText(deck);
    std::istringstream lines(text);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.push_back(line);
    // Seven header lines, then one line for each of the three notes.
    ASSERT_EQ(all.size(), 7u + 3u);
    EXPECT_EQ(all[0], "#separator:tab");
    EXPECT_EQ(all[1], "#html:true");
    EXPECT_EQ(all[2], "#notetype:Lexivore word");
    EXPECT_EQ(all[3], "#deck:My book");
    EXPECT_EQ(all[4], "#columns:Word\tTranslation\tSentence\tSource\tCount\tTags\tGUID");
    EXPECT_EQ(all[5], "#tags column:6");
    EXPECT_EQ(all[6], "#guid column:7");
    const std::vector<std::string> first = SplitTabs(all[7]);
    EXPECT_EQ(first, (std::vector<std::string>{"house", "casa &amp; co", "Two lines of it.", "Book &lt;1&gt;", "3",
                                               "en new", AnkiIds::Guid("en", "house")}));
    // Index 9 is the third note, Paris, and index 6 is the seventh column that the header names as
    // the guid.
    EXPECT_EQ(SplitTabs(all[9])[6], AnkiIds::Guid("en", "paris"));

    const std::string path = m_folder.File("deck.txt");
    ASSERT_TRUE(WriteAnkiText(path, deck).ok());
    std::string written;
    ASSERT_TRUE(FileInput::ReadFile(path, written).ok());
    // The file holds the formatted text unchanged, with no byte order mark or other line ends.
    EXPECT_EQ(written, text);
}

// A second reader written by others: the npm package anki-reader, which
// scripts/test installs from tests/export/anki-reader's lock file.
TEST_F(AnkiDeckTest, AnkiReaderReadsTheDeck)
{
    const std::string folder = LEXIVORE_SOURCE_DIR "/tests/export/anki-reader";
    struct stat st {};
    // Without the package or without node the test is skipped, so a machine that lacks them does
    // not fail.
    if (::stat((folder + "/node_modules/anki-reader/package.json").c_str(), &st) != 0 ||
        std::system("node --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "anki-reader is not installed; scripts/test installs it with npm ci in " << folder;
    const std::string path = m_folder.File("deck.apkg");
    const AnkiDeck deck = SampleDeck();
    ASSERT_TRUE(WriteAnkiPackage(path, deck).ok());

    std::string text;
    // Error output is merged into the same text so that a failure message shows it. Lines that
    // begin with neither DECK nor CARD are passed over below.
    FILE* pipe = ::popen(("node '" + folder + "/read.mjs' '" + path + "' 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    ASSERT_EQ(::pclose(pipe), 0) << text;

    std::istringstream lines(text);
    std::vector<std::vector<std::string>> cards;
    std::string deckLine;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("DECK\t", 0) == 0)
            deckLine = line;
        else if (line.rfind("CARD\t", 0) == 0)
            cards.push_back(SplitTabs(line));
    }
    EXPECT_EQ(deckLine, "DECK\t" + std::to_string(AnkiIds::DeckId("My book")) + "\tMy book");
    ASSERT_EQ(cards.size(), deck.notes.size()) << text;
    std::map<std::string, std::vector<std::string>> byWord;
    for (const auto& card : cards) {
        // Five leading columns (the CARD tag, card id, note id, note type and front) and then the
        // five note fields. Index 5 is therefore the word and index 9 the count.
        ASSERT_EQ(card.size(), 5u + 5u) << text;
        byWord[card[5]] = card;
    }
    for (const AnkiNote& note : deck.notes) {
        ASSERT_TRUE(byWord.count(note.word)) << note.word;
        const std::vector<std::string>& card = byWord[note.word];
        // The ids are worked out from the key, not from the word, so Paris is expected under
        // "paris".
        EXPECT_EQ(card[1], std::to_string(AnkiIds::CardId("en", note.key)));
        EXPECT_EQ(card[2], std::to_string(AnkiIds::NoteId("en", note.key)));
        EXPECT_EQ(card[3], "Lexivore word");
        EXPECT_NE(card[4].find(note.word), std::string::npos) << "the front shows the word: " << card[4];
        EXPECT_EQ(card[9], std::to_string(note.count));
    }
    EXPECT_EQ(byWord["house"][6], "casa &amp; co");
    EXPECT_EQ(byWord["house"][7], "The <b>house</b> is big.");
    EXPECT_EQ(byWord["house"][8], "Book &lt;1&gt;");
}

// An output that refuses every byte, as a full disk does.
class FullDisk : public ArchiveOutput {
public:
    bool Write(const std::uint8_t*, std::size_t) override { return false; }
};

// Both writers must leave the earlier file as it was when a write fails partway, and must say that
// they failed.
TEST_F(AnkiDeckTest, AFailedWriteKeepsTheOldFile)
{
    for (const char* name : {"old.apkg", "old.txt"}) {
        const std::string path = m_folder.File(name);
        // The temporary stream closes at the end of this statement, so the old text is on disk
        // before the export starts.
        std::ofstream(path) << "old deck";
        FullDisk full;
        // The writer hands over its real output and gets the full disk back, so every byte it
        // tries to write is refused. The lambda returns a reference, so full has to live until the
        // call is over.
        const OutputWrapper wrap = [&](ArchiveOutput&) -> ArchiveOutput& { return full; };
        const FileResult result = std::string(name).ends_with(".apkg") ? WriteAnkiPackage(path, SampleDeck(), wrap)
                                                                       : WriteAnkiText(path, SampleDeck(), wrap);
        EXPECT_FALSE(result.ok()) << name;
        std::string bytes;
        ASSERT_TRUE(FileInput::ReadFile(path, bytes).ok());
        EXPECT_EQ(bytes, "old deck") << name;
    }
}

TEST(AnkiIdsTest, IdsReadAsDatesAndChecksumsAsAnkisOwn)
{
    // An empty word gets an id in the same range too, not an error or zero.
    for (const char* word : {"a", "house", "caf\xC3\xA9", ""}) {
        const std::int64_t id = AnkiIds::NoteId("en", word);
        // Anki's ids are milliseconds since 1970, and both bounds read that way are moments in the
        // past.
        EXPECT_GE(id, 1'000'000'000'000) << word;
        EXPECT_LT(id, 1'600'000'000'000) << word;
        EXPECT_EQ(AnkiIds::NoteId("en", word), id) << "derived, not drawn";
    }
    // sha1("house") starts with 5be93480 (coreutils' sha1sum).
    EXPECT_EQ(AnkiIds::Checksum("house"), 0x5be93480);
}

// The rows are w0 to w5 with counts 1 to 6, so each expected string can be worked out from the
// table of statuses and the row number.
TEST(AnkiSelectionTest, TickedOrByStatusWithinTheLimits)
{
    std::vector<AnkiNote> rows;
    const char* statuses[] = {"new", "known", "learning", "new", "ignored", "new"};
    for (int i = 0; i < 6; ++i) {
        AnkiNote n;
        n.word = "w" + std::to_string(i);
        n.count = i + 1;
        n.status = statuses[i];
        rows.push_back(n);
    }
    auto words = [](const std::vector<AnkiNote>& notes) {
        std::string out;
        for (const AnkiNote& n : notes)
            out += n.word + " ";
        return out;
    };
    ExportOptions all;
    // Zero means no limit on the number of entries.
    all.maxEntries = 0;
    EXPECT_EQ(words(SelectAnkiNotes(rows, {}, AnkiSelection{}, all)), "w0 w2 w3 w5 ") << "new and learning by default";

    AnkiSelection known;
    known.statuses = {"known", "ignored"};
    EXPECT_EQ(words(SelectAnkiNotes(rows, {}, known, all)), "w1 w4 ");

    AnkiSelection ticked;
    ticked.tickedOnly = true;
    // Five marks for six rows: a row past the end of the marks counts as not ticked.
    const bool marks[] = {false, true, false, false, true};
    EXPECT_EQ(words(SelectAnkiNotes(rows, marks, ticked, all)), "w1 w4 ") << "ticked rows go whatever their status";

    ExportOptions limits;
    // Of the default choice w0, w2, w3 and w5, with counts 1, 3, 4 and 6, the range from 3 to 5
    // leaves w2 and w3.
    limits.minCount = 3;
    limits.maxCount = 5;
    limits.maxEntries = 0;
    EXPECT_EQ(words(SelectAnkiNotes(rows, {}, AnkiSelection{}, limits)), "w2 w3 ");
    ExportOptions few;
    // The limit counts chosen words and not rows looked at: w1 is known, so w2 is the second to
    // go.
    few.maxEntries = 2;
    EXPECT_EQ(words(SelectAnkiNotes(rows, {}, AnkiSelection{}, few)), "w0 w2 ") << "at most maxEntries words go";
}

} // namespace
