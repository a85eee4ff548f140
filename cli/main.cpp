#include "cli/CliCommands.h"
#include "platform/AppPaths.h"
#include "platform/QSettingsProfileStore.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char* argv[])
{
    // The arguments exactly as the system gave them: file names are bytes,
    // and a name that is not valid UTF-8 must reach open(2) unchanged.
    const std::vector<std::string> arguments(argv, argv + argc);
    QCoreApplication app(argc, argv);
    // Messages in the user's language; the listings and statistics that
    // scripts read stay as they are in every language.
    InstallTranslations(app, TranslationsFolder(FindInstallFolder()));
    // The C locale groups no digits; its messages are English, and so are
    // its numbers: 91,204.
    if (QLocale().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CliOutput out(stdout);
    CliOutput err(stderr, 0);
    // The same settings the desktop program keeps, under the same names.
    QSettingsProfileStore settings;
    CliContext context{out, err, STDIN_FILENO, ::isatty(STDERR_FILENO) ? stderr : nullptr, &settings};
    return CliCommands::Run(arguments, context);
}
