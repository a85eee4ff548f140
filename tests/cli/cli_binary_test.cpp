// End to end: the built lexivore-cli, its exit status and what it prints.

#include "CliProcess.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Long enough to pass the sample length rule (126 bytes). Its first
// occurrences, in order: the cat sat on mat dog saw Where is Paris and PARIS
// are in France end near my friend Done.
const QByteArray kSample =
    "The cat sat on the mat. The dog saw the cat! Where is the mat? Paris and PARIS are in France. "
    "The end is near, my friend. Done";
// The text has six sentences; the seventh is the empty entry that analysis leaves after the last
// one, as the sentences command shows in the encoding test.
const std::string kSampleStatistics = "Distinct words: 20\nTotal words: 28\nSentences: 7\n";
// Each row is word, translation and count between tabs, and the two tabs in a row are an empty
// translation. "The" is counted under "the", which also occurs, while "Where" and "Done" occur
// only with a capital and keep it. The 20 counts add up to the 28 total words.
const std::string kSampleWords = "the\t\t6\ncat\t\t2\nsat\t\t1\non\t\t1\nmat\t\t2\ndog\t\t1\nsaw\t\t1\n"
                                 "Where\t\t1\nis\t\t2\nParis\t\t1\nand\t\t1\nPARIS\t\t1\nare\t\t1\nin\t\t1\n"
                                 "France\t\t1\nend\t\t1\nnear\t\t1\nmy\t\t1\nfriend\t\t1\nDone\t\t1\n";

// Gives each test a fresh temporary folder and helpers that put input files in it. The program
// under test runs as a separate process, so the tests and the program exchange data through files,
// standard streams and exit status.
class CliBinaryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Only builds the path; nothing is created, so it also serves for outputs and for files that
    // must be missing.
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Writes the bytes exactly as given, without text mode, so a test controls encoding and line
    // ends. The file is closed when the function returns, before a command gets to read the path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = PathOf(name);
        QFile file(path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A saved analysis built here rather than by analyze, so that sorting and
    // listing see translations and counts chosen for the test.
    QString WriteAnalysis(const QString& name, const std::vector<std::pair<std::string, std::string>>& entries,
                          const std::vector<int>& counts) const
    {
        WordDataList list;
        // Entries and counts are paired by position, so counts must be at least as long as
        // entries. The order of insertion is the order in which words later lists them.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            WordData entry(entries[i].first, counts[i]);
            entry.m_translation = entries[i].second;
            list.InsertEntry(entry);
        }
        const QString path = PathOf(name);
        EXPECT_TRUE(AnalysisFile::Save(path.toStdString(), list).ok());
        return path;
    }

    // Removes the folder and what the test left in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(CliBinaryTest, AnalyzePrintsTheThreeStatisticsQuietly)
{
    const CliRun run = RunCli({"analyze", WriteFile("sample.txt", kSample)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, kSampleStatistics);
    // Standard error is a pipe here, so no progress bar may appear on it.
    EXPECT_EQ(run.err, "");
}

TEST_F(CliBinaryTest, AnalyzeReadsStandardInput)
{
    const QString saved = PathOf("piped.cool");
    // The dash makes the command read the bytes passed as RunCli's second argument. The saved
    // analysis must list the same words as one made from a file.
    const CliRun run = RunCli({"analyze", "-", "-o", saved}, kSample);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, kSampleStatistics);
    EXPECT_EQ(RunCli({"words", saved}).out, kSampleWords);
}

TEST_F(CliBinaryTest, SavedAnalysisReadsBackWithTheSameStatisticsAndWords)
{
    const QString saved = PathOf("sample.cool");
    // Saving and reading happen in two separate processes, so the results compared below can only
    // come from the file.
    ASSERT_EQ(RunCli({"analyze", WriteFile("sample.txt", kSample), "-o", saved}).exitCode, 0);
    const CliRun stats = RunCli({"stats", saved});
    EXPECT_EQ(stats.exitCode, 0);
    EXPECT_EQ(stats.out, kSampleStatistics);
    // Enumeration order is the order of first occurrence; 'Paris' keeps its
    // own entry beside 'PARIS'.
    EXPECT_EQ(RunCli({"words", saved}).out, kSampleWords);
}

