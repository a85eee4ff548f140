// Books given to the real lexivore-cli analyze: EPUB, PDF and text in
// encodings other than UTF-8 are read through the import, what was read is
// said on standard error, and a hostile or broken file fails fast with a
// message and exit status 2, writing nothing.

#include "../support/TempFolder.h"
#include "CliTestText.h"
#include "RawCliProcess.h"
#include "tests/import/ImportFixtures.h"
#include "tests/import/PdfFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The words column of a words listing.
std::set<std::string> Words(const std::string& listing)
{
    // A line without a tab goes in whole, since find then gives npos. The set drops order and
    // repeats, so callers can ask only whether a word is listed.
    std::set<std::string> words;
    for (const std::string& line : Lines(listing))
        words.insert(line.substr(0, line.find('\t')));
    return words;
}

// Any text added here must stay within the letters that both KOI8-R and windows-1251 can hold,
// since the encoding cases write this same string in each of them.
const std::string kRussian = "Мы сидели у окна и смотрели на реку. Вечером пришли друзья, и мы долго говорили о "
                             "книгах, которые читали летом. Потом все пошли гулять по старому городу, где улицы "
                             "узкие, а дома низкие и тёплые. Было тихо и хорошо.\n";
const std::string kGerman = "Die Straße führt über die Brücke zum Fluss. Dort wohnen Bären, Füchse und viele "
                            "Vögel, die früh am Morgen singen. Wir gehen jeden Tag dorthin.\n";

// The fixture gives the program a home folder inside the test's temporary folder, so saved files,
// inputs and home all live in one place that belongs to the test.
class CliBooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with paths
        // in a folder that could not be made.
        ASSERT_TRUE(m_folder.ok());
        fs::create_directories(Path("home"));
        m_setup.home = Path("home");
    }

    std::string Path(const std::string& name) const { return m_folder.File(name); }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }
    // The setup comes by value so that a test can hand in an address limit or an input file. Its
    // home is then overwritten, so a home set by the caller has no effect.
    RawRun Run(const std::vector<std::string>& arguments, RawSetup setup = {}) const
    {
        setup.home = m_setup.home;
        return RunCliRaw(arguments, setup);
    }

    TempFolder m_folder{"lexivore-cli-books"};
    RawSetup m_setup;
};

TEST_F(CliBooksTest, AnEpubIsReadInTheOrderOfItsSpine)
{
    // The files go in as b, then a, while the spine says a, then b. A reader that followed the
    // order of the files would put chapter two first and fail the comparison below.
    const std::string book =
        Write("Le Petit Livre.epub",
              EpubOf({{"b.xhtml", XhtmlOf("Two", "<h1>Chapter two</h1><p>The second chapter comes second, after "
                                                 "the first one.</p><script>var hidden = 1;</script>")},
                      {"a.xhtml", XhtmlOf("One", "<h1>Chapter one</h1><p>The first chapter is read first, "
                                                 "whatever the order of the files.</p>")}},
                     {"a.xhtml", "b.xhtml"}));
    const std::string saved = Path("book.cool");
    const RawRun run = Run({"analyze", book, "-o", saved});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The number of characters is left open. The start, the end and the count of one line together
    // pin down the rest of the message.
    EXPECT_TRUE(run.err.starts_with("Read \"Le Petit Livre.epub\": EPUB, 2 chapters, ")) << run.err;
    EXPECT_TRUE(run.err.ends_with(" characters\n")) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.out.starts_with("Distinct words: ")) << run.out;

    const std::string sentences = Run({"sentences", saved}).out;
    const std::size_t one = sentences.find("Chapter one");
    const std::size_t two = sentences.find("Chapter two");
    // Both positions must be real before they are compared: npos is the largest size_t, so a lost
    // second chapter would otherwise pass as coming after the first.
    ASSERT_NE(one, std::string::npos) << sentences;
    ASSERT_NE(two, std::string::npos) << sentences;
    EXPECT_LT(one, two);
    EXPECT_FALSE(Contains(sentences, "hidden")) << "no scripts";
    EXPECT_FALSE(Contains(sentences, "<")) << "no markup";

    // The same book on standard input.
    RawSetup piped;
    // Standard input has no file name, so the summary has to name it in words. The printed
    // analysis must equal that of the first run, which also shows that -o adds nothing to standard
    // output.
    piped.stdinPath = book;
    const RawRun fromPipe = Run({"analyze", "-"}, piped);
    EXPECT_EQ(fromPipe.exitCode, 0) << fromPipe.err;
    EXPECT_EQ(fromPipe.out, run.out);
    EXPECT_TRUE(fromPipe.err.starts_with("Read \"standard input\": EPUB, 2 chapters, ")) << fromPipe.err;
}

