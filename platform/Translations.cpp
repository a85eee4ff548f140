#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace {

// The names one interface language goes by, most specific first: "es-ES"
// is es_ES, then es.
QStringList LanguageNames(const QString& language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    while (!name.isEmpty()) {
        names.append(name);
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        name = cut > 0 ? name.left(cut) : QString();
    }
    return names;
}

// The names a catalogue for one interface language may have, most specific
// first: "es-ES" looks for prefix_es_ES.qm, then prefix_es.qm.
QStringList CandidateNames(const QString& prefix, const QString& language)
{
    QStringList names;
    for (const QString& name : LanguageNames(language))
        names.append(prefix + QLatin1Char('_') + name + QStringLiteral(".qm"));
    return names;
}

// English ends every search: the texts are written in it.
bool IsUntranslated(const QString& language)
{
    return language == QLatin1String("C") || language.startsWith(QLatin1String("en"));
}

// Loads and installs the catalogue at path; false when there is none.
bool InstallFile(QCoreApplication& app, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    auto* translator = new QTranslator(&app);
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    // installTranslator says false for a catalogue without a single
    // translation, yet installs it; it is the one for this language all the
    // same.
    QCoreApplication::installTranslator(translator);
    return true;
}

// Installs the first catalogue folder holds for the interface languages, in
// the user's order of preference; the file installed, or empty. English ends
// the search: the texts are written in it, so a user who puts English before
// another language gets the untranslated texts, not the other language's
// catalogue.
QString InstallCatalogue(QCoreApplication& app, const QStringList& languages, const QString& prefix,
                         const QString& folder)
{
    for (const QString& language : languages) {
        if (IsUntranslated(language))
            return {};
        for (const QString& name : CandidateNames(prefix, language)) {
            const QString path = folder + QLatin1Char('/') + name;
            if (InstallFile(app, path))
                return path;
        }
    }
    return {};
}

// The locale the messages follow without LANGUAGE, as the C library picks it.
QString MessagesLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

} // namespace

QString TranslationsFolder(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/translations");
}

QStringList InterfaceLanguages()
{
    const QString messages = MessagesLocale().section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (messages == QLatin1String("C") || messages == QLatin1String("POSIX"))
        return {QStringLiteral("C")};
    return QLocale::system().uiLanguages();
}

InstalledTranslations InstallTranslations(QCoreApplication& app, const QString& programFolder,
                                          const QStringList& languages)
{
    InstalledTranslations installed;
    // Installed first, so that the language's own catalogue, installed after
    // it, is asked first.
    if (const QString plurals = programFolder + QStringLiteral("/lexivore_en.qm"); InstallFile(app, plurals))
        installed.englishPlurals = plurals;
    installed.qtCatalogue =
        InstallCatalogue(app, languages, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installed.programCatalogue = InstallCatalogue(app, languages, QStringLiteral("lexivore"), programFolder);
    return installed;
}

QString LocalizedPage(const QString& folder, const QString& page, const QStringList& languages)
{
    for (const QString& language : languages) {
        if (IsUntranslated(language))
            break;
        for (const QString& name : LanguageNames(language)) {
            const QString path = folder + QLatin1Char('/') + name + QLatin1Char('/') + page;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return folder + QLatin1Char('/') + page;
}