// The name passed to -o and the name the file must then have. They are equal when the suffix is
// already there.
struct SuffixCase {
    const char* given;
    const char* written;
};

class CliSuffixTest : public CliBinaryTest, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(CliSuffixTest, OutputGetsTheCoolSuffixUnlessItEndsWithIt)
{
    const QString input = WriteFile("sample.txt", kSample);
    ASSERT_EQ(RunCli({"analyze", input, "-o", PathOf(GetParam().given)}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(PathOf(GetParam().written)));
    // With "notes.cool" both names are the same file, which must exist, so its absence can be
    // checked only when the names differ.
    if (QString(GetParam().given) != GetParam().written) {
        EXPECT_FALSE(QFile::exists(PathOf(GetParam().given)));
    }
    EXPECT_EQ(RunCli({"stats", PathOf(GetParam().written)}).out, kSampleStatistics);
}

// The suffix counts only at the very end and in lower case: "notes.COOL" becomes
// "notes.COOL.cool", and "x.cool.txt" gets a second one.
INSTANTIATE_TEST_SUITE_P(Names, CliSuffixTest,
                         ::testing::Values(SuffixCase{"notes", "notes.cool"}, SuffixCase{"notes.cool", "notes.cool"},
                                           SuffixCase{"notes.COOL", "notes.COOL.cool"},
                                           SuffixCase{"x.cool.txt", "x.cool.txt.cool"}));

TEST_F(CliBinaryTest, SaveIntoAMissingFolderFailsWithoutStatistics)
{
    const QString target = PathOf("no/such/folder/out");
    const CliRun run = RunCli({"analyze", WriteFile("sample.txt", kSample), "-o", target});
    // The sample itself is good, yet the statistics are withheld: a run that could not save must
    // not look successful to a script that reads its output. The message names the path with the
    // suffix already added.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "lexivore-cli: " + target.toStdString() + ".cool: cannot create file (No such file or directory)\n");
}

// The same words in three encodings of the same text file.
class CliEncodingTest : public CliBinaryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CliEncodingTest, AccentedWordsComeOutTheSameInUtf8)
{
    // The body is written in single bytes, \xE9 for é and \xE8 for è, which is its Windows-1252
    // form as it stands.
    const QByteArray body = "Le caf\xE9 est pr\xE8s du caf\xE9 de la gare. Nous y allons le matin, "
                            "et le soir aussi pour un th\xE9 tr\xE8s chaud. Fin";
    QByteArray bytes = body;
    const std::string encoding = GetParam();
    if (encoding != "windows-1252") {
        // Latin-1 serves for the conversion because the accented bytes used here mean the same
        // characters in it as in Windows-1252.
        bytes = QString::fromLatin1(body).toUtf8();
        if (encoding == "utf-8 with bom")
            bytes.prepend("\xEF\xBB\xBF");
    }
    const QString saved = PathOf("text.cool");
    const CliRun run = RunCli({"analyze", WriteFile("text.txt", bytes), "-o", saved});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The byte order mark is no character of the text: the first sentence
    // starts with its first word.
    EXPECT_EQ(RunCli({"sentences", saved}).out,
              "\r\n=| 1 |=\r\nLe caf\u00e9 est pr\u00e8s du caf\u00e9 de la gare.\r\n=| 2 |=\r\n"
              "Nous y allons le matin, et le soir aussi pour un th\u00e9 tr\u00e8s chaud.\r\n=| 3 |=\r\nFin"
              "\r\n=| 4 |=\r\n");
    // "Le" opens the text but is listed as "le" with 3, since the word also occurs in lower case.
    // "Nous" and "Fin" occur only with a capital and keep it.
    EXPECT_EQ(RunCli({"words", saved}).out,
              "le\t\t3\ncaf\u00e9\t\t2\nest\t\t1\npr\u00e8s\t\t1\ndu\t\t1\nde\t\t1\nla\t\t1\ngare\t\t1\n"
              "Nous\t\t1\ny\t\t1\nallons\t\t1\nmatin\t\t1\net\t\t1\nsoir\t\t1\naussi\t\t1\npour\t\t1\n"
              "un\t\t1\nth\u00e9\t\t1\ntr\u00e8s\t\t1\nchaud\t\t1\nFin\t\t1\n");
}

