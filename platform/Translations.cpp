#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {

// The names a catalogue for one interface language may have, most specific
// first: "es-ES" looks for prefix_es_ES.qm, then prefix_es.qm.
QStringList CandidateNames(const QString& prefix, const QString& language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    while (!name.isEmpty()) {
        names.append(prefix + QLatin1Char('_') + name + QStringLiteral(".qm"));
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        name = cut > 0 ? name.left(cut) : QString();
    }
    return names;
}

// Installs the first catalogue folder holds for the locale's interface
// languages, in the user's order of preference; the file installed, or empty.
// English ends the search: the texts are written in it, so a user who puts
// English before another language gets the untranslated texts, not the other
// language's catalogue.
QString InstallCatalogue(QCoreApplication& app, const QLocale& locale, const QString& prefix, const QString& folder)
{
    for (const QString& language : locale.uiLanguages()) {
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
        for (const QString& name : CandidateNames(prefix, language)) {
            const QString path = folder + QLatin1Char('/') + name;
            if (!QFileInfo(path).isFile())
                continue;
            auto* translator = new QTranslator(&app);
            if (!translator->load(path)) {
                delete translator;
                continue;
            }
            // installTranslator says false for a catalogue without a single
            // translation, yet installs it; it is the one for this language
            // all the same.
            QCoreApplication::installTranslator(translator);
            return path;
        }
    }
    return {};
}

} // namespace

QString TranslationsFolder(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/translations");
}

InstalledTranslations InstallTranslations(QCoreApplication& app, const QString& programFolder, const QLocale& locale)
{
    InstalledTranslations installed;
    installed.qtCatalogue =
        InstallCatalogue(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installed.programCatalogue = InstallCatalogue(app, locale, QStringLiteral("lexivore"), programFolder);
    return installed;
}
