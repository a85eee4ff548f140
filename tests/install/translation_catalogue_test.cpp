// The program's catalogues: every text translated, in full and without losing
// what the program puts into it, and no text of the sources missing from them.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QString kSourceDir = QStringLiteral(LEXIVORE_SOURCE_DIR);

// Every match of pattern in text, sorted: what a translation must keep,
// in any order.
QStringList Matches(const QString& pattern, const QString& text)
{
    QStringList found;
    for (auto it = QRegularExpression(pattern).globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// What the program fills in: %1 ... %9, %n and %Ln.
QStringList Placeholders(const QString& text)
{
    return Matches(QStringLiteral("%L?n|%[1-9]"), text);
}

QStringList Tags(const QString& text)
{
    return Matches(QStringLiteral("</?[A-Za-z][^>]*>"), text);
}

// The number of accelerator marks: "&File" has one, "Tom && Jerry" none.
qsizetype Accelerators(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else if (!text[i + 1].isSpace())
            ++count;
    }
    return count;
}

// The blanks and line breaks a text ends with, where the program joins it to
// the next one.
QString TrailingSpace(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.mid(end);
}

// The text of the element the reader stands on, with the characters XML
// cannot hold, such as a carriage return, that lupdate writes as
// <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// "The text": , the start of a problem's line.
std::string Where(const QString& source)
{
    return QStringLiteral("\"%1\": ").arg(source).toStdString();
}

void CheckForm(const QString& source, const QString& form, std::vector<std::string>& problems)
{
    const std::string where = Where(source);
    if (form.isEmpty()) {
        problems.push_back(where + "empty translation");
        return;
    }
    // A plural form may say "one" instead of %n, as the English "1 chapter"
    // does not; every other placeholder must be kept.
    QStringList wanted = Placeholders(source);
    QStringList got = Placeholders(form);
    if (!got.contains(QStringLiteral("%n")) && !got.contains(QStringLiteral("%Ln"))) {
        wanted.removeAll(QStringLiteral("%n"));
        wanted.removeAll(QStringLiteral("%Ln"));
    }
    if (got != wanted)
        problems.push_back(where + "placeholders " + got.join(QLatin1Char(' ')).toStdString());
    if (Tags(form) != Tags(source))
        problems.push_back(where + "HTML tags changed");
    if (Accelerators(form) != Accelerators(source))
        problems.push_back(where + "accelerators changed");
    if (TrailingSpace(form) != TrailingSpace(source))
        problems.push_back(where + "trailing blanks changed");
}

// Every problem of the catalogue at path, one line each; empty when every text
// is translated well enough to ship.
std::vector<std::string> CatalogueProblems(const QString& path)
{
    std::vector<std::string> problems;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {"cannot open " + path.toStdString()};
    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            ++messages;
            source.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = ReadText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (!type.isEmpty())
                problems.push_back(Where(source) + type.toStdString());
            // Either the text itself or one <numerusform> per plural form.
            QString text;
            bool numerus = false;
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation")) &&
                   !xml.atEnd()) {
                if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
                    text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
                } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    numerus = true;
                    CheckForm(source, ReadText(xml), problems);
                }
            }
            if (!numerus && type.isEmpty())
                CheckForm(source, text, problems);
        }
    }
    if (xml.hasError())
        problems.push_back("not a catalogue: " + xml.errorString().toStdString() + " at line " +
                           std::to_string(xml.lineNumber()));
    else if (messages == 0)
        problems.push_back("no message at all");
    return problems;
}

