#include "language/TextLanguage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kFortunes = "/usr/share/games/fortunes";

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string SourceName(LanguageSource source)
{
    switch (source) {
    case LanguageSource::Declared: return "declared";
    case LanguageSource::Detected: return "detected";
    case LanguageSource::Unsure: return "unsure";
    case LanguageSource::Chosen: return "chosen";
    }
    return "?";
}

// The fortune files of one package: every file of its folder but the indices (.dat) and the UTF-8 links (.u8).
std::vector<fs::path> FortuneFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && extension != ".dat" && extension != ".u8")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct FortuneCase {
    const char* package;  // the Debian package, for the message when it is missing
    const char* folder;   // under /usr/share/games/fortunes
    const char* language; // what every file is in
    // The files the detector does not name, each with why; they must come out unsure, never as another language.
    std::set<std::string> unsure;
};

class FortuneLanguageTest : public ::testing::TestWithParam<FortuneCase> {};

// Every text of the fortunes-* packages, none of which declares its language: each must be detected as the
// package's language, or, for the listed misses, be unsure (the setting stands). No file may come out as another
// language.
//
// The misses:
//  es/varios.fortunes-pre  1.2 KB of slogans and brand names ("Timofónica", "CocaCola"): Catalan and Spanish score
//                          within 1 % of each other
//  de/asciiart             drawings made of punctuation, with a few German captions
//  it/banner               the package's banner, an ASCII drawing around two English lines
//  pl/cows, pl/newyear     a few hundred bytes of drawing and a line or two
//  es/off/*                rot13-encoded, as fortune keeps its offensive files: they are no language (one file,
//                          machosno.fortunes, decodes as Spanish by chance of its n-grams and is left out)
TEST_P(FortuneLanguageTest, DetectsEachFilesLanguage)
{
    const FortuneCase& tested = GetParam();
    const std::vector<fs::path> files = FortuneFiles(kFortunes / tested.folder);
    if (files.empty())
        GTEST_SKIP() << tested.package << " is not installed";
    std::size_t detected = 0;
    for (const fs::path& path : files) {
        const std::string name = fs::relative(path, kFortunes).string();
        const TextLanguage found = FindTextLanguage(ReadFile(path), "", "xx");
        if (tested.unsure.count(name) != 0) {
            EXPECT_EQ(found.source, LanguageSource::Unsure) << name << " came out as " << found.code;
            EXPECT_EQ(found.code, "xx") << name;
            continue;
        }
        EXPECT_EQ(found.code, tested.language) << name << " (" << SourceName(found.source) << ")";
        EXPECT_EQ(found.source, LanguageSource::Detected) << name;
        detected += found.code == tested.language;
    }
    EXPECT_GT(detected, 0u);
}

INSTANTIATE_TEST_SUITE_P(Packages, FortuneLanguageTest,
                         ::testing::Values(FortuneCase{"fortunes-es", "es", "es", {"es/varios.fortunes-pre"}},
                                           FortuneCase{"fortunes-de", "de", "de", {"de/asciiart"}},
                                           FortuneCase{"fortunes-it", "it", "it", {"it/banner"}},
                                           FortuneCase{"fortunes-ru", "ru", "ru", {}},
                                           FortuneCase{"fortunes-pl", "pl", "pl", {"pl/cows", "pl/newyear"}},
                                           FortuneCase{"fortunes-bg", "bg", "bg", {}}),
                         [](const ::testing::TestParamInfo<FortuneCase>& info) {
                             return std::string(info.param.folder);
                         });

TEST(FortuneLanguage, ChineseFilesAreChinese)
{
    for (const char* name : {"chinese", "tang300", "song100"}) {
        const fs::path path = kFortunes / name;
        if (!fs::exists(path))
            GTEST_SKIP() << "fortunes-zh is not installed";
        const TextLanguage found = FindTextLanguage(ReadFile(path), "", "en");
        EXPECT_EQ(found.code, "zh") << name;
        EXPECT_EQ(found.source, LanguageSource::Detected) << name;
    }
}

TEST(FortuneLanguage, Rot13TextIsNoLanguage)
{
    for (const char* name : {"camioneros.fortunes", "misogino.fortunes", "proverbios.fortunes", "varios.fortunes"}) {
        const fs::path path = kFortunes / "es/off" / name;
        if (!fs::exists(path))
            GTEST_SKIP() << "fortunes-es is not installed";
        const TextLanguage found = FindTextLanguage(ReadFile(path), "", "it");
        EXPECT_EQ(found.source, LanguageSource::Unsure) << name << " came out as " << found.code;
        EXPECT_EQ(found.code, "it") << name;
    }
}

std::string LargestFortune(const char* folder)
{
    std::string largest;
    for (const fs::path& path : FortuneFiles(kFortunes / folder)) {
        std::string text = ReadFile(path);
        if (text.size() > largest.size())
            largest = std::move(text);
    }
    return largest;
}

