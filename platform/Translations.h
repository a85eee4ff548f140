#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Which catalogues InstallTranslations put in place.
struct InstalledTranslations {
    // Qt's own (qtbase_<language>.qm): the standard buttons and dialogs.
    QString qtCatalogue;
    // The program's (lexivore_<language>.qm).
    QString programCatalogue;
};

// The folder of the program's catalogues below its data folder.
QString TranslationsFolder(const QString& dataFolder);

// Installs, for the first of the locale's interface languages that has one,
// Qt's own catalogue from Qt's translations folder and the program's from
// programFolder. The languages come from QLocale::system(), which follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Without a catalogue for any of them,
// or with English preferred to the first that has one, the texts stay in
// English, the language they are written in. The translators are owned by app
// and stay installed for its lifetime.
InstalledTranslations InstallTranslations(QCoreApplication& app, const QString& programFolder,
                                          const QLocale& locale = QLocale::system());
