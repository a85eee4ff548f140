#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// Which catalogues InstallTranslations put in place.
struct InstalledTranslations {
    // Qt's own (qtbase_<language>.qm): the standard buttons and dialogs.
    QString qtCatalogue;
    // The program's (lexivore_<language>.qm).
    QString programCatalogue;
    // The English plural forms (lexivore_en.qm), beneath every language: the
    // texts are written in English, but "1 chapter" and "2 chapters" need a
    // catalogue even there.
    QString englishPlurals;
};

// The folder of the program's catalogues below its data folder.
QString TranslationsFolder(const QString& dataFolder);

// The user's interface languages, most preferred first, as gettext reads
// them: LANGUAGE, LC_ALL, LC_MESSAGES and LANG (through QLocale::system()),
// except that a C or POSIX locale in LC_ALL, LC_MESSAGES or LANG means the
// untranslated texts whatever LANGUAGE says, so that "LC_ALL=C program" reads
// English in a script.
QStringList InterfaceLanguages();

// Installs, for the first of the interface languages that has one, Qt's own
// catalogue from Qt's translations folder and the program's from
// programFolder. Without a catalogue for any of them, or with English
// preferred to the first that has one, the texts stay in English, the
// language they are written in. The translators are owned by app and stay
// installed for its lifetime.
InstalledTranslations InstallTranslations(QCoreApplication& app, const QString& programFolder,
                                          const QStringList& languages = InterfaceLanguages());

// The page of folder in the user's language: folder/<language>/page for the
// first interface language that has it (es_ES, then es), with the same
// English rule as the catalogues; folder/page otherwise, the English page.
QString LocalizedPage(const QString& folder, const QString& page, const QStringList& languages = InterfaceLanguages());