struct DeclaredCase {
    const char* declared;
    const char* code;
    LanguageSource source;
};

class DeclaredLanguageTest : public ::testing::TestWithParam<DeclaredCase> {};

// What the file says wins over what its letters say, when it names a language of the program written in the text's
// script (Bulgarian for a Russian text is the file's word against the detector's); a declaration of a language of
// another script, of a language the program does not know, or of none, leaves the text to the detector.
TEST_P(DeclaredLanguageTest, WinsWhenItNamesAProgramLanguage)
{
    const std::string russian = LargestFortune("ru");
    if (russian.empty())
        GTEST_SKIP() << "fortunes-ru is not installed";
    const TextLanguage found = FindTextLanguage(russian, GetParam().declared, "en");
    EXPECT_EQ(found.code, GetParam().code);
    EXPECT_EQ(found.source, GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Declarations, DeclaredLanguageTest,
                         ::testing::Values(DeclaredCase{"es-ES", "ru", LanguageSource::Detected},
                                           DeclaredCase{"uk-UA", "uk", LanguageSource::Declared},
                                           DeclaredCase{"RUS", "ru", LanguageSource::Declared},
                                           DeclaredCase{"bg", "bg", LanguageSource::Declared},
                                           DeclaredCase{"en-US", "ru", LanguageSource::Detected},
                                           DeclaredCase{"zh", "ru", LanguageSource::Detected},
                                           DeclaredCase{"eo", "ru", LanguageSource::Detected},
                                           DeclaredCase{"x-none", "ru", LanguageSource::Detected},
                                           DeclaredCase{"", "ru", LanguageSource::Detected}),
                         [](const ::testing::TestParamInfo<DeclaredCase>& info) {
                             return "declared_" + std::to_string(info.index);
                         });

struct UnsureCase {
    const char* name;
    std::string text;
};

// Texts that say too little, or two things at once: the setting stands, marked unsure.
TEST(UnsureLanguage, ShortMixedAndEmptyTextsKeepTheSetting)
{
    const std::string spanish = LargestFortune("es");
    const std::string german = LargestFortune("de");
    const std::string russian = LargestFortune("ru");
    if (spanish.size() < 20000 || german.size() < 20000 || russian.size() < 20000)
        GTEST_SKIP() << "fortunes-es, fortunes-de and fortunes-ru are needed";
    std::string alternating;
    for (std::size_t at = 0; at < 20000; at += 1000)
        alternating += spanish.substr(at, 1000) + "\n" + russian.substr(at, 1000) + "\n";
    const std::vector<UnsureCase> cases = {
        {"empty", ""},
        {"one word", "Hola"},
        {"one line", "¿Dónde está la biblioteca?"},
        {"digits and punctuation", std::string(5000, '7') + std::string(5000, '!')},
        {"Spanish, then German, each half a book", spanish.substr(0, 20000) + german.substr(0, 20000)},
        {"Spanish and Russian paragraphs in turn", alternating},
        {"Thai, a script of no program language",
         [] {
             std::string thai;
             for (int i = 0; i < 100; ++i)
                 thai += "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 ";
             return thai;
         }()},
    };
    for (const UnsureCase& tested : cases) {
        const TextLanguage found = FindTextLanguage(tested.text, "", "it");
        EXPECT_EQ(found.source, LanguageSource::Unsure) << tested.name << " came out as " << found.code;
        EXPECT_EQ(found.code, "it") << tested.name;
    }
}

// Han, kana and Hangul decide by themselves, since each group has few languages of the program; a few English terms
// in the text do not make it mixed.
TEST(ScriptLanguage, HanKanaAndHangulDecideDirectly)
{
    std::string korean, japanese, chinese;
    for (int i = 0; i < 20; ++i) {
        korean += "\ud55c\uad6d\uc5b4\ub294 \uc5b4\ub835\uc9c0 \uc54a\uc2b5\ub2c8\ub2e4. Linux ";
        japanese += "\u65e5\u672c\u8a9e\u3092\u52c9\u5f37\u3057\u3066\u3044\u307e\u3059\u3002Debian ";
        chinese += "\u6211\u5728\u5b66\u4e60\u4e2d\u6587\uff0c\u6bcf\u5929\u90fd\u8bfb\u4e66\u3002Debian ";
    }
    EXPECT_EQ(FindTextLanguage(korean, "", "en").code, "ko");
    EXPECT_EQ(FindTextLanguage(japanese, "", "en").code, "ja");
    EXPECT_EQ(FindTextLanguage(chinese, "", "en").code, "zh");
    EXPECT_EQ(FindTextLanguage(chinese, "", "en").source, LanguageSource::Detected);
    EXPECT_EQ(FindTextLanguage("\u6211\u5728\u5b66\u4e60", "", "en").source, LanguageSource::Unsure);
    // Without a single blank the windows still start on whole characters.
    std::string unbroken;
    while (unbroken.size() < 100000)
        unbroken += "\u6211\u5728\u5b66\u4e60\u4e2d\u6587\uff0c\u6bcf\u5929\u90fd\u8bfb\u4e66\u3002";
    EXPECT_EQ(FindTextLanguage(unbroken.substr(1), "", "en").code, "zh");
}

// A book is judged by samples spread over it, so a long text with the same beginning is judged as that beginning
// would not be when its body is in another language.
TEST(SampledLanguage, ABookIsJudgedByItsBodyNotItsFirstPage)
{
    const std::string german = LargestFortune("de");
    const std::string russian = LargestFortune("ru");
    if (german.size() < 20000 || russian.empty())
        GTEST_SKIP() << "fortunes-de and fortunes-ru are needed";
    std::string book = russian.substr(0, 3000);
    while (book.size() < 8'000'000)
        book += german;
    const TextLanguage found = FindTextLanguage(book, "", "en");
    EXPECT_EQ(found.code, "de");
    EXPECT_EQ(found.source, LanguageSource::Detected);
}

struct WordsCase {
    const char* name;
    std::vector<std::string> words;
    const char* code;
    bool fits;
};

std::vector<std::string> Repeated(std::vector<std::string> words, std::size_t times)
{
    std::vector<std::string> all;
    for (std::size_t i = 0; i < times; ++i)
        all.insert(all.end(), words.begin(), words.end());
    return all;
}

TEST(WordsFitLanguage, FalseOnlyWhenMostLettersAreOfAnotherScript)
{
    const std::vector<std::string> spanish = {"fil\u00f3sofo", "casa", "ni\u00f1o", "est\u00e1"};
    const std::vector<std::string> russian = {"\u0444\u0438\u043b\u043e\u0441\u043e\u0444", "\u0434\u043e\u043c"};
    // A list sorted so that its first few thousand words are Latin and the rest, most of it, Cyrillic.
    std::vector<std::string> sortedByScript = Repeated(spanish, 1000);
    const std::vector<std::string> manyRussian = Repeated(russian, 20000);
    sortedByScript.insert(sortedByScript.end(), manyRussian.begin(), manyRussian.end());
    std::vector<std::string> mostlySpanish = Repeated(spanish, 50);
    mostlySpanish.insert(mostlySpanish.end(), russian.begin(), russian.end());
    const std::vector<WordsCase> cases = {
        {"Spanish under es", spanish, "es", true},
        {"Russian under es", russian, "es", false},
        {"Russian under ru", russian, "ru", true},
        {"Spanish under ru", spanish, "ru", false},
        {"Spanish with a Russian name under es", mostlySpanish, "es", true},
        {"Latin head, Cyrillic body under es", sortedByScript, "es", false},
        {"Japanese under ja", {"\u65e5\u672c\u8a9e", "\u3072\u3089\u304c\u306a"}, "ja", true},
        {"Greek under el", {"\u03bb\u03cc\u03b3\u03bf\u03c2"}, "el", true},
        {"Greek under ru", {"\u03bb\u03cc\u03b3\u03bf\u03c2"}, "ru", false},
        {"no words", {}, "es", true},
        {"numbers only", {"1984", "2001"}, "ru", true},
        {"a language the program does not know", russian, "eo", true},
    };
    for (const WordsCase& tested : cases)
        EXPECT_EQ(WordsFitLanguage(tested.words, tested.code), tested.fits) << tested.name;
}

} // namespace

