// Real texts in many languages and scripts, from Debian's fortunes packages
// and the King James Bible, analysed by the real lexivore-cli and counted
// again by an independent reader (word_count_oracle.py, built on python3-icu):
// the words and their counts must agree exactly, the saved analysis must
// re-save to the same bytes, and a translation in another script must come
// through the document, the report and the quiz list unchanged.

#include "CliProcess.h"
#include "archive/FileInput.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "export/QuizItem.h"
#include "export/QuizList.h"
#include "export/QuizListExport.h"
#include "persist/AnalysisFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFortunes = "/usr/share/games/fortunes";
// The independent reader needs Debian's Python, where python3-icu lives.
constexpr const char* kPython = "/usr/bin/python3";

// One language's test input. The language code goes both to the program's --from and to the
// independent reader, so the two work under the same setting. The name becomes part of the test's
// name, where googletest takes only letters, digits and underscores.
struct Corpus {
    const char* name;
    const char* language;
    // Folders (every fortune file in them) or files under kFortunes; "bible:"
    // takes a range from the bible program.
    std::vector<std::string> sources;
    std::size_t limit; // bytes taken, cut at a line's end
};

// Reads in binary so that byte comparisons of saved files mean what they say. A file that cannot
// be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Returns what the command writes to standard output. The exit status is dropped and a failed
// popen gives an empty string, so callers must judge success by the text itself.
std::string RunProgram(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// Joins the sources in the order listed. A path that does not exist adds nothing, which is why the
// tests check the size of the result before they use it.
std::string TextOf(const Corpus& corpus)
{
    std::string text;
    for (const std::string& source : corpus.sources) {
        // Only the first colon belongs to the prefix: "bible:Gen1:1-Gen50:26" passes
        // "Gen1:1-Gen50:26" to the program.
        if (source.rfind("bible:", 0) == 0) {
            text += RunProgram("bible '" + source.substr(6) + "' 2>/dev/null");
            continue;
        }
        const fs::path path = fs::path(kFortunes) / source;
        std::vector<fs::path> files;
        if (fs::is_directory(path)) {
            // The .dat files beside the fortunes are binary indexes made by strfile, not text to
            // count.
            for (const auto& entry : fs::directory_iterator(path))
                if (entry.is_regular_file() && entry.path().extension() != ".dat" && entry.path().extension() != ".u8")
                    files.push_back(entry.path());
            // A directory iterator gives files in no fixed order. Sorting keeps the joined text,
            // and so the part that survives the limit, the same from run to run.
            std::sort(files.begin(), files.end());
        } else if (fs::is_regular_file(path)) {
            files.push_back(path);
        }
        for (const fs::path& file : files)
            text += ReadAll(file);
    }
    if (text.size() > corpus.limit) {
        // Cutting after a newline keeps the last word and its UTF-8 bytes whole. With a limit of
        // 10 and the last newline at 7, eight bytes stay. Text without a newline up to there is
        // cut at the limit itself.
        const std::size_t end = text.rfind('\n', corpus.limit);
        text.resize(end == std::string::npos ? corpus.limit : end + 1);
    }
    return text;
}

// Inside single quotes the shell takes every character literally except the quote itself, which
// has to close the string, appear escaped and open it again: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

using Counts = std::map<std::string, int>;

// The script prints a JSON array of pairs, word first and count second. If it fails or prints
// something else, parsing gives an empty array and the map stays empty; the caller's minimum of
// 1000 words catches that.
Counts OracleCounts(const std::string& path, const std::string& language)
{
    const std::string json =
        RunProgram(std::string(kPython) + " " + ShellQuote(LEXIVORE_SOURCE_DIR "/tests/cli/word_count_oracle.py") +
                   " " + ShellQuote(path) + " " + language);
    Counts counts;
    const QJsonArray pairs = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
    for (const QJsonValue& pair : pairs)
        counts[pair.toArray().at(0).toString().toStdString()] = pair.toArray().at(1).toInt();
    return counts;
}

// Same kind of map as OracleCounts, but from an array of objects with named fields. Both are keyed
// by the UTF-8 bytes of the word, so comparing the maps compares spelling and count exactly.
Counts ProgramCounts(const std::string& json)
{
    Counts counts;
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
    for (const QJsonValue& row : rows)
        counts[row.toObject().value("word").toString().toStdString()] = row.toObject().value("count").toInt();
    return counts;
}

// The words on which the two counts differ, for a readable failure.
std::string Differences(const Counts& expected, const Counts& actual)
{
    std::string out;
    int shown = 0;
    auto note = [&](const std::string& word, int want, int got) {
        // Counting goes on past 20 but writing stops, so a wholesale mismatch does not flood the
        // log.
        if (++shown <= 20)
            out += "  \"" + word + "\": reader " + std::to_string(want) + ", program " + std::to_string(got) + "\n";
    };
    for (const auto& [word, count] : expected) {
        const auto found = actual.find(word);
        const int got = found == actual.end() ? 0 : found->second;
        if (got != count)
            note(word, count, got);
    }
    // Words found in both maps were compared above; this pass adds those that only the program
    // reports, with 0 for the reader.
    for (const auto& [word, count] : actual)
        if (!expected.count(word))
            note(word, 0, count);
    return out;
}

// If the import fails, its message is discarded and nothing reaches standard output, so the
// comparison is false. The newline is the one print adds.
bool HaveOracle()
{
    return RunProgram(std::string(kPython) + " -c 'import icu; print(1)' 2>/dev/null") == "1\n";
}

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Corpus.
// Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const Corpus& corpus, std::ostream* out)
{
    *out << corpus.name;
}

class UnicodeCorpusTest : public ::testing::TestWithParam<Corpus> {};

TEST_P(UnicodeCorpusTest, CountsAgreeWithAnIndependentReaderAndReSaveToTheSameBytes)
{
    ASSERT_TRUE(HaveOracle()) << "python3-icu is needed; scripts/test installs it";
    const Corpus& corpus = GetParam();
    const std::string text = TextOf(corpus);
    ASSERT_GT(text.size(), 20000u) << corpus.name << ": the texts are missing; scripts/test installs the packages";

    QTemporaryDir dir;
    const std::string input = dir.filePath("text.txt").toStdString();
    const std::string saved = dir.filePath("text.cool").toStdString();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(input, std::ios::binary) << text;

    const CliRun analyzed = RunCli(
        {"analyze", QString::fromStdString(input), "--from", corpus.language, "-o", QString::fromStdString(saved)});
    ASSERT_EQ(analyzed.exitCode, 0) << analyzed.err;
    const CliRun words = RunCli({"words", QString::fromStdString(saved), "--json"});
    ASSERT_EQ(words.exitCode, 0) << words.err;

    const Counts expected = OracleCounts(input, corpus.language);
    const Counts actual = ProgramCounts(words.out);
    // Without this check two empty maps would be equal and the test would pass having compared
    // nothing.
    ASSERT_GT(expected.size(), 1000u) << "the reader found too few words";
    EXPECT_EQ(expected.size(), actual.size());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would try to print both maps; Differences
    // names the words that matter instead.
    EXPECT_TRUE(expected == actual) << corpus.name << " differs:\n" << Differences(expected, actual);

    long total = 0;
    for (const auto& [word, count] : expected)
        total += count;
    // The total counts repeated words each time: counts of 3 and 2 make 5. The newline in the
    // searched text keeps 123 from matching the start of 1234.
    EXPECT_NE(analyzed.out.find("Total words: " + std::to_string(total) + "\n"), std::string::npos) << analyzed.out;

    // Opened and saved again, the analysis is the same file.
    WordDataList list;
    // Loading and saving run in this process through AnalysisFile, while the first file was
    // written by the command-line program, so both must produce the same bytes.
    ASSERT_TRUE(AnalysisFile::Load(saved, list).ok());
    const std::string again = dir.filePath("again.cool").toStdString();
    ASSERT_TRUE(AnalysisFile::Save(again, list).ok());
    EXPECT_TRUE(ReadAll(saved) == ReadAll(again)) << corpus.name << ": the re-saved file differs";
}

INSTANTIATE_TEST_SUITE_P(Languages, UnicodeCorpusTest,
                         ::testing::Values(Corpus{"Russian", "ru", {"ru"}, 400000},
                                           Corpus{"Polish", "pl", {"pl"}, 400000},
                                           Corpus{"Bulgarian", "bg", {"bg"}, 400000},
                                           Corpus{"Chinese", "zh", {"tang300", "song100", "chinese"}, 300000},
                                           Corpus{"Spanish", "es", {"es"}, 400000},
                                           // The Italian fortunes write their accents as apostrophes:
                                           // the elisions are cut where the reader cuts them too.
                                           Corpus{"Italian", "it", {"italia", "leggi", "definizioni", "it"}, 400000},
                                           Corpus{"German", "de", {"de"}, 400000},
                                           Corpus{"English", "en", {"bible:Gen1:1-Gen50:26"}, 400000}),
                         [](const ::testing::TestParamInfo<Corpus>& info) { return info.param.name; });

// A word's translation in another script comes through the saved document,
// the word list, the report and the quiz list as it was typed.
TEST(UnicodeCorpus, TranslationsInAnotherScriptSurviveEveryOutput)
{
    // A smaller limit than in the counting test is enough here, since only eight words are
    // followed through the outputs.
    const Corpus russian{"Russian", "ru", {"ru"}, 60000};
    const std::string text = TextOf(russian);
    ASSERT_GT(text.size(), 20000u) << "fortunes-ru is needed; scripts/test installs it";
    QTemporaryDir dir;
    const QString input = dir.filePath("ru.txt");
    const QString saved = dir.filePath("ru.cool");
    std::ofstream(input.toStdString(), std::ios::binary) << text;
    ASSERT_EQ(RunCli({"analyze", input, "--from", "ru", "-o", saved}).exitCode, 0);

    // Russian words get English translations, and one gets a Chinese one with
    // a letter outside the 16-bit range.
    WordDataList list;
    ASSERT_TRUE(AnalysisFile::Load(saved.toStdString(), list).ok());
    std::map<std::string, std::string> translations;
    int n = 0;
    // The first word gets the Chinese text, the next four "word 1" to "word 4", and the three
    // after them their own spelling followed by a dash and a Russian word. The ninth ends the
    // loop.
    for (const WordEntry entry : list.Words()) {
        std::string translation;
        if (n == 0)
            translation = "\u4E16\u754C \U00020000";
        else if (n < 5)
            translation = "word " + std::to_string(n);
        else if (n < 8)
            translation = std::string(entry.word) + " \u2014 \u043F\u0435\u0440\u0435\u0432\u043E\u0434";
        else
            break;
        list.SetTranslation(entry.word, translation);
        translations[std::string(entry.word)] = translation;
        ++n;
    }
    // Fewer than eight means that the analysis held too few words to reach each kind of
    // translation.
    ASSERT_EQ(translations.size(), 8u);
    ASSERT_TRUE(AnalysisFile::Save(saved.toStdString(), list).ok());

    // A second list is loaded so that the translations checked come from the file and not from the
    // list they were set on.
    WordDataList reopened;
    ASSERT_TRUE(AnalysisFile::Load(saved.toStdString(), reopened).ok());
    for (const auto& [word, translation] : translations) {
        const std::optional<WordEntry> entry = reopened.Words().Get(word);
        ASSERT_TRUE(entry) << word;
        EXPECT_EQ(entry->translation, translation) << word;
    }

    const CliRun words = RunCli({"words", saved, "--json"});
    ASSERT_EQ(words.exitCode, 0);
    std::map<std::string, std::string> listed;
    // Rows without a translation are left out, so comparing the maps also fails if a word outside
    // the eight was given one.
    for (const QJsonValue& row : QJsonDocument::fromJson(QByteArray::fromStdString(words.out)).array())
        if (!row.toObject().value("translation").toString().isEmpty())
            listed[row.toObject().value("word").toString().toStdString()] =
                row.toObject().value("translation").toString().toStdString();
    EXPECT_EQ(listed, translations);

    const QString report = dir.filePath("report.html");
    ASSERT_EQ(RunCli({"export-html", saved, "-o", report, "--template",
                      QStringLiteral(LEXIVORE_SOURCE_DIR "/browser/lv_template.html"), "--translations",
                      "--no-max-entries", "--min", "0"})
                  .exitCode,
              0);
    const std::string html = ReadAll(report.toStdString());
    for (const auto& [word, translation] : translations) {
        EXPECT_NE(html.find(word), std::string::npos) << word;
        // Only the part before the dash is searched for. In "word 3" there is no dash, find
        // returns npos and the whole translation is looked for.
        EXPECT_NE(html.find(translation.substr(0, translation.find(" \u2014"))), std::string::npos) << translation;
    }

    const QString quiz = dir.filePath("quiz.fly");
    ASSERT_EQ(RunCli({"export-fly", saved, "-o", quiz, "--translations", "--no-max-entries", "--min", "0"}).exitCode,
              0);
    std::vector<std::uint8_t> bytes;
    {
        const std::string data = ReadAll(quiz.toStdString());
        // ReadQuizList takes unsigned bytes, so the characters are copied over; the block releases
        // the string right after.
        bytes.assign(data.begin(), data.end());
    }
    QuizList items;
    ASSERT_TRUE(ReadQuizList(bytes, items).ok());
    std::map<std::string, std::string> asked;
    // The quiz may hold other words as well, so only questions among the eight are kept. The
    // comparison then fails on a missing word as well as on a changed answer.
    for (const auto& item : items.m_items)
        if (translations.count(item->m_question))
            asked[item->m_question] = item->m_answer;
    EXPECT_EQ(asked, translations);
}

} // namespace