INSTANTIATE_TEST_SUITE_P(Encodings, CliEncodingTest, ::testing::Values("windows-1252", "utf-8", "utf-8 with bom"));

// The bytes placed after the sample and the complete standard error they must produce; an empty
// message means nothing was replaced.
struct ReplacedCase {
    const char* foreign; // bytes after a UTF-8 sample
    const char* message;
};

class CliReplacedTest : public CliBinaryTest, public ::testing::WithParamInterface<ReplacedCase> {};

TEST_P(CliReplacedTest, BadBytesAreCountedOnStandardErrorAndCharactersAreKept)
{
    const QByteArray text = kSample + " " + GetParam().foreign + " again.";
    const CliRun run = RunCli({"analyze", WriteFile("foreign.txt", text)});
    // Replaced bytes are only reported; the analysis still succeeds.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, GetParam().message);
}

// In the second case the é of "café" is valid UTF-8, but each lone \xE9 lacks its continuation
// bytes, which makes two. In the third a stray \x80 follows valid Cyrillic, and the message turns
// to the singular. The valid sequences matter: text whose accents are all single bytes is read as
// Windows-1252 instead, as the encoding test has it.
INSTANTIATE_TEST_SUITE_P(
    Counts, CliReplacedTest,
    ::testing::Values(
        // Characters of any script are kept: nothing to report.
        ReplacedCase{"\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xD0\xBC\xD0\xB8\xD1\x80", ""},
        ReplacedCase{"caf\xC3\xA9 \xE9t\xE9", "2 invalid byte sequences were replaced by U+FFFD\n"},
        ReplacedCase{"\xD0\xBC\xD0\xB8\xD1\x80 \x80", "1 invalid byte sequence was replaced by U+FFFD\n"}));

// The name becomes part of the test's name through the generator below, so it may hold only
// letters, digits and underscores.
struct ShortCase {
    const char* name;
    QByteArray text;
    int characters; // as the message reports them
};

class CliShortSampleTest : public CliBinaryTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(CliShortSampleTest, SamplesOfAHundredCharactersOrFewerAreRefused)
{
    const QString saved = PathOf("short.cool");
    const CliRun run = RunCli({"analyze", "-", "-o", saved}, GetParam().text);
    // Nothing is wrong with the file: there is just too little text in it.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "There are only " + std::to_string(GetParam().characters) +
                           " characters in this text sample.  \n"
                           "Sorry, text sample should contain more than 100 characters.\n");
    // The refusal comes before saving, so -o must leave no file.
    EXPECT_FALSE(QFile::exists(saved));
}

// Each non-empty case sits exactly on the limit of 100 and is refused. The byte order mark makes
// 103 bytes but is not counted as a character.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CliShortSampleTest,
    ::testing::Values(ShortCase{"Empty", QByteArray(), 0}, ShortCase{"HundredLetters", QByteArray(100, 'a'), 100},
                      // 200 bytes of UTF-8 but 100 characters.
                      ShortCase{"HundredAccentsInUtf8", QString(100, QChar(0xE9)).toUtf8(), 100},
                      ShortCase{"HundredLettersAfterABom", "\xEF\xBB\xBF" + QByteArray(100, 'a'), 100}),
    [](const auto& info) { return std::string(info.param.name); });

