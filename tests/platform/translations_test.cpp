// Which help page the user reads: the one in their language where there is
// one, the English one otherwise.

#include "platform/Translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct PageCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    // In order of preference, with hyphens as in "pt-BR", though the matching folder is spelt
    // pt_BR.
    QStringList languages;
    const char* expected; // below the folder
};

// GoogleTest finds this by the argument's namespace and prints the label instead of the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& os, const PageCase& c)
{
    return os << c.label;
}

class LocalizedPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(LocalizedPageTest, TakesTheFirstLanguageThatHasThePage)
{
    // English at the top, Spanish and Italian below it, and a page that only
    // the English folder has.
    QTemporaryDir dir;
    // The files stay empty, since only the returned path is compared.
    for (const char* name : {"index.html", "es/index.html", "it/index.html", "only.html", "pt_BR/index.html"}) {
        QDir().mkpath(QFileInfo(dir.filePath(QString::fromLatin1(name))).path());
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The page to ask for follows from the expected path: "es/index.html" asks for index.html,
    // "only.html" for itself.
    const QString page = QString::fromLatin1(GetParam().expected).endsWith(QLatin1String("only.html"))
                             ? QStringLiteral("only.html")
                             : QStringLiteral("index.html");
    EXPECT_EQ(LocalizedPage(dir.path(), page, GetParam().languages).toStdString(),
              dir.filePath(QString::fromLatin1(GetParam().expected)).toStdString());
}

// "it-CH" has no folder of its own and falls back to it; "de-DE" has neither, so the next
// language, "it-IT", decides. "en-GB" ahead of "es-ES" stops at the top page, although a Spanish
// one exists. For only.html the es folder is there but lacks the page, so the top one is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizedPageTest,
    ::testing::Values(PageCase{"Spanish", {QStringLiteral("es-ES"), QStringLiteral("es")}, "es/index.html"},
                      PageCase{"ItalianOfSwitzerland", {QStringLiteral("it-CH")}, "it/index.html"},
                      PageCase{"MostSpecificFirst", {QStringLiteral("pt-BR")}, "pt_BR/index.html"},
                      PageCase{"FirstWithAPage", {QStringLiteral("de-DE"), QStringLiteral("it-IT")}, "it/index.html"},
                      PageCase{"EnglishPreferred", {QStringLiteral("en-GB"), QStringLiteral("es-ES")}, "index.html"},
                      PageCase{"C", {QStringLiteral("C")}, "index.html"},
                      PageCase{"NoPageInTheLanguage", {QStringLiteral("fr-FR")}, "index.html"},
                      PageCase{"PageOnlyInEnglish", {QStringLiteral("es-ES")}, "only.html"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