// The bytes are a std::string and not a C string because UTF-16 text holds NUL bytes, at which a C
// string would end. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct EncodingCase {
    const char* name;
    std::string bytes;
    const char* summary; // what standard error says, before the characters
    std::string text;    // UTF-8
};

// CliBooksTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CliEncodingsTest : public CliBooksTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(CliEncodingsTest, TextInAnyEncodingComesOutAsItsWords)
{
    const std::string saved = Path("text.cool");
    const RawRun run = Run({"analyze", Write("text.txt", GetParam().bytes), "-o", saved});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.starts_with(std::string("Read \"text.txt\": text, ") + GetParam().summary + ", ")) << run.err;
    // The words are the text's own, as a separate reader splits them (no
    // byte-order mark glued to the first, no NUL bytes, no made-up letters),
    // compared in lower case.
    const std::string listing = Write("words.tsv", Run({"words", saved}).out);
    // The script prints the symmetric difference of the two word sets, so a lost word and an
    // invented one both show up, and agreement prints an empty list. It stands in single quotes
    // for the shell and must therefore use double quotes inside.
    const std::string compared = RunProgram(
        "python3 -c 'import re,sys\n"
        "want = set(w.lower() for w in re.findall(r\"\\w+\", open(sys.argv[1], encoding=\"utf-8\").read()))\n"
        "got = set(l.split(\"\\t\")[0].lower() for l in open(sys.argv[2], encoding=\"utf-8\"))\n"
        "print(sorted(want ^ got))' '" +
        Write("expected.txt", GetParam().text) + "' '" + listing + "'");
    EXPECT_EQ(compared, "[]\n");
    // The one-character string is built by count, because a "\0" literal turned into a std::string
    // is empty and would be found in any text.
    EXPECT_FALSE(Contains(Run({"sentences", saved}).out, std::string(1, '\0')));
}

// With a byte-order mark the summary names the encoding plainly; without one it says "detected".
// KOI8-R and windows-1251 keep their Russian letters in the same upper byte range, so mistaking
// one for the other still gives Russian letters but the wrong words, which the word comparison
// catches.
INSTANTIATE_TEST_SUITE_P(
    Encodings, CliEncodingsTest,
    ::testing::Values(
        EncodingCase{"Utf16WithMark", Utf16Of(kGerman + kRussian, false, true), "UTF-16LE", kGerman + kRussian},
        EncodingCase{"Utf16BigEndianWithoutMark", Utf16Of(kGerman, true, false), "detected UTF-16BE", kGerman},
        EncodingCase{"Koi8r", Encode(kRussian, "KOI8-R"), "detected KOI8-R", kRussian},
        EncodingCase{"Windows1251", Encode(kRussian, "windows-1251"), "detected windows-1251", kRussian}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliBooksTest, ARealBookFromDebianIsReadWhole)
{
    const std::string book = "/usr/share/doc/live-manual/epub/live-manual.en.epub";
    if (!fs::exists(book))
        GTEST_SKIP() << "Debian's live-manual-epub is not installed (scripts/test installs it)";
    const std::string saved = Path("manual.cool");
    const RawRun run = Run({"analyze", book, "-o", saved});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.starts_with("Read \"live-manual.en.epub\": EPUB, ")) << run.err;
    EXPECT_TRUE(Contains(run.err, " chapters, ")) << run.err;

    // The most frequent words of the book as Python's zipfile and html.parser
    // read it are all in the list.
    const std::vector<std::string> oracle =
        Lines(RunProgram("python3 '" LEXIVORE_SOURCE_DIR "/tests/import/word_oracle.py' epub '" + book + "'"));
    // The loop below reads the first 40 lines by index, so a script that failed or printed too
    // little must stop the test here.
    ASSERT_GE(oracle.size(), 40u);
    std::set<std::string> lowered;
    for (const std::string& word : Words(Run({"words", saved}).out)) {
        std::string lower = word;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which the bytes of accented UTF-8 letters can be. The oracle's words go through the same
        // step, so both sides are folded alike.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        lowered.insert(lower);
    }
    for (std::size_t i = 0; i < 40; ++i) {
        // The word is what follows the first tab. In a line without a tab, npos + 1 wraps to 0 and
        // the whole line is taken.
        std::string word = oracle[i].substr(oracle[i].find('\t') + 1);
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(lowered.count(word)) << word;
    }
}

