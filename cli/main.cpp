#include "cli/CliCommands.h"
#include "platform/QSettingsProfileStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    CliOutput out(stdout);
    CliOutput err(stderr, 0);
    // The same settings the desktop program keeps, under the same names.
    QSettingsProfileStore settings;
    CliContext context{out, err, STDIN_FILENO, ::isatty(STDERR_FILENO) ? stderr : nullptr, &settings};
    return CliCommands::Run(QCoreApplication::arguments(), context);
}
