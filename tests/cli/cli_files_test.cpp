// Files that are not what they seem, given to the real lexivore-cli: devices,
// pipes, links, other people's files, an output that is the input, inputs
// without end, damaged documents and names that are not UTF-8.

#include "RawCliProcess.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The words per sentence are 6, 5, 4, 6, 6 and 1, which gives the 28 in kStatistics. The 20
// distinct words fit "The" and "the" counting as one word while "Paris" and "PARIS" stay two. Any
// edit here must be carried over to kStatistics, which several tests compare character by
// character.
const std::string kText =
    "The cat sat on the mat. The dog saw the cat! Where is the mat? Paris and PARIS are in France. "
    "The end is near, my friend. Done";
const std::string kStatistics = "Distinct words: 20\nTotal words: 28\nSentences: 7\n";
// The template holds no <td> of its own, so when a test finds "<td align=left>" in a report, the
// command must have put table rows in place of the markers.
const std::string kTemplate = "<html><body><table>[table_header][rows]</table></body></html>\n";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CliFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so it needs a writable buffer; the string is
        // therefore a local that is copied to m_dir only after the call has succeeded.
        std::string dir = (fs::temp_directory_path() / "lexivore-cli-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        m_dir = dir;
        fs::create_directories(m_dir / "home");
        // Both Run overloads pass this folder on as the home, which keeps the command away from
        // the real home of whoever runs the tests.
        m_setup.home = (m_dir / "home").string();
        m_text = Write("text.txt", kText);
        m_template = Write("template.html", kTemplate);
        m_analysis = Path("sample.cool");
        // The sample document is made by the command itself, so a broken analyze fails here, in
        // SetUp, and GoogleTest then does not run the test body.
        ASSERT_EQ(Run({"analyze", m_text, "-o", m_analysis}).exitCode, 0);
        // Kept in memory so that later tests can prove the file on disk unchanged, or build a
        // damaged variant from it.
        m_analysisBytes = Read(m_analysis);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = Path(name);
        // The stream is a temporary that ends with this statement, so the bytes are flushed and
        // the file closed before the path is handed to a command.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Reads until end of file. For a named pipe that means waiting for a writer to open it and
    // then until the last writer closes it. A file that cannot be opened gives an empty string.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    RawRun Run(const std::vector<std::string>& arguments) const { return RunCliRaw(arguments, m_setup); }
    // The setup comes by value because its home is overwritten with the fixture's own; the
    // caller's other fields, such as stdinPath or addressLimit, are kept and its object is not
    // touched.
    RawRun Run(const std::vector<std::string>& arguments, RawSetup setup) const
    {
        setup.home = m_setup.home;
        return RunCliRaw(arguments, setup);
    }
    // lstat does not follow links, so a symbolic link put in the place of the device would not
    // pass for it.
    static bool IsCharacterDevice(const std::string& path)
    {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
    RawSetup m_setup;
    std::string m_text;
    std::string m_template;
    std::string m_analysis;
    std::string m_analysisBytes;
};

// ------------------------------------------------------------ outputs

TEST_F(CliFilesTest, ADeviceIsWrittenIntoAndNeverReplaced)
{
    const RawRun toNull = Run({"export-html", m_analysis, "-o", "/dev/null", "--template", m_template});
    EXPECT_EQ(toNull.exitCode, 0) << toNull.err;
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));

    // A device keeps its own name: no /dev/null.cool beside it.
    const RawRun analysed = Run({"analyze", m_text, "-o", "/dev/null"});
    EXPECT_EQ(analysed.exitCode, 0) << analysed.err;
    EXPECT_EQ(analysed.out, kStatistics);
    EXPECT_FALSE(fs::exists("/dev/null.cool"));
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));

    // Linux lets /dev/full be opened but answers writes with ENOSPC, which gives a failure during
    // writing without having to fill a disk.
    const RawRun full = Run({"export-fly", m_analysis, "-o", "/dev/full"});
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_EQ(full.err, "lexivore-cli: /dev/full: cannot write file (" + std::string(std::strerror(ENOSPC)) + ")\n");
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));
}

