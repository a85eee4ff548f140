/*
 * Checks how a language is listed: its name in the interface language, a dash and its own name, or
 * a single name when the two are the same. Each case installs the catalogue it names, finds the
 * language by its code and compares the text.
 */
#include "ui/LanguageNames.h"

#include "settings/LanguageList.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* catalogue; // empty: no catalogue, the English interface
    const char* code;
    const char* shown;
};

class LanguageNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LanguageNamesTest, TheListShowsTheInterfaceNameAndTheLanguagesOwn)
{
    QTranslator translator;
    const std::string catalogue = GetParam().catalogue;
    if (!catalogue.empty()) {
        ASSERT_TRUE(translator.load(QString::fromStdString(
            std::string(LEXIVORE_BINARY_DIR) + "/share/lexivore/translations/lexivore_" + catalogue + ".qm")));
        QCoreApplication::installTranslator(&translator);
    }
    const LanguageList languages;
    // Stays empty if no language has the code, which then fails the comparison.
    QString shown;
    for (int i = 0; i < languages.GetCount(); ++i)
        if (languages.GetLanguage(i).m_code == GetParam().code)
            shown = ShownLanguageName(languages.GetLanguage(i));
    // Taken out before the check, so the next case starts in English.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(shown.toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Interfaces, LanguageNamesTest,
    ::testing::Values(NameCase{"", "en", "English"}, NameCase{"", "it", "Italian \u2014 Italiano"},
                      NameCase{"", "ru", "Russian \u2014 \u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
                      NameCase{"es", "en", "Ingl\u00e9s \u2014 English"}, NameCase{"es", "es", "Espa\u00f1ol"},
                      NameCase{"es", "de", "Alem\u00e1n \u2014 Deutsch"}, NameCase{"it", "it", "Italiano"},
                      NameCase{"it", "es", "Spagnolo \u2014 Espa\u00f1ol"}),
    [](const auto& info) {
        // One code occurs under several catalogues, so both parts are needed for unique names like
        // none_en and es_en.
        return std::string(info.param.catalogue[0] ? info.param.catalogue : "none") + "_" + info.param.code;
    });

} // namespace