struct HostileCase {
    const char* name;
    const char* fileName;
    std::string bytes;
    std::string message; // a part of what standard error says
};

class CliHostileBookTest : public CliBooksTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(CliHostileBookTest, FailsFastWithAMessageAndWritesNothing)
{
    const std::string input = Write(GetParam().fileName, GetParam().bytes);
    const std::string saved = Path("out.cool");
    // Memory stays bounded: a gigabyte of address space is plenty.
    RawSetup limited;
    // 1024 << 20 is 1,073,741,824 bytes. The zip bomb's 10 GB could not be unpacked into that, so
    // a reader that tried would fail here instead of filling the machine's memory.
    limited.addressLimit = 1024LL << 20;
    const auto start = std::chrono::steady_clock::now();
    const RawRun run = Run({"analyze", input, "-o", saved}, limited);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("lexivore-cli: ")) << run.err;
    EXPECT_TRUE(Contains(run.err, std::string("\"") + GetParam().fileName + "\"")) << "the file is named: " << run.err;
    EXPECT_TRUE(Contains(run.err, GetParam().message)) << run.err;
    // The output must not exist at all; an empty or partly written analysis would fail this too.
    EXPECT_FALSE(fs::exists(saved));
    EXPECT_LT(seconds, 20.0) << "refused, not worked through";
}

// An XHTML chapter whose one entity would expand to a billion "lol"s.
std::string EntityBomb()
{
    std::string doctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE html [\n <!ENTITY lol0 \"lol\">\n";
    // Each level is ten references to the one below: lol1 stands for 10 "lol"s, lol2 for 100 and
    // lol9 for 10^9, about 3 GB of text from a document of a few hundred bytes.
    for (int level = 1; level <= 9; ++level) {
        doctype += " <!ENTITY lol" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            doctype += "&lol" + std::to_string(level - 1) + ";";
        doctype += "\">\n";
    }
    return doctype + "]>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>&lol9;</p></body></html>\n";
}

// Each message is specific to its cause, so a file refused for the wrong reason fails. The scanned
// PDF has two pages without a line of text. The picture is named .txt but starts with the
// eight-byte PNG signature, so it has to be known by its content and not by its name.
INSTANTIATE_TEST_SUITE_P(
    Files, CliHostileBookTest,
    ::testing::Values(
        // 10 GB of zeros in about 10 KB.
        HostileCase{"ZipBomb", "bomb.epub", ZeroBombZip(223, true, "META-INF/container.xml"), "was not read"},
        HostileCase{"EntityBomb", "laughs.epub", EpubOf({{"a.xhtml", EntityBomb()}}, {"a.xhtml"}),
                    "declares XML entities"},
        HostileCase{"EncryptedPdf", "locked.pdf", PdfOf({{"Hidden words."}}, true), "is protected"},
        HostileCase{"ScannedPdf", "scan.pdf", PdfOf({{}, {}}), "has no text to read"},
        HostileCase{"NotAZip", "book.epub", std::string(500, 'x'), "is damaged"},
        HostileCase{"APicture", "cover.txt", std::string("\x89PNG\r\n\x1A\n", 8) + std::string(200, '\0'),
                    "PNG picture"}),
    [](const auto& info) { return std::string(info.param.name); });

// A page of 1.3 KB that keeps Poppler's reading order busy for eight minutes
// is read in the order its text is drawn once its budget of a second is
// spent, and the pages around it as ever.
TEST_F(CliBooksTest, APageMadeToSlowPopplerIsReadWithinSeconds)
{
    const std::string input =
        Write("column.pdf", PdfOfContents({TextPage({"The first page has a few words."}), WordColumnPage(24000)}));
    const auto start = std::chrono::steady_clock::now();
    const RawRun run = Run({"analyze", input});
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.starts_with("Read \"column.pdf\": PDF, 2 pages, ")) << run.err;
    // The first page has seven words and the column page 24,000, which makes 24,007: no word of
    // the slow page may be lost or read twice.
    EXPECT_TRUE(Contains(run.out, "Total words: 24007\n")) << run.out;
    EXPECT_LT(seconds, 20.0);
}