TEST_F(CliFilesTest, ANamedPipeReceivesTheReport)
{
    const std::string pipe = Path("report.pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for writing normally blocks until somebody has it open for reading, so the
    // reader needs a thread of its own, started before the command runs.
    std::thread reader([&] { received = Read(pipe); });
    const RawRun run = Run({"export-html", m_analysis, "-o", pipe, "--template", m_template});
    // The join must come before received is looked at: it waits for the end of the data and rules
    // out a race on the string.
    reader.join();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(received, "<td align=left>")) << received;
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    // Had the command renamed a finished file over the path, a regular file would stand here
    // instead of the pipe.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(CliFilesTest, ASymbolicLinkStaysAndItsTargetIsReplaced)
{
    fs::create_directories(m_dir / "elsewhere");
    Write("elsewhere/real.fly", "old");
    // A relative target is resolved from the folder that holds the link, here m_dir, and not from
    // the current directory of the command.
    fs::create_symlink("elsewhere/real.fly", m_dir / "link.fly");
    // A link to a file still to be made makes it where the link points.
    fs::create_symlink("elsewhere/new.html", m_dir / "dangling.html");

    ASSERT_EQ(Run({"export-fly", m_analysis, "-o", Path("link.fly")}).exitCode, 0);
    ASSERT_EQ(Run({"export-html", m_analysis, "-o", Path("dangling.html"), "--template", m_template}).exitCode, 0);

    EXPECT_TRUE(fs::is_symlink(m_dir / "link.fly"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.html"));
    EXPECT_NE(Read(Path("elsewhere/real.fly")), "old");
    EXPECT_TRUE(Contains(Read(Path("elsewhere/new.html")), "<td align=left>"));
    std::vector<std::string> inside;
    for (const auto& entry : fs::directory_iterator(m_dir / "elsewhere"))
        inside.push_back(entry.path().filename().string());
    std::sort(inside.begin(), inside.end());
    // The exact list also shows that no temporary file was left beside the targets. It is sorted
    // first because directory_iterator gives no fixed order.
    EXPECT_EQ(inside, (std::vector<std::string>{"new.html", "real.fly"}));
}

TEST_F(CliFilesTest, AFileWithSeveralHardLinksIsRefusedAndKept)
{
    const std::string report = Write("report.html", "old report");
    // The file now has a link count of 2, the number quoted in the message. Renaming a new file
    // over one name would leave the other with the old content, and writing in place would change
    // both, so both names are read afterwards.
    fs::create_hard_link(report, m_dir / "second name.html");
    const RawRun run = Run({"export-html", m_analysis, "-o", report, "--template", m_template});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Contains(run.err, "2 names (hard links)")) << run.err;
    EXPECT_EQ(Read(report), "old report");
    EXPECT_EQ(Read(Path("second name.html")), "old report");
}

TEST_F(CliFilesTest, AFolderOrASocketIsNoOutput)
{
    fs::create_directories(m_dir / "folder.html");
    const std::string socketPath = Path("socket.html");
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, because the terminating zero must fit into sun_path as well; a long temporary
    // folder fails here instead of overrunning the array in strcpy.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    // bind alone creates the socket entry in the file system, so no listen is needed. The entry
    // outlives the close below, which is why it can still be checked at the end.
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const std::string& output : {Path("folder.html"), socketPath}) {
        SCOPED_TRACE(output);
        const RawRun run = Run({"export-html", m_analysis, "-o", output, "--template", m_template});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "lexivore-cli: " + output + ": is a folder or a device, not a file\n");
    }
    ::close(server);
    EXPECT_TRUE(fs::is_directory(m_dir / "folder.html"));
    EXPECT_TRUE(fs::is_socket(socketPath));
}

