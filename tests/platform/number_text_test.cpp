/*
 * Checks that GroupedCount puts a locale's own separators into a number, at the places where that
 * locale groups its digits.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace {

struct GroupingCase {
    const char* locale;
    qulonglong count;
    const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(NumberTextTest, GroupsDigitsAsTheLocaleWritesThem)
{
    // The name "C" is mapped to QLocale::c() explicitly; other names go through the constructor.
    const QLocale locale = QString::fromLatin1(GetParam().locale) == QStringLiteral("C")
                               ? QLocale::c()
                               : QLocale(QString::fromLatin1(GetParam().locale));
    EXPECT_EQ(GroupedCount(GetParam().count, locale).toStdString(), GetParam().text);
}

// The French separator is the narrow no-break space U+202F, and the Indian case groups by two
// above the thousands. Test names join locale and count, as in es_ES_12345, so a pair may appear
// only once.
INSTANTIATE_TEST_SUITE_P(
    Locales, NumberTextTest,
    ::testing::Values(GroupingCase{"es_ES", 4298239, "4.298.239"}, // where Qt 6.4 writes 4298.239
                      GroupingCase{"es_ES", 1234567890, "1.234.567.890"}, GroupingCase{"es_ES", 12345, "12.345"},
                      GroupingCase{"it_IT", 4298239, "4.298.239"}, GroupingCase{"en_US", 4298239, "4,298,239"},
                      GroupingCase{"C", 12689, "12,689"}, GroupingCase{"de_DE", 0, "0"},
                      GroupingCase{"fr_FR", 4298239, "4\u202f298\u202f239"},
                      GroupingCase{"en_IN", 4298239, "42,98,239"}),
    [](const auto& info) { return std::string(info.param.locale) + "_" + std::to_string(info.param.count); });

} // namespace
