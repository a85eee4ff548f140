#include "export/HtmlReport.h"

#include "core/GridColumn.h"
#include "core/ProgressSink.h"
#include "core/WordRows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kChromium = "/usr/bin/chromium";

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::size_t CountOf(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The shell quoting of one argument.
std::string Quoted(const std::string& arg)
{
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The template in the source tree: where ctest says it is, else beside this
// test's own source file.
fs::path SourceTemplatePath()
{
    if (const char* source = std::getenv("LEXIVORE_SOURCE_DIR"))
        return fs::path(source) / "browser" / "lv_template.html";
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "browser" / "lv_template.html";
}

// The report as a real browser builds it: the installed template filled with a
// few rows, loaded by headless Chromium, and its document tree read back.
TEST(HtmlReportInBrowser, TableRowsShowAsWritten)
{
    if (::access(kChromium, X_OK) != 0)
        GTEST_SKIP() << kChromium << " is not installed; the test set-up script installs it";
    const fs::path templatePath = SourceTemplatePath();
    ASSERT_TRUE(fs::exists(templatePath)) << templatePath;

    std::string dir = (fs::temp_directory_path() / "lexivore-browser-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const fs::path folder = dir;

    WordRows rows;
    rows.AppendRow({.word = "caf\xE9", .translation = "<b>", .count = 2, .index = 1});
    rows.AppendRow({.word = "dog", .translation = "chien", .count = 5, .index = 2});
    rows.AppendRow({.word = "zebra", .translation = "", .count = 1, .index = 3});
    ExportOptions options;
    options.minCount = -1;
    options.maxCount = -100;
    options.maxEntries = -1000;
    options.includeTranslation = true;

    HtmlReportInputs in;
    in.templatePath = templatePath.string();
    const std::string reportPath = (folder / "lv_report.html").string();
    in.output = reportPath;
    in.documentTitle = "Sample.cool";
    in.mainSiteHost = "www.example.com";
    in.timeStamp = "09:05:03 - March 07, 2024";
    NullProgress progress;
    ASSERT_TRUE(ExportHtml(rows, options, in, progress).ok());

    const fs::path profile = folder / "profile";
    const fs::path dom = folder / "dom.html";
    std::string command = "timeout 60 " + std::string(kChromium) +
                          " --headless --disable-gpu --no-first-run --disable-background-networking"
                          " --disable-component-update --disable-sync --disable-default-apps"
                          " --user-data-dir=" +
                          Quoted(profile.string());
    if (::geteuid() == 0)
        command += " --no-sandbox"; // Chromium refuses to run as root inside its sandbox
    command += " --dump-dom " + Quoted("file://" + reportPath) + " > " + Quoted(dom.string()) + " 2> " +
               Quoted((folder / "chromium.log").string());
    const int status = std::system(command.c_str());
    const std::string tree = ReadBytes(dom);
    const std::string log = ReadBytes(folder / "chromium.log");
    fs::remove_all(folder);
    ASSERT_EQ(status, 0) << command << "\n" << log;
    ASSERT_FALSE(tree.empty()) << log;

    // One header row and three word rows, nothing lost to broken markup.
    EXPECT_EQ(CountOf(tree, "<tr"), 4u) << tree;
    EXPECT_EQ(CountOf(tree, "<td"), 12u);
    // The code-page word arrives as UTF-8 and is read as such.
    EXPECT_NE(tree.find(">caf\xC3\xA9<"), std::string::npos) << tree;
    // The translation "<b>" is text in its cell, not a bold element.
    EXPECT_NE(tree.find(">&lt;b&gt;<"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("<b>"), std::string::npos) << tree;
    EXPECT_NE(tree.find(">&nbsp;<"), std::string::npos);
    EXPECT_NE(tree.find("<title>Lexivore Report &gt; Sample.cool</title>"), std::string::npos);
}

} // namespace
