#pragma once

// Runs the built lexivore-cli as a child process, always with settings and
// data of its own: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a folder
// the test chooses (or a fresh empty one), so no test ever reads or changes
// the settings or the vocabulary of whoever runs it.

#include "platform/QSettingsProfileStore.h"
#include "settings/ProductIdentity.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct CliRunSetup {
    QByteArray input;
    QString stdoutFile;
    // The folder that stands for the user's home; empty: a fresh empty one.
    QString home;
    // Runs in the child just before the program starts (limits, signals).
    std::function<void()> childSetup;
};

inline CliRun RunCli(const QStringList& arguments, const CliRunSetup& setup)
{
    QTemporaryDir freshHome;
    const QString home = setup.home.isEmpty() ? freshHome.path() : setup.home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));

    QProcess process;
    process.setProcessEnvironment(environment);
    if (!setup.stdoutFile.isEmpty())
        process.setStandardOutputFile(setup.stdoutFile);
    if (setup.childSetup)
        process.setChildProcessModifier(setup.childSetup);
    process.start(QStringLiteral(LEXIVORE_CLI_PATH), arguments);
    if (!process.waitForStarted(10000))
        return {};
    process.write(setup.input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

inline CliRun RunCli(const QStringList& arguments, const QByteArray& input = {}, const QString& stdoutFile = {})
{
    CliRunSetup setup;
    setup.input = input;
    setup.stdoutFile = stdoutFile;
    return RunCli(arguments, setup);
}

// Where the program keeps the user's settings under home, and the values of a
// saved settings file, written there the way the program itself writes them.
inline QString SettingsFileUnder(const QString& home)
{
    return home + QStringLiteral("/.config/") + QString::fromUtf8(kCompanyKey) + QLatin1Char('/') +
           QString::fromUtf8(kProductName) + QStringLiteral(".conf");
}

using SavedValue = std::variant<int, std::string>;
using SavedSettings = std::vector<std::pair<std::string, SavedValue>>;

inline void WriteSavedSettings(const QString& home, const SavedSettings& values)
{
    QDir().mkpath(home + QStringLiteral("/.config"));
    QSettingsProfileStore store(SettingsFileUnder(home));
    for (const auto& [name, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            store.WriteInt(kVersionString, name, *number);
        else
            store.WriteString(kVersionString, name, std::get<std::string>(value));
    }
    store.Sync();
}
