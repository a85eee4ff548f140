// The Debian Live manual, as Debian ships it in several languages, read by
// the import and by independent readers: Python's zipfile and html.parser
// for the EPUBs, Poppler's pdftotext for the PDFs. Both texts go through the
// same word counter (word_oracle.py), so any difference is the extraction's.
#include "import/BookImport.h"

#include "core/ProgressSink.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kEpubFolder = "/usr/share/doc/live-manual/epub";
const fs::path kPdfFolder = "/usr/share/doc/live-manual/pdf";
const fs::path kOracle = fs::path(LEXIVORE_SOURCE_DIR) / "tests/import/word_oracle.py";

bool HaveProgram(const char* name)
{
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ShellQuote(const fs::path& path)
{
    std::string quoted = "'";
    for (char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "lexivore-books-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempFolder()
    {
        std::error_code error;
        if (!m_path.empty())
            fs::remove_all(m_path, error);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using WordCounts = std::map<std::string, long>;

// The oracle's word counts for mode ("epub" or "text") and a file.
WordCounts Oracle(const std::string& mode, const fs::path& file)
{
    WordCounts counts;
    const std::string command = "python3 " + ShellQuote(kOracle) + " " + mode + " " + ShellQuote(file);
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return counts;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string s(line);
        if (!s.empty() && s.back() == '\n')
            s.pop_back();
        const std::size_t tab = s.find('\t');
        if (tab != std::string::npos)
            counts[s.substr(tab + 1)] = std::stol(s.substr(0, tab));
    }
    ::pclose(pipe);
    return counts;
}

long Total(const WordCounts& counts)
{
    long total = 0;
    for (const auto& [word, n] : counts)
        total += n;
    return total;
}

// Compares two word counts: the totals and the words themselves (the sum of
// the differences word by word) must agree to within tolerance of the
// oracle's total. The failure shows the words that differ most.
void ExpectSameWords(const WordCounts& ours, const WordCounts& oracle, double tolerance)
{
    const long expected = Total(oracle);
    ASSERT_GT(expected, 0) << "the oracle found no words";
    long differences = 0;
    std::multimap<long, std::string> worst;
    WordCounts all = ours;
    for (const auto& [word, n] : oracle)
        all.emplace(word, 0);
    for (const auto& [word, unused] : all) {
        const auto a = ours.find(word);
        const auto b = oracle.find(word);
        const long diff = (a == ours.end() ? 0 : a->second) - (b == oracle.end() ? 0 : b->second);
        if (diff != 0) {
            differences += std::labs(diff);
            worst.emplace(-std::labs(diff), word + " " + std::to_string(diff));
        }
    }
    std::ostringstream shown;
    int n = 0;
    for (const auto& [unused, text] : worst) {
        if (++n > 12)
            break;
        shown << "  " << text << "\n";
    }
    const long allowed = static_cast<long>(tolerance * static_cast<double>(expected)) + 5;
    EXPECT_LE(std::labs(Total(ours) - expected), allowed) << "ours " << Total(ours) << ", oracle " << expected;
    EXPECT_LE(differences, allowed) << differences << " words differ of " << expected << ":\n" << shown.str();
}

// The words an EPUB's text holds agree with Python's reading of the book to
// within half a percent (the oracle splits words at every tag, so
// <em>in</em>line markup splits a Japanese phrase where a reader sees none).
class LiveManualEpub : public testing::TestWithParam<std::string> {};

TEST_P(LiveManualEpub, HasTheWordsPythonReads)
{
    const fs::path book = kEpubFolder / ("live-manual." + GetParam() + ".epub");
    if (!fs::exists(book))
        GTEST_SKIP() << book << " is missing: install live-manual-epub";
    if (!HaveProgram("python3"))
        GTEST_SKIP() << "python3 is missing";
    NullProgress progress;
    const ImportResult result = ImportFile(book.string(), progress);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.format, BookFormat::Epub);
    EXPECT_GT(result.imported.units, 40u);
    EXPECT_EQ(result.imported.replaced, 0u);

    TempFolder temp;
    const fs::path ours = temp.Path() / "ours.txt";
    WriteFile(ours, result.imported.text);
    ExpectSameWords(Oracle("text", ours), Oracle("epub", book), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Languages, LiveManualEpub,
                         testing::Values("en", "de", "es", "fr", "it", "ja", "ca", "pl", "pt_BR", "ro"));

// Debian ships most of the PDFs compressed.
std::string ReadMaybeGzipped(const fs::path& path)
{
    std::string bytes;
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    char buffer[65536];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    gzclose(file);
    return bytes;
}

// The words of a PDF agree with pdftotext's exactly: both are Poppler's
// text layer in reading order.
class LiveManualPdf : public testing::TestWithParam<std::string> {};

TEST_P(LiveManualPdf, HasTheWordsPdftotextReads)
{
    const fs::path book = kPdfFolder / GetParam();
    if (!fs::exists(book))
        GTEST_SKIP() << book << " is missing: install live-manual-pdf";
    if (!HaveProgram("python3") || !HaveProgram("pdftotext"))
        GTEST_SKIP() << "python3 or pdftotext (poppler-utils) is missing";
    const std::string pdf = ReadMaybeGzipped(book);
    ASSERT_FALSE(pdf.empty());
    NullProgress progress;
    const ImportResult result = ImportBytes(pdf, book.filename().string(), progress);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.imported.format, BookFormat::Pdf);

    TempFolder temp;
    const fs::path file = temp.Path() / "book.pdf";
    WriteFile(file, pdf);
    const fs::path ours = temp.Path() / "ours.txt";
    WriteFile(ours, result.imported.text);
    const fs::path theirs = temp.Path() / "pdftotext.txt";
    ASSERT_EQ(std::system(("pdftotext -q -enc UTF-8 " + ShellQuote(file) + " " + ShellQuote(theirs)).c_str()), 0);
    ExpectSameWords(Oracle("text", ours), Oracle("text", theirs), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Languages, LiveManualPdf,
                         testing::Values("live-manual.portrait.en.a4.pdf.gz", "live-manual.portrait.de.a4.pdf.gz",
                                         "live-manual.portrait.es.a4.pdf.gz", "live-manual.portrait.fr.a4.pdf.gz",
                                         "live-manual.portrait.it.a4.pdf.gz", "live-manual.landscape.pl.letter.pdf.gz",
                                         "live-manual.landscape.en.a4.pdf"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(12);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