TEST_F(CliFilesTest, AReplacedFileKeepsItsOwnerModeAndAttributes)
{
    const std::string quiz = Write("quiz.fly", "old");
    ASSERT_EQ(::chmod(quiz.c_str(), 0640), 0);
    // Giving a file to another user takes root, and user attributes depend on the file system.
    // Each is tried where possible, and its check runs only if it could be set up.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(quiz.c_str(), 4242, 4343), 0);
    }
    const bool attributes = ::setxattr(quiz.c_str(), "user.lexivore.note", "kept", 4, 0) == 0;

    const RawRun run = Run({"export-fly", m_analysis, "-o", quiz});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct stat st {};
    ASSERT_EQ(::stat(quiz.c_str(), &st), 0);
    EXPECT_NE(Read(quiz), "old");
    // The mask drops the file type bits and keeps the permissions together with the setuid, setgid
    // and sticky bits, so an extra bit would be noticed too.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4242u);
        EXPECT_EQ(st.st_gid, 4343u);
    }
    if (attributes) {
        char value[16] = {};
        // The attribute was stored as 4 bytes without a terminating zero. The zeroed 16-byte
        // buffer supplies one, so the value can then be compared as a string.
        EXPECT_EQ(::getxattr(quiz.c_str(), "user.lexivore.note", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
    // The skip stands last so that the checks that were possible have already run; it only reports
    // which part could not be tested here.
    if (!root || !attributes) {
        GTEST_SKIP() << (root ? "" : "the owner can only be set as root; ")
                     << (attributes ? "" : "this file system keeps no user attributes");
    }
}

TEST_F(CliFilesTest, AFailedWriteSaysWhy)
{
    fs::create_directories(m_dir / "readonly");
    RawSetup setup;
    if (::geteuid() == 0) {
        // Root may write anywhere; the folder is only closed to another user.
        setup.user = 65534;
        ::chmod(m_dir.c_str(), 0755);
        ::chmod(m_setup.home.c_str(), 0777);
        ::chmod(m_analysis.c_str(), 0644);
        ::chmod(m_template.c_str(), 0644);
    }
    // Without the write bit no entry can be created in the folder, which gives EACCES. TearDown
    // can still remove it, since deleting an empty folder needs write permission on its parent
    // only.
    ASSERT_EQ(::chmod((m_dir / "readonly").c_str(), 0555), 0);
    const std::string page = Path("readonly/page.html");
    const std::string report = Path("readonly/report.html");
    const std::string reason = "cannot create file (" + std::string(std::strerror(EACCES)) + ")\n";
    EXPECT_EQ(Run({"context", m_analysis, "cat", "-o", page}, setup).err, "lexivore-cli: " + page + ": " + reason);
    EXPECT_EQ(Run({"export-html", m_analysis, "-o", report, "--template", m_template}, setup).err,
              "lexivore-cli: " + report + ": " + reason);
}

TEST_F(CliFilesTest, ADashMeansStandardOutputWhereTheFormatAllowsIt)
{
    const RawRun html = Run({"export-html", m_analysis, "-o", "-", "--template", m_template});
    EXPECT_EQ(html.exitCode, 0) << html.err;
    EXPECT_TRUE(Contains(html.out, "<td align=left>"));
    const RawRun quiz = Run({"export-fly", m_analysis, "-o", "-"});
    EXPECT_EQ(quiz.exitCode, 0) << quiz.err;
    const std::string written = Path("written.fly");
    ASSERT_EQ(Run({"export-fly", m_analysis, "-o", written}).exitCode, 0);
    // The same list but for its time stamps.
    EXPECT_EQ(quiz.out.size(), Read(written).size());
    const RawRun page = Run({"context", m_analysis, "cat", "-o", "-"});
    EXPECT_TRUE(Contains(page.out, "cat"));
    EXPECT_FALSE(fs::exists("-"));

    const RawRun analyse = Run({"analyze", m_text, "-o", "-"});
    EXPECT_EQ(analyse.exitCode, 1);
    EXPECT_TRUE(Contains(analyse.err, "-o - is not possible")) << analyse.err;
    // analyze adds .cool to an output name, so a dash taken for a file name would show up as
    // "-.cool" rather than "-".
    EXPECT_FALSE(fs::exists("-.cool"));
}

TEST_F(CliFilesTest, EveryFileMayComeFromStandardInput)
{
    RawSetup fromAnalysis;
    fromAnalysis.stdinPath = m_analysis;
    const RawRun stats = Run({"stats", "-"}, fromAnalysis);
    EXPECT_EQ(stats.exitCode, 0) << stats.err;
    EXPECT_EQ(stats.out, kStatistics);
    // Reading through standard input must give the same output as opening the file by name, so the
    // run with the path serves as the expected value.
    EXPECT_EQ(Run({"words", "-"}, fromAnalysis).out, Run({"words", m_analysis}).out);
    EXPECT_EQ(Run({"sentences", "-"}, fromAnalysis).out, Run({"sentences", m_analysis}).out);
}

// ------------------------------------------------- the output is an input

struct SameFileCase {
    const char* name;
    // Placeholders are needed because the cases are built before any fixture exists, when the
    // temporary folder has no name yet.
    std::vector<std::string> arguments; // "{A}" the analysis, "{T}" the template, "{L}" a link to the analysis
};

// CliFilesTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CliSameFileTest : public CliFilesTest, public ::testing::WithParamInterface<SameFileCase> {};

TEST_P(CliSameFileTest, IsRefusedBeforeAnythingIsWritten)
{
    fs::create_symlink(m_analysis, m_dir / "link.cool");
    std::vector<std::string> arguments;
    // A placeholder is replaced only when it is the whole argument. For example {"analyze", "{L}",
    // "-o", "{A}"} becomes analyze, the path of link.cool, -o and the path of sample.cool. The
    // loop works on copies since the parameter is const.
    for (std::string argument : GetParam().arguments) {
        if (argument == "{A}")
            argument = m_analysis;
        else if (argument == "{T}")
            argument = m_template;
        else if (argument == "{L}")
            argument = Path("link.cool");
        arguments.push_back(argument);
    }
    const RawRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Contains(run.err, "is the input file")) << run.err;
    EXPECT_EQ(run.out, "");
    // A refusal that came after the output had been opened for writing could already have emptied
    // the input, so the bytes are compared as well as the exit code.
    EXPECT_EQ(Read(m_analysis), m_analysisBytes);
    EXPECT_EQ(Read(m_template), kTemplate);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliSameFileTest,
    ::testing::Values(SameFileCase{"AnalyzeOntoItsInput", {"analyze", "{A}", "-o", "{A}"}},
                      SameFileCase{"AnalyzeOntoItsInputByALink", {"analyze", "{L}", "-o", "{A}"}},
                      SameFileCase{"ReportOntoTheAnalysis", {"export-html", "{A}", "-o", "{A}", "--template", "{T}"}},
                      SameFileCase{"ReportOntoTheTemplate", {"export-html", "{A}", "-o", "{T}", "--template", "{T}"}},
                      SameFileCase{"ReportOntoALinkToTheAnalysis",
                                   {"export-html", "{A}", "-o", "{L}", "--template", "{T}"}},
                      SameFileCase{"QuizOntoTheAnalysis", {"export-fly", "{A}", "-o", "{A}"}},
                      SameFileCase{"QuizOntoALinkToTheAnalysis", {"export-fly", "{L}", "-o", "{A}"}},
                      SameFileCase{"PageOntoTheAnalysis", {"context", "{A}", "cat", "-o", "{A}"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliFilesTest, AnalyzeRefusesADocumentGivenAsItsText)
{
    const std::string quiz = Path("quiz.fly");
    ASSERT_EQ(Run({"export-fly", m_analysis, "-o", quiz}).exitCode, 0);
    const RawRun analysis = Run({"analyze", m_analysis, "-o", Path("again.cool")});
    EXPECT_EQ(analysis.exitCode, 2);
    EXPECT_TRUE(Contains(analysis.err, "this is a Lexivore document")) << analysis.err;
    const RawRun fly = Run({"analyze", quiz});
    EXPECT_EQ(fly.exitCode, 2);
    EXPECT_TRUE(Contains(fly.err, "Recallio quiz list")) << fly.err;
    EXPECT_FALSE(fs::exists(Path("again.cool")));

    // An analysis of a text without words begins differently, and is caught too.
    WordDataList empty;
    // The text is 120 full stops, so it has characters but no words. The document is built and
    // saved through the library classes, not by the command.
    empty.Sample().m_text = std::string(120, '.');
    empty.Sample().SplitIntoSentences();
    ASSERT_TRUE(AnalysisFile::Save(Path("nowords.cool"), empty).ok());
    EXPECT_TRUE(Contains(Run({"analyze", Path("nowords.cool")}).err, "this is a Lexivore document"));
}

// ---------------------------------------------------- inputs without end

TEST_F(CliFilesTest, AHugeSparseFileIsRefusedBeforeItIsRead)
{
    for (const char* name : {"huge.txt", "huge.cool"}) {
        const std::string path = Path(name);
        {
            std::ofstream(path, std::ios::binary) << "x";
        }
        std::error_code error;
        // Growing the file leaves a hole, so it claims 50 * 2^30 = 53,687,091,200 bytes while
        // using hardly any disk space. The wide type matters: the shift would overflow a 32-bit
        // int.
        fs::resize_file(path, std::uintmax_t{50} << 30, error);
        if (error)
            GTEST_SKIP() << "this file system cannot hold a 50 GB sparse file: " << error.message();
        // The text file goes to analyze and the document to stats, so the limit is tested both for
        // plain text and for saved analyses.
        const RawRun run = Run({std::string(name) == "huge.txt" ? "analyze" : "stats", path});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(Contains(run.err, ": the file is larger than")) << run.err;
        fs::remove(path);
    }
}

TEST_F(CliFilesTest, AnEndlessDeviceOrPipeIsCutOffAtTheLimit)
{
    // The limit follows the memory the process may have; under 1.5 GiB of
    // address space it is a few hundred megabytes.
    RawSetup limited;
    // 1024 * 2^20 is 1,073,741,824 bytes, or 1 GiB. The small address space keeps the limit low,
    // so the endless input is cut off after a moderate amount of reading.
    limited.addressLimit = 1024LL << 20;
    // /dev/zero has no size that could be checked beforehand and never reports an end, so the
    // excess can only be noticed while reading.
    const RawRun device = Run({"analyze", "/dev/zero"}, limited);
    EXPECT_EQ(device.exitCode, 2);
    EXPECT_TRUE(Contains(device.err, "lexivore-cli: /dev/zero: the file is larger than")) << device.err;

    // The address limit set above stays in force for this second run; only the source changes, and
    // the message must then say "standard input" in place of a path.
    limited.stdinPath = "/dev/zero";
    const RawRun piped = Run({"stats", "-"}, limited);
    EXPECT_EQ(piped.exitCode, 2);
    EXPECT_TRUE(Contains(piped.err, "lexivore-cli: standard input: the file is larger than")) << piped.err;
}

// ------------------------------------------------------------ documents

struct TrailingCase {
    const char* name;
    int extraBytes; // -1: a second copy of the document
};

class CliTrailingBytesTest : public CliFilesTest, public ::testing::WithParamInterface<TrailingCase> {};

TEST_P(CliTrailingBytesTest, MakeTheDocumentDamaged)
{
    std::string bytes = m_analysisBytes;
    // With -1 the file is two complete documents in a row, so the surplus is itself well formed.
    // The other cases append 1, 7 or 5000 bytes of value 7.
    if (GetParam().extraBytes < 0)
        bytes += m_analysisBytes;
    else
        bytes += std::string(static_cast<std::size_t>(GetParam().extraBytes), '\x07');
    const std::string path = Write("damaged.cool", bytes);
    for (const char* command : {"stats", "words", "sentences"}) {
        SCOPED_TRACE(command);
        const RawRun run = Run({command, path});
        EXPECT_EQ(run.exitCode, 2);
        // Nothing may be printed before the damage is found, or a script could take partial
        // results for a full answer.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "lexivore-cli: " + path + ": unexpected file format (trailing bytes)\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CliTrailingBytesTest,
                         ::testing::Values(TrailingCase{"OneByte", 1}, TrailingCase{"AFewBytes", 7},
                                           TrailingCase{"ALotOfJunk", 5000}, TrailingCase{"TwoDocuments", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliFilesTest, AZeroByteDocumentIsStillAnEmptyAnalysis)
{
    // No bytes at all counts as an analysis with nothing in it, unlike surplus bytes after a
    // document, which are an error.
    const RawRun run = Run({"stats", Write("empty.cool", "")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Distinct words: 0\nTotal words: 0\nSentences: 0\n");
}

// ---------------------------------------------------------------- names

TEST_F(CliFilesTest, ANameThatIsNotUtf8OpensAndSavesAsItself)
{
    // The byte E9 followed by "i" is not valid UTF-8. The escape ends there because "i" is no hex
    // digit; a letter from a to f after it would be read as part of the number.
    const std::string input = Write("lat\xE9in.txt", kText);
    const std::string output = Path("out\xE9");
    const RawRun analysed = Run({"analyze", input, "-o", output});
    ASSERT_EQ(analysed.exitCode, 0) << analysed.err;
    struct stat st {};
    EXPECT_EQ(::lstat((output + ".cool").c_str(), &st), 0) << "saved under another name";
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. A file of this name would show that
    // the path had passed through a lossy text conversion.
    EXPECT_NE(::lstat(Path("out\xEF\xBF\xBD.cool").c_str(), &st), 0);
    const RawRun stats = Run({"stats", output + ".cool"});
    EXPECT_EQ(stats.exitCode, 0) << stats.err;
    EXPECT_EQ(stats.out, kStatistics);
}

} // namespace