// One character past the limit is enough. The run of letters is a single word, and its two
// sentences are the text and the empty entry after it.
TEST_F(CliBinaryTest, ASampleOfAHundredAndOneCharactersIsAnalysed)
{
    const CliRun run = RunCli({"analyze", "-"}, QByteArray(101, 'a'));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Distinct words: 1\nTotal words: 1\nSentences: 2\n");
}

// A list whose columns all sort differently: counts with a tie, empty and
// accented text, a capital.
class CliWordsTest : public CliBinaryTest {
protected:
    // Writes the same file again on each call, so a test may call it once per command. "pear" and
    // "été" share the count 2, which makes the order of ties visible.
    QString Fixture()
    {
        return WriteAnalysis(
            "fixture.cool",
            {{"pear", "pera"}, {"Apple", "mela"}, {"fig", "fico"}, {"banana", ""}, {"\u00e9t\u00e9", "estate"}},
            {2, 5, 1, 3, 2});
    }
};

TEST_F(CliWordsTest, ListsWordTranslationAndCountInFirstOccurrenceOrder)
{
    const CliRun run = RunCli({"words", Fixture()});
    EXPECT_EQ(run.exitCode, 0);
    // "banana" has no translation, but its column stays as an empty field between two tabs, so
    // each line has three fields.
    EXPECT_EQ(run.out, "pear\tpera\t2\nApple\tmela\t5\nfig\tfico\t1\nbanana\t\t3\n\u00e9t\u00e9\testate\t2\n");
}

// Without a direction, count sorts from the largest down. "pear" and "été" tie at 2 and stay in
// the order of first occurrence.
TEST_F(CliWordsTest, SortOptionOrdersTheRows)
{
    // The sort itself is tested on the rows; this is the path through the
    // command line, with and without a direction.
    EXPECT_EQ(RunCli({"words", Fixture(), "--sort", "count"}).out,
              "Apple\tmela\t5\nbanana\t\t3\npear\tpera\t2\n\u00e9t\u00e9\testate\t2\nfig\tfico\t1\n");
    // Words sort as a dictionary has them: "été" among the e's, "Apple"
    // among the a's.
    EXPECT_EQ(RunCli({"words", Fixture(), "--sort=word:desc"}).out,
              "pear\tpera\t2\nfig\tfico\t1\n\u00e9t\u00e9\testate\t2\nbanana\t\t3\nApple\tmela\t5\n");
}

TEST_F(CliWordsTest, JsonListsTheSameRowsWithNumericCounts)
{
    // Ascending order does not turn the tie round: "pear" still comes before "été", as in the list
    // itself.
    const CliRun run = RunCli({"words", Fixture(), "--json", "--sort", "count:asc"});
    ASSERT_EQ(run.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(json.isArray());
    const QJsonArray rows = json.array();
    const std::vector<std::tuple<QString, QString, int>> expected = {{"fig", "fico", 1},
                                                                     {"pear", "pera", 2},
                                                                     {QString::fromUtf8("\u00e9t\u00e9"), "estate", 2},
                                                                     {"banana", "", 3},
                                                                     {"Apple", "mela", 5}};
    // An ASSERT, because the loop below reads expected by the index of each row and must not run
    // past its end.
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(expected.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        // QJsonObject returns its keys sorted, so the expected names are in alphabetical order.
        // Comparing the whole list also catches an extra key.
        EXPECT_EQ(row.keys(), (QStringList{"count", "translation", "word"}));
        EXPECT_EQ(row["word"].toString(), std::get<0>(expected[i]));
        EXPECT_EQ(row["translation"].toString(), std::get<1>(expected[i]));
        // Qt holds JSON numbers as doubles, so this holds for a number and fails for a count
        // written as a string.
        EXPECT_TRUE(row["count"].isDouble());
        EXPECT_EQ(row["count"].toInt(), std::get<2>(expected[i]));
    }
}

TEST_F(CliWordsTest, EmptyListGivesNoLinesAndAnEmptyJsonArray)
{
    // A file of no bytes reads as an empty analysis and not as a damaged one. It has no sentences
    // either, unlike an analysed text, which always ends with an empty entry.
    const QString empty = WriteFile("empty.cool", {});
    EXPECT_EQ(RunCli({"stats", empty}).out, "Distinct words: 0\nTotal words: 0\nSentences: 0\n");
    EXPECT_EQ(RunCli({"words", empty}).out, "");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(RunCli({"words", empty, "--json"}).out)),
              QJsonDocument(QJsonArray()));
}