TEST_F(CliBooksTest, ABookWithTooLittleTextIsTooShort)
{
    // "Hello." is far below the 100 characters the analysis asks for. The book itself is readable,
    // so its summary still comes first and the exit status is 3, not the 2 of a broken file.
    const RawRun run =
        Run({"analyze", Write("tiny.epub", EpubOf({{"a.xhtml", XhtmlOf("A", "<p>Hello.</p>")}}, {"a.xhtml"}))});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.starts_with("Read \"tiny.epub\": EPUB, 1 chapter, ")) << run.err;
    EXPECT_TRUE(Contains(run.err, "Sorry, text sample should contain more than 100 characters.")) << run.err;
}

// Runs lexivore-cli with a terminal as its standard error and output, and
// returns everything the terminal received.
std::string RunOnTerminal(const std::vector<std::string>& arguments, const RawSetup& setup)
{
    int terminal = -1;
    // forkpty returns twice: in the child the standard streams are the new terminal, and in the
    // parent terminal is its controlling end. ExecCli must not return, or the child would run on
    // into the parent's reading loop.
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0)
        ExecCli(arguments, setup);
    std::string text;
    if (child < 0)
        return text;
    char buffer[4096];
    // The loop ends after 30 seconds of silence or when read gives nothing more. On Linux, read
    // fails with EIO once the child has closed its side, so an error is the normal end here. The
    // terminal is closed before the wait, which hangs up on a child that is still running.
    for (;;) {
        pollfd ready{terminal, POLLIN, 0};
        if (::poll(&ready, 1, 30000) <= 0)
            break;
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(terminal);
    ::waitpid(child, nullptr, 0);
    return text;
}

TEST_F(CliBooksTest, TheProgressBarShowsOnATerminalWhileTheBookIsRead)
{
    std::string chapters;
    for (int i = 0; i < 200; ++i)
        chapters += "<p>Sentence number " + std::to_string(i) + " of a long chapter, read with a bar.</p>";
    const std::string book = Write("long.epub", EpubOf({{"a.xhtml", XhtmlOf("A", chapters)}}, {"a.xhtml"}));
    // RunOnTerminal does not go through Run, so the home folder has to be passed along by copying
    // the fixture's setup.
    RawSetup setup = m_setup;
    const std::string screen = RunOnTerminal({"analyze", book}, setup);
    // The terminal turns each "\n" into "\r\n", so the searches here look for pieces of a single
    // line and leave out line ends.
    const std::size_t summary = screen.find("Read \"long.epub\": EPUB, 1 chapter, ");
    ASSERT_NE(summary, std::string::npos) << screen;
    // One bar for the import, which ends before the summary, and one for the
    // analysis after it.
    const std::size_t importBar = screen.find("\r[##########] 100%");
    ASSERT_NE(importBar, std::string::npos) << screen;
    EXPECT_LT(importBar, summary);
    // The search starts at the summary, so the import's bar cannot be counted a second time as the
    // one of the analysis.
    EXPECT_NE(screen.find("\r[##########] 100%", summary), std::string::npos) << screen;
    EXPECT_TRUE(Contains(screen, "Distinct words: ")) << screen;
}

} // namespace
