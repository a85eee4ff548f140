// The language of a text through the real lexivore-cli: the language command
// on texts, books and saved analyses, and analyze, coverage, words --status
// and export-anki taking the text's language when none is given. Real texts
// from Debian's fortunes and Live manual packages.

#include "CliProcess.h"
#include "vocab/VocabularyStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kRussian = "/usr/share/games/fortunes/ru/computer";
const std::string kSpanish = "/usr/share/games/fortunes/es/arte.fortunes";
const std::string kItalian = "/usr/share/games/fortunes/it/italia";
const std::string kManuals = "/usr/share/doc/live-manual/epub/";

bool Have(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        if (!fs::exists(path))
            return false;
    return true;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CliTextLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_setup.home = m_home.path();
        if (!Have({kRussian, kSpanish, kItalian, kManuals + "live-manual.es.epub"}))
            GTEST_SKIP() << "fortunes-ru, fortunes-es, fortunes-it and live-manual-epub are needed";
    }

    std::string Path(const std::string& name) const { return (m_home.path() + QLatin1Char('/')).toStdString() + name; }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    CliRun Run(const std::vector<std::string>& arguments, const QByteArray& input = {}) const
    {
        QStringList list;
        for (const std::string& argument : arguments)
            list << QString::fromStdString(argument);
        CliRunSetup setup = m_setup;
        setup.input = input;
        return RunCli(list, setup);
    }
    // The saved From language, by its index in the language table.
    void SetFromLanguage(int index) const { WriteSavedSettings(m_home.path(), {{"lang index From", index}}); }
    std::string DefaultStore() const { return Path(".local/share/Lexivore/vocabulary.sqlite"); }

    QTemporaryDir m_home;
    CliRunSetup m_setup;
};

constexpr int kEnglish = 0, kRussianIndex = 12;

TEST_F(CliTextLanguageTest, LanguagePrintsOneLineForTextsAndBooks)
{
    struct Case {
        std::string file;
        std::string line;
    };
    const std::vector<Case> cases = {
        {kRussian, "ru\tdetected\n"},
        {kSpanish, "es\tdetected\n"},
        {kItalian, "it\tdetected\n"},
        {kManuals + "live-manual.es.epub", "es\tdeclared\n"},
        // The German manual is English text under a German declaration: the book's word stands.
        {kManuals + "live-manual.de.epub", "de\tdeclared\n"},
        {Write("page.html", "<html lang=\"pt-BR\"><body><p>Bom dia.</p></body></html>"), "pt\tdeclared\n"},
        // Too short to tell: the saved From language, English on a first run.
        {Write("short.txt", "Hola, amigo.\n"), "en\tunsure\n"},
    };
    for (const Case& tested : cases) {
        const CliRun run = Run({"language", tested.file});
        EXPECT_EQ(run.exitCode, 0) << tested.file << ": " << run.err;
        EXPECT_EQ(run.out, tested.line) << tested.file;
        EXPECT_EQ(run.err, "") << tested.file;
    }
    // Standard input, and the setting that stands when unsure.
    SetFromLanguage(kRussianIndex);
    EXPECT_EQ(Run({"language", "-"}, "Hola.\n").out, "ru\tunsure\n");
    QFile russian(QString::fromStdString(kRussian));
    ASSERT_TRUE(russian.open(QIODevice::ReadOnly));
    EXPECT_EQ(Run({"language", "-"}, russian.readAll()).out, "ru\tdetected\n");
}

TEST_F(CliTextLanguageTest, ASavedAnalysisHasTheLanguageTheVocabularyRemembers)
{
    const std::string cool = Path("computer.cool");
    ASSERT_EQ(Run({"analyze", kRussian, "-o", cool}).exitCode, 0);
    // Nothing remembered, and no vocabulary made by asking.
    EXPECT_EQ(Run({"language", cool}).out, "ru\tdetected\n");
    EXPECT_FALSE(fs::exists(DefaultStore()));

    // The desktop program records a saved document under its absolute path.
    const std::string name = QFileInfo(QString::fromStdString(cool)).absoluteFilePath().toStdString();
    const std::vector<WordCount> words = {{"\u043a\u043e\u043c\u043f\u044c\u044e\u0442\u0435\u0440", 3}};
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(DefaultStore())).path());
        VocabularyStore store;
        ASSERT_TRUE(store.Open(DefaultStore()).ok());
        store.SetToday("2024-03-01");
        ASSERT_TRUE(store.RecordDocument("uk", name, words).ok());
        VocabularyStore other;
        ASSERT_TRUE(other.Open(Path("other.sqlite")).ok());
        ASSERT_TRUE(other.RecordDocument("bg", name, words).ok());
    }
    EXPECT_EQ(Run({"language", cool}).out, "uk\tdeclared\n");
    EXPECT_EQ(Run({"language", cool, "--store", Path("other.sqlite")}).out, "bg\tdeclared\n");
    EXPECT_EQ(Run({"language", cool, "--store", Path("none.sqlite")}).out, "ru\tdetected\n");
    EXPECT_FALSE(fs::exists(Path("none.sqlite")));
    // Read from standard input the document has no name, so only its text speaks.
    QFile file(QString::fromStdString(cool));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(Run({"language", "-"}, file.readAll()).out, "ru\tdetected\n");
}