TEST_F(CliWordsTest, TabsAndLineBreaksInATranslationCannotBreakTheLines)
{
    const QString path = WriteAnalysis("notes.cool", {{"note", "a\tb\r\nc"}, {"next", "x"}}, {1, 4});
    // Tab, carriage return and line feed each become one space, so "a\tb\r\nc" prints as "a b  c"
    // with two spaces before the c. The row keeps its three fields and its single line.
    EXPECT_EQ(RunCli({"words", path}).out, "note\ta b  c\t1\nnext\tx\t4\n");
    const QJsonArray rows =
        QJsonDocument::fromJson(QByteArray::fromStdString(RunCli({"words", path, "--json"}).out)).array();
    ASSERT_EQ(rows.size(), 2);
    // JSON escapes these characters, so there the translation comes through unchanged.
    EXPECT_EQ(rows[0].toObject()["translation"].toString(), "a\tb\r\nc");
}

TEST_F(CliBinaryTest, SentencesListsEveryEntryNumberedInUtf8)
{
    WordDataList list;
    list.Sample().m_text = "Hi there. Caf\u00e9 now. \u041f\u0440\u0438\u0432\u0435\u0442.";
    // The sentences are set by hand instead of by analysis. The last one is empty and must still
    // print its numbered heading, with no text after it.
    list.Sample().m_sentences = {"Hi there.", "Caf\u00e9 now.", "\u041f\u0440\u0438\u0432\u0435\u0442.", ""};
    const QString path = PathOf("sentences.cool");
    ASSERT_TRUE(AnalysisFile::Save(path.toStdString(), list).ok());
    const CliRun run = RunCli({"sentences", path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "\r\n=| 1 |=\r\nHi there.\r\n=| 2 |=\r\nCaf\u00e9 now.\r\n=| 3 |=\r\n"
                       "\u041f\u0440\u0438\u0432\u0435\u0442.\r\n=| 4 |=\r\n");
}

// The analysis of 'The cat. The end' exactly as the file format describes
// it, byte for byte, and ways of damaging it.
QByteArray WorkedExample()
{
    QByteArray b;
    // Pieces that contain zero bytes are given with their length, because a QByteArray built from
    // a plain literal stops at the first zero.
    b += QByteArray("\x02\x00", 2);
    b += "\x03The";
    b += QByteArray("\xFF\xFF\x01\x00\x08\x00", 6) + "WordData";
    b += "\x03The" + QByteArray("\x00\x01\x00\x00\x00", 5);
    // The literal is split after \x03 because a hex escape takes in as many hex digits as follow,
    // and the c and a of "cat" are hex digits. "\x03The" needs no split, as T is not one.
    b += "\x03"
         "cat" +
         QByteArray("\x01\x80", 2);
    b += "\x03"
         "cat" +
         QByteArray("\x00\x01\x00\x00\x00", 5);
    b += QByteArray("\x02\x00", 2) + "\x08The cat." + QByteArray("\x00", 1);
    b += "\x10The cat. The end";
    b += QByteArray("\x01\x00\x00\x00", 4);
    return b;
}

TEST_F(CliBinaryTest, ReadsAnAnalysisWrittenByAnotherWriter)
{
    // Guards the example against a slip in the literals above, such as a wrong length or a
    // swallowed letter, before the program gets to read it.
    ASSERT_EQ(WorkedExample().size(), 77);
    const QString path = WriteFile("example.cool", WorkedExample());
    // The two entries have a count of 1 each, yet the total is 1: stats prints the total stored in
    // the file and does not add up the entries.
    EXPECT_EQ(RunCli({"stats", path}).out, "Distinct words: 2\nTotal words: 1\nSentences: 2\n");
    EXPECT_EQ(RunCli({"words", path}).out, "The\t\t1\ncat\t\t1\n");
}

// The kind is the text expected in parentheses at the end of the message; the name serves as the
// test's name.
struct DamageCase {
    const char* name;
    QByteArray bytes;
    const char* kind;
};

class CliDamagedFileTest : public CliBinaryTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(CliDamagedFileTest, EveryReadingCommandNamesTheFileAndTheKindOfDamage)
{
    const QString path = WriteFile("damaged.cool", GetParam().bytes);
    for (const char* command : {"stats", "words", "sentences"}) {
        // Adds the command to the failure message, since the checks below are the same for all
        // three.
        SCOPED_TRACE(command);
        const CliRun run = RunCli({command, path});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "lexivore-cli: " + path.toStdString() + ": unexpected file format (" + GetParam().kind + ")\n");
    }
}