namespace {

// Bytes that are no text, each held in a buffer of exactly its size so that a read past its end is caught under
// AddressSanitizer: the detector may say anything of them but unsure or a language, and must read only them.
TEST(HostileBytes, AreReadWithinTheirBounds)
{
    std::vector<std::string> cases = {
        "\xF0",
        "\xC3",
        "abc\xF0",
        std::string(5000, '\xF0'),
        std::string(9000, '\x80'),
        std::string("caf\xC3", 4) + std::string(4095, 'a') + "\xE2\x82",
    };
    std::string random;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 40000; ++i) {
        seed = seed * 1103515245 + 12345;
        random += static_cast<char>(seed >> 24);
    }
    cases.push_back(random);
    std::string nuls = "Hola amigo, \xD0\xB4\xD0\xBE\xD0\xBC ";
    nuls += std::string(3, '\0');
    for (int i = 0; i < 200; ++i)
        cases.push_back(nuls + std::string(static_cast<std::size_t>(i * 37 % 4099), 'e') + "\xF4");
    for (const std::string& bytes : cases) {
        const std::vector<char> exact(bytes.begin(), bytes.end());
        const TextLanguage found = FindTextLanguage(std::string_view(exact.data(), exact.size()), "", "en");
        EXPECT_TRUE(found.source == LanguageSource::Unsure || found.source == LanguageSource::Detected);
        const std::vector<std::string> words = {bytes};
        WordsFitLanguage(words, "ru");
    }
}

} // namespace
