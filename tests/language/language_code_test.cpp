#include "language/LanguageCode.h"
#include "language/TextLanguage.h"

#include "settings/LanguageList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TagCase {
    const char* tag;
    const char* code;
};

class ProgramLanguageCodeTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(ProgramLanguageCodeTest, NamesTheProgramsCode)
{
    EXPECT_EQ(ProgramLanguageCode(GetParam().tag), GetParam().code) << GetParam().tag;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tags, ProgramLanguageCodeTest, ::testing::Values(
    TagCase{"es", "es"}, TagCase{"es-ES", "es"}, TagCase{"es_ES", "es"}, TagCase{"ES", "es"},
    TagCase{"spa", "es"}, TagCase{"pt-BR", "pt"}, TagCase{"pt_BR.UTF-8", "pt"}, TagCase{"zh-Hant", "zh"},
    TagCase{"zh-Hans-CN", "zh"}, TagCase{"fre", "fr"}, TagCase{"fra", "fr"}, TagCase{"ger", "de"},
    TagCase{"iw", "he"}, TagCase{" en-GB\n", "en"}, TagCase{"jpn", "ja"},
    // No language, or one the program has no row for.
    TagCase{"", ""}, TagCase{"und", ""}, TagCase{"x-none", ""}, TagCase{"mul", ""}, TagCase{"eo", ""},
    TagCase{"sr-Latn", ""}, TagCase{"e", ""}, TagCase{"english", ""}, TagCase{"-es", ""}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return "tag_" + std::to_string(info.index); });
// clang-format on

const std::vector<std::string> kThaiWords = {"\u0e20\u0e32\u0e29\u0e32", "\u0e44\u0e17\u0e22"};

// The detector and the readers answer in the codes of the language table; a row added to the table must be one they
// can name.
TEST(ProgramLanguageCode, KnowsEveryLanguageOfTheTable)
{
    const LanguageList languages;
    for (int i = 0; i < LanguageList::Count(); ++i) {
        const std::string& code = languages.GetLanguage(i).m_code;
        EXPECT_TRUE(IsProgramLanguageCode(code)) << code;
        EXPECT_EQ(ProgramLanguageCode(code), code);
        // Each has a script, so words of a script no program language is written in never fit it.
        EXPECT_FALSE(WordsFitLanguage(kThaiWords, code)) << code;
    }
    EXPECT_FALSE(IsProgramLanguageCode("ES"));
    EXPECT_FALSE(IsProgramLanguageCode(""));
}

} // namespace