// Replaces the first occurrence only, in its own copy of the bytes. If the pattern is not found it
// returns no bytes at all; such a file reads as an empty analysis with status 0, so the damage
// test fails instead of passing on an undamaged example.
QByteArray Replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = bytes.indexOf(from);
    return at < 0 ? QByteArray() : bytes.replace(at, from.size(), to);
}

// Of the 77 bytes, the first cut keeps 40, which ends inside the entry for "cat", and the second
// drops half of the last four. The other cases replace bytes by as many others, so nothing after
// them shifts and the one changed value is what the reader must object to.
INSTANTIATE_TEST_SUITE_P(
    Damage, CliDamagedFileTest,
    ::testing::Values(
        DamageCase{"CutInTheSecondEntry", WorkedExample().left(40), "end of file"},
        DamageCase{"CutBeforeTheTotal", WorkedExample().chopped(2), "end of file"},
        DamageCase{"WordDataSchemaTwo",
                   Replaced(WorkedExample(), QByteArray("\x01\x00\x08\x00", 4), QByteArray("\x02\x00\x08\x00", 4)),
                   "bad schema"},
        DamageCase{"UnknownClassIndex", Replaced(WorkedExample(), QByteArray("\x01\x80", 2), QByteArray("\x07\x80", 2)),
                   "bad index"},
        DamageCase{"UnknownClassName", Replaced(WorkedExample(), "WordData", "WordDatX"), "bad class"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliBinaryTest, AMissingFileIsReportedByEveryCommand)
{
    const std::string missing = PathOf("missing.cool").toStdString();
    // Here analyze is included too: it opens a text and the others a saved analysis, but the
    // message for a missing file is the same.
    for (const char* command : {"analyze", "stats", "words", "sentences"}) {
        SCOPED_TRACE(command);
        const CliRun run = RunCli({command, QString::fromStdString(missing)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "lexivore-cli: " + missing + ": cannot open file (No such file or directory)\n");
    }
}

TEST_F(CliBinaryTest, AFolderIsNoInput)
{
    const CliRun run = RunCli({"analyze", m_dir.path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "lexivore-cli: " + m_dir.path().toStdString() + ": is a folder or a device, not a file\n");
}

TEST_F(CliBinaryTest, AFullDiskBehindStandardOutputIsAFailure)
{
    // This device is found on Linux, where each write to it fails for lack of space; elsewhere the
    // test is skipped.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // The third argument sends standard output to the device. The analysis succeeds, so the status
    // of 2 comes from the failed printing alone.
    const CliRun run = RunCli({"analyze", WriteFile("sample.txt", kSample)}, {}, "/dev/full");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "lexivore-cli: standard output: cannot write\n");
}

// Each parameter is a complete argument list, from no arguments at all to a full command with one
// thing wrong.
class CliUsageTest : public CliBinaryTest, public ::testing::WithParamInterface<QStringList> {};

TEST_P(CliUsageTest, IsAUsageErrorWithTheUsageOnStandardError)
{
    const CliRun run = RunCli(GetParam());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the program's name.
    EXPECT_EQ(run.err.rfind("lexivore-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Usage: lexivore-cli COMMAND"), std::string::npos);
}

// The input files named here are not created by the tests, yet the status must be 1 and not the 2
// of a missing file: arguments are judged before a file is opened. Commands are case-sensitive,
// opposite switches may not be combined, and 99999999999 is a number too large for a 32-bit
// integer.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageTest,
    ::testing::Values(
        QStringList{}, QStringList{"frobnicate", "x"}, QStringList{"Stats", "x"}, QStringList{"stats"},
        QStringList{"stats", "a", "b"}, QStringList{"stats", "a", "--json"}, QStringList{"sentences", "a", "-o", "x"},
        QStringList{"analyze", "a", "--sort", "word"}, QStringList{"analyze", "a", "-o"},
        QStringList{"analyze", "a", "--bogus"}, QStringList{"words", "a", "--sort"},
        QStringList{"words", "a", "--sort", "size"}, QStringList{"words", "a", "--sort", "count:up"},
        QStringList{"words", "a", "--sort", "select"}, QStringList{"words", ""},
        // The exports and the context page.
        QStringList{"export-html", "a"}, QStringList{"export-fly", "a"}, QStringList{"export-html", "a", "-o", ""},
        QStringList{"export-fly", "a", "b", "-o", "q"}, QStringList{"export-fly", "a", "-o", "q", "--min", "abc"},
        QStringList{"export-fly", "a", "-o", "q", "--max", "1.5"},
        QStringList{"export-html", "a", "-o", "r", "--max-entries", "99999999999"},
        QStringList{"export-html", "a", "-o", "r", "--min"},
        QStringList{"export-fly", "a", "-o", "q", "--max-entries", "3", "--no-max-entries"},
        QStringList{"export-fly", "a", "-o", "q", "--translations", "--no-translations"},
        QStringList{"export-fly", "a", "-o", "q", "--sort", "size"},
        QStringList{"export-fly", "a", "-o", "q", "--template", "t.html"},
        QStringList{"export-html", "a", "-o", "r", "--template", ""},
        QStringList{"export-html", "a", "-o", "r", "--from", "en"},
        QStringList{"export-html", "a", "-o", "r", "--json"}, QStringList{"words", "a", "--min", "2"},
        QStringList{"context", "a"}, QStringList{"context", "a", ""}, QStringList{"context", "a", "w", "x"},
        QStringList{"context", "a", "w", "--from", "xx"}, QStringList{"context", "a", "w", "--to", ""},
        QStringList{"context", "a", "w", "--min", "2"}, QStringList{"context", "a", "w", "--sort", "word"}));

TEST_F(CliBinaryTest, HelpListsEveryCommandOnStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const CliRun run = RunCli({option});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        // The line break and two spaces tie each text to the start of an indented line, so a
        // command mentioned in the middle of a sentence does not count as listed.
        for (const char* command : {"\n  analyze INPUT", "\n  stats FILE", "\n  words FILE", "\n  sentences FILE",
                                    "\n  export-html FILE -o REPORT", "\n  export-fly FILE -o QUIZ",
                                    "\n  context FILE WORD", "\n  --no-max-entries"})
            EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
}

TEST_F(CliBinaryTest, VersionNamesTheProgramAndItsVersion)
{
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // The whole output is compared, so a change of the program's version has to be made here as
    // well.
    EXPECT_EQ(run.out, "lexivore-cli 1.1\n");
}

} // namespace
