#include "cli/CliCommands.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    CliOutput out(stdout);
    CliOutput err(stderr, 0);
    CliContext context{out, err, STDIN_FILENO, ::isatty(STDERR_FILENO) ? stderr : nullptr};
    return CliCommands::Run(QCoreApplication::arguments(), context);
}
