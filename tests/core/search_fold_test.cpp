// The form the word list is searched in: Python's unicodedata, an
// independent reader of the same Unicode data, agrees with every case here.
#include "core/SearchFold.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FoldCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::string text;
    std::string folded;
};

class SearchFold : public testing::TestWithParam<FoldCase> {};

TEST_P(SearchFold, FoldsCaseAndTakesAccentsOff)
{
    // The comparison is exact, so a composed accent and a combining one must both vanish: either
    // spelling of the café case has to come out as plain "cafe".
    EXPECT_EQ(FoldForSearch(GetParam().text), GetParam().folded);
}

// Folding is more than lower-casing: sharp s grows into "ss", and a word-final sigma becomes the
// ordinary small sigma, as a capital one does, so both spellings meet in one form.
INSTANTIATE_TEST_SUITE_P(
    Texts, SearchFold,
    testing::Values(FoldCase{"Ascii", "HeLLo World", "hello world"}, FoldCase{"Empty", "", ""},
                    FoldCase{"ComposedAccent", "Caf\u00e9", "cafe"}, FoldCase{"CombiningAccent", "Cafe\u0301", "cafe"},
                    FoldCase{"Capitals", "\u00c9COLE", "ecole"}, FoldCase{"SharpS", "Stra\u00dfe", "strasse"},
                    FoldCase{"Enye", "A\u00d1O", "ano"},
                    FoldCase{"GreekFinalSigma", "\u039f\u0394\u039f\u03a3", "\u03bf\u03b4\u03bf\u03c3"},
                    FoldCase{"GreekTonos", "\u03ac\u03bd\u03b8\u03c1\u03c9\u03c0\u03bf\u03c2",
                             "\u03b1\u03bd\u03b8\u03c1\u03c9\u03c0\u03bf\u03c3"},
                    FoldCase{"CyrillicShortIKeepsNoBreve", "\u0419\u043e\u0434", "\u0438\u043e\u0434"},
                    FoldCase{"CjkUnchanged", "\u53cb\u60c5", "\u53cb\u60c5"}),
    [](const testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

} // namespace
