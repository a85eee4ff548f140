#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the desktop program before any window can be
// made: --help and --version are answered, and a missing display reported,
// before the application object exists, since that object needs a display.
struct StartupOptions {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;

    // Reads argv as main receives it. Qt's own options and their values are
    // skipped, and everything after "--" is a file, so a document named
    // "--help" can still be opened as "-- --help".
    static StartupOptions Read(const QStringList& arguments);
};

// "Usage: lexivore [OPTIONS] [FILE...]" and what the options do.
QString StartupHelpText();
// "lexivore 1.1": the program's name and version, as lexivore-cli prints its own.
QString StartupVersionText();

// The variables that tell Qt where to show its windows.
struct DisplayEnvironment {
    QString display;        // DISPLAY (X11)
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString platform;       // QT_QPA_PLATFORM
    static DisplayEnvironment FromProcess();
};

// The sentence to print when the program cannot have a display, or empty when
// it may have one: without DISPLAY and WAYLAND_DISPLAY, unless the command
// line names a display or a platform that draws without one (offscreen,
// minimal, vnc, ...), or QT_QPA_PLATFORM does.
QString MissingDisplayMessage(const QStringList& arguments, const DisplayEnvironment& environment);

// The documents named on the command line once Qt took its own options out of
// it (QCoreApplication::arguments() without the program's name). An option
// that is neither Qt's nor ours is an error: its message goes to error and the
// list is empty.
QStringList DocumentArguments(const QStringList& arguments, QString* error);

// Catches Qt's report that no display could be opened while the application
// object is being made (a DISPLAY that names no reachable server): instead of
// Qt's advice to reinstall, the program prints one sentence naming the display
// and lexivore-cli, and ends with status 1. Qt's messages about its display
// plugins are held back meanwhile and passed on if the application object
// comes into being after all.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const DisplayEnvironment& environment);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};