TEST_F(CliTextLanguageTest, AnalyzeUsesTheTextsLanguageAndSaysSoWhenItIsNotTheSetting)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int setting;
        std::string said; // on standard error, "" for nothing
    };
    const std::vector<Case> cases = {
        {"detected", {kRussian}, kEnglish, "Language: ru (detected)\n"},
        {"detected, as the setting", {kRussian}, kRussianIndex, ""},
        {"declared", {kManuals + "live-manual.es.epub"}, kEnglish, "Language: es (declared)\n"},
        {"asked for", {kRussian, "--from", "es"}, kEnglish, ""},
        // rot13, as fortune keeps its offensive files: long enough to analyse, in no language.
        {"unsure", {"/usr/share/games/fortunes/es/off/varios.fortunes"}, kRussianIndex, ""},
    };
    for (const Case& tested : cases) {
        SetFromLanguage(tested.setting);
        std::vector<std::string> arguments = {"analyze"};
        arguments.insert(arguments.end(), tested.arguments.begin(), tested.arguments.end());
        const CliRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << tested.name << ": " << run.err;
        EXPECT_EQ(Contains(run.err, "Language: "), !tested.said.empty()) << tested.name << ": " << run.err;
        if (!tested.said.empty())
            EXPECT_TRUE(Contains(run.err, tested.said)) << tested.name << ": " << run.err;
    }
}

// The language is used, not only named: Italian's elisions are cut as Italian ones, so the words of an Italian text
// analysed under an English setting are those of the same text analysed with --from it.
TEST_F(CliTextLanguageTest, TheDetectedLanguageIsTheOneTheAnalysisUses)
{
    SetFromLanguage(kEnglish);
    const std::string detected = Path("detected.cool"), italian = Path("italian.cool"), english = Path("english.cool");
    ASSERT_EQ(Run({"analyze", kItalian, "-o", detected}).exitCode, 0);
    ASSERT_EQ(Run({"analyze", kItalian, "-o", italian, "--from", "it"}).exitCode, 0);
    ASSERT_EQ(Run({"analyze", kItalian, "-o", english, "--from", "en"}).exitCode, 0);
    const std::string words = Run({"words", detected}).out;
    EXPECT_EQ(words, Run({"words", italian}).out);
    EXPECT_NE(words, Run({"words", english}).out) << "the test text has no elision that tells the languages apart";
}

TEST_F(CliTextLanguageTest, VocabularyCommandsTakeTheDocumentsLanguageWithoutLang)
{
    SetFromLanguage(kEnglish);
    const std::string cool = Path("arte.cool");
    ASSERT_EQ(Run({"analyze", kSpanish, "-o", cool}).exitCode, 0);
    ASSERT_EQ(Run({"known", "add", "--lang", "es", "de", "la", "el"}).exitCode, 0);

    const CliRun coverage = Run({"coverage", cool});
    EXPECT_EQ(coverage.exitCode, 0) << coverage.err;
    EXPECT_TRUE(Contains(coverage.out, "Known words: 3 of ")) << coverage.out;
    EXPECT_EQ(coverage.err, "Language: es (detected)\n");
    EXPECT_TRUE(Contains(Run({"coverage", cool, "--lang", "en"}).out, "Known words: 0 of "));

    const CliRun words = Run({"words", cool, "--status", "--sort", "count"});
    EXPECT_EQ(words.exitCode, 0) << words.err;
    EXPECT_TRUE(Contains(words.out, "\nde\t\t")) << words.out.substr(0, 200);
    EXPECT_TRUE(Contains(words.out.substr(0, words.out.find('\n')), "\tknown")) << words.out.substr(0, 200);
    const CliRun hidden = Run({"words", cool, "--hide-known"});
    EXPECT_FALSE(Contains(hidden.out, "\nde\t")) << hidden.out.substr(0, 200);

    const CliRun deck = Run({"export-anki", cool, "-o", "-"});
    EXPECT_EQ(deck.exitCode, 0) << deck.err;
    EXPECT_FALSE(deck.out.empty());
    EXPECT_FALSE(Contains(deck.out, "\nde\t")) << "known words are not to learn";

    // The language the vocabulary remembers for the document wins over its text.
    const std::string name = QFileInfo(QString::fromStdString(cool)).absoluteFilePath().toStdString();
    {
        VocabularyStore store;
        ASSERT_TRUE(store.Open(DefaultStore()).ok());
        ASSERT_TRUE(store.RecordDocument("it", name, std::vector<WordCount>{{"arte", 1}}).ok());
    }
    const CliRun remembered = Run({"coverage", cool});
    EXPECT_TRUE(Contains(remembered.out, "Known words: 0 of ")) << remembered.out;
    EXPECT_EQ(remembered.err, "Language: it (declared)\n");
    // The setting is the document's language: nothing to say.
    SetFromLanguage(1);
    EXPECT_EQ(Run({"coverage", cool}).err, "");
}

TEST_F(CliTextLanguageTest, UsageErrors)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"language"}, "language: FILE is missing"},
        {{"language", "a.txt", "b.txt"}, "language: only one FILE is allowed"},
        {{"language", "a.txt", "--lang", "es"}, "language: --lang is only for"},
        {{"coverage", "a.cool", "--lang="}, "coverage: --lang CODE is required"},
        {{"known", "add", "gato"}, "known add: --lang CODE is required"},
        {{"words", "a.cool", "--lang", "es"}, "words: --lang and --store go with --status or --hide-known"},
    };
    for (const Case& tested : cases) {
        const CliRun run = Run(tested.arguments);
        EXPECT_EQ(run.exitCode, 1) << tested.message;
        EXPECT_TRUE(Contains(run.err, tested.message)) << run.err.substr(0, 200);
    }
    const CliRun missing = Run({"language", Path("missing.txt")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "");
}

} // namespace