QString WriteCatalogue(const QTemporaryDir& dir, const QString& messages)
{
    const QString path = dir.filePath(QStringLiteral("lexivore_xx.ts"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"es\">\n"
               "<context>\n<name>Test</name>\n" +
               messages.toUtf8() + "</context>\n</TS>\n");
    return path;
}

struct FaultCase {
    const char* label;
    const char* message; // one <message> of a catalogue
    bool faulty;
};

std::ostream& operator<<(std::ostream& os, const FaultCase& c)
{
    return os << c.label;
}

class CatalogueCheckTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CatalogueCheckTest, FindsWhatWouldShowTheUserAnEnglishOrBrokenText)
{
    QTemporaryDir dir;
    const std::vector<std::string> problems =
        CatalogueProblems(WriteCatalogue(dir, QString::fromUtf8(GetParam().message)));
    EXPECT_EQ(!problems.empty(), GetParam().faulty) << (problems.empty() ? std::string() : problems.front());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueCheckTest,
    ::testing::Values(
        FaultCase{"Translated",
                  "<message><source>&amp;Open %1</source><translation>&amp;Abrir %1</translation></message>", false},
        FaultCase{"Unfinished",
                  "<message><source>Open</source><translation type=\"unfinished\">Abrir</translation></message>", true},
        FaultCase{"Vanished",
                  "<message><source>Open</source><translation type=\"vanished\">Abrir</translation></message>", true},
        FaultCase{"Empty", "<message><source>Open</source><translation></translation></message>", true},
        FaultCase{"PlaceholderLost", "<message><source>Open %1</source><translation>Abrir</translation></message>",
                  true},
        FaultCase{"PlaceholderChanged",
                  "<message><source>%1 of %2</source><translation>%1 de %3</translation></message>", true},
        FaultCase{"AcceleratorLost", "<message><source>&amp;Open</source><translation>Abrir</translation></message>",
                  true},
        FaultCase{"TagLost",
                  "<message><source>&lt;b&gt;Open&lt;/b&gt;</source><translation>Abrir</translation></message>", true},
        FaultCase{
            "LineBreakLost",
            "<message><source>Delete the word?\n</source><translation>¿Eliminar la palabra?</translation></message>",
            true},
        FaultCase{
            "PluralsTranslated",
            "<message numerus=\"yes\"><source>%n word(s)</source><translation><numerusform>una palabra</numerusform>"
            "<numerusform>%n palabras</numerusform></translation></message>",
            false},
        FaultCase{
            "PluralFormEmpty",
            "<message numerus=\"yes\"><source>%n word(s)</source><translation><numerusform>%n palabra</numerusform>"
            "<numerusform></numerusform></translation></message>",
            true},
        FaultCase{"PluralLosesAnotherPlaceholder",
                  "<message numerus=\"yes\"><source>%n word(s) in %1</source><translation><numerusform>una palabra"
                  "</numerusform><numerusform>%n palabras en %1</numerusform></translation></message>",
                  true}),
    [](const auto& info) { return std::string(info.param.label); });

class ShippedCatalogueTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedCatalogueTest, TranslatesEveryTextInFull)
{
    const QString path = kSourceDir + QStringLiteral("/translations/lexivore_%1.ts").arg(QLatin1String(GetParam()));
    std::string all;
    for (const std::string& problem : CatalogueProblems(path))
        all += problem + "\n";
    EXPECT_EQ(all, "");
}

// Each catalogue, brought up to date with the sources as the update target
// does it, has no text left to translate: a text added to the program without
// its translations fails here.
TEST_P(ShippedCatalogueTest, HoldsEveryTextOfTheSources)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("lexivore_%1.ts").arg(QLatin1String(GetParam())));
    ASSERT_TRUE(
        QFile::copy(kSourceDir + QStringLiteral("/translations/lexivore_%1.ts").arg(QLatin1String(GetParam())), copy));
    QProcess lupdate;
    lupdate.setWorkingDirectory(kSourceDir);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LEXIVORE_LUPDATE_PATH),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-I"), kSourceDir,
                   QStringLiteral("app"), QStringLiteral("ui"), QStringLiteral("platform"), QStringLiteral("messages"), QStringLiteral("cli"),
                   QStringLiteral("resources"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    const QString output = QString::fromUtf8(lupdate.readAll());
    ASSERT_EQ(lupdate.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains(QStringLiteral("already existing"))) << output.toStdString();
    std::string all;
    for (const std::string& problem : CatalogueProblems(copy))
        all += problem + "\n";
    EXPECT_EQ(all, "") << output.toStdString();
}

// What a page's links and anchors are: a translated page that lost one
// leaves a link of the contents going nowhere.
QStringList Targets(const QString& html)
{
    return Matches(QStringLiteral("(?:id|href)=\"[^\"]*\""), html);
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every English help page has its translation, in the language it says it is
// in, with the same links and anchors.
TEST_P(ShippedCatalogueTest, HasEveryHelpPage)
{
    const QDir help(kSourceDir + QStringLiteral("/docs/help"));
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    const QString language = QLatin1String(GetParam());
    for (const QString& page : pages) {
        const QString translated = ReadFile(help.filePath(language + QLatin1Char('/') + page));
        ASSERT_FALSE(translated.isEmpty()) << page.toStdString();
        EXPECT_TRUE(translated.contains(QStringLiteral("<html lang=\"%1\">").arg(language))) << page.toStdString();
        EXPECT_EQ(Targets(translated), Targets(ReadFile(help.filePath(page)))) << page.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogueTest, ::testing::Values("es", "it"));

} // namespace
