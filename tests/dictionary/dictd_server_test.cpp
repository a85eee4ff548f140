// Lexivore's reading of Debian's FreeDict dictionaries against dictd's own
// answers over the DICT protocol (RFC 2229), for headwords taken from every
// part of each index, those with letters beyond ASCII, the same in capitals,
// and words the dictionary does not have.
#include "dictionary/Dictionary.h"
#include "tests/dictionary/DictServer.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include <fstream>
#include <iterator>

namespace {

struct Installed {
    const char* name;
    const char* file; // under /usr/share/dictd
};

const Installed kInstalled[] = {
    {"spa-eng", "freedict-spa-eng"}, {"deu-eng", "freedict-deu-eng"}, {"eng-spa", "freedict-eng-spa"}};

std::string Path(const Installed& dictionary, const char* suffix)
{
    return std::string("/usr/share/dictd/") + dictionary.file + suffix;
}

std::vector<std::string> IndexHeadwords(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> headwords;
    for (std::string line; std::getline(in, line);)
        headwords.push_back(line.substr(0, line.find('\t')));
    return headwords;
}

// What the protocol can carry of a headword in quotes, and a headword at all.
bool Askable(const std::string& headword)
{
    return !headword.empty() && headword.front() != ' ' && headword.find_first_of("\"\\") == std::string::npos &&
           !headword.starts_with("00");
}

std::string Upper(const std::string& word)
{
    std::string upper;
    icu::UnicodeString::fromUTF8(word).toUpper().toUTF8String(upper);
    return upper;
}

// dictd ends each line with CRLF and the text with its own line break; the
// comparison is of the lines, without the blank ones at the end.
std::string Lines(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

class DictdServerTest : public testing::TestWithParam<Installed> {};

TEST_P(DictdServerTest, GivesTheServersDefinitions)
{
    const Installed& installed = GetParam();
    if (!DictServer::Installed() || !std::filesystem::exists(Path(installed, ".index")))
        GTEST_SKIP() << "needs Debian's dictd and dict-freedict-" << installed.name;
    DictServer server({{installed.name, Path(installed, ".index"), Path(installed, ".dict.dz")}});
    ASSERT_TRUE(server.Ready()) << server.Log();

    DictionaryDamage damage = DictionaryDamage::None;
    int error = 0;
    auto dictionary = Dictionary::Open(Path(installed, ".index"), Path(installed, ".dict.dz"), damage, error);
    ASSERT_TRUE(dictionary) << static_cast<int>(damage) << " " << error;
    ASSERT_TRUE(dictionary->Index().InByteOrder());

    const std::vector<std::string> headwords = IndexHeadwords(Path(installed, ".index"));
    std::vector<std::string> words;
    // 250 spread through the index, 100 of those beyond ASCII, and of both
    // some in capitals, which both readers fold.
    const std::size_t step = std::max<std::size_t>(1, headwords.size() / 250);
    for (std::size_t i = 0; i < headwords.size(); i += step)
        if (Askable(headwords[i]))
            words.push_back(headwords[i]);
    std::vector<std::string> nonAscii;
    for (const std::string& headword : headwords)
        if (Askable(headword) && std::any_of(headword.begin(), headword.end(), [](char c) { return c & 0x80; }))
            nonAscii.push_back(headword);
    const std::size_t nonAsciiStep = std::max<std::size_t>(1, nonAscii.size() / 100);
    for (std::size_t i = 0; i < nonAscii.size(); i += nonAsciiStep)
        words.push_back(nonAscii[i]);
    // The English side writes its headwords in ASCII alone.
    if (std::string_view(installed.name) != "eng-spa")
        ASSERT_GE(nonAscii.size(), 20u);
    const std::size_t asked = words.size();
    for (std::size_t i = 0; i < asked; i += 7)
        words.push_back(Upper(words[i]));
    // Words no dictionary has, beside real ones: past the last headword,
    // before the first, and between neighbours.
    for (const char* missing : {"zzzzzzqx", "aaaaaaqx", "hausqx", "qx", "a b c d e f", "\xc3\xa4\xc3\xa4\xc3\xa4qx"})
        words.push_back(missing);

    const auto answers = server.Define(installed.name, words);
    ASSERT_TRUE(answers) << server.Log();
    ASSERT_EQ(answers->size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i]);
        std::vector<Dictionary::Definition> definitions;
        ASSERT_EQ(dictionary->Define(words[i], definitions), DictionaryDamage::None);
        std::vector<std::string> ours;
        for (const Dictionary::Definition& definition : definitions)
            ours.push_back(Lines(definition.text));
        std::vector<std::string> theirs;
        for (const std::string& text : (*answers)[i])
            theirs.push_back(Lines(text));
        EXPECT_EQ(ours, theirs);
        // Every headword taken from the index is there, the made-up ones
        // not; capitals may fold to no headword ("ß" to "SS").
        if (i < asked)
            EXPECT_FALSE(ours.empty());
        else if (i >= words.size() - 6)
            EXPECT_TRUE(ours.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(FreeDict, DictdServerTest, testing::ValuesIn(kInstalled),
                         [](const testing::TestParamInfo<Installed>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
