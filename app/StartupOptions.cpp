/*
 * Decides, from the argument list and a few environment variables, what the program must do before
 * its window can exist. StartupOptions::Read, MissingDisplayMessage and DocumentArguments share
 * one walk over the arguments, WalkArguments, so they agree on what is an option, a value or a
 * file. DisplayFailureGuard covers the step after that: it swaps in a message handler while the
 * application object is made, and its destructor puts the old one back. Texts are looked up when
 * they are needed, so translators must be installed by then, also when the guard is constructed.
 */
#include "app/StartupOptions.h"

#include <QCoreApplication>
#include <QList>
#include <QMessageLogContext>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>
#include <vector>

#ifndef LEXIVORE_VERSION
#define LEXIVORE_VERSION "1.1"
#endif

namespace {

// Qt's options that take a value, in QGuiApplication, QApplication and the
// X11 plugin. Qt accepts each with one dash or two.
const QStringList kQtValueOptions = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("session"),
};
// Listed so that they count as known options without taking the next argument: in "-reverse
// a.cool", a.cool stays a file.
const QStringList kQtFlagOptions = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};
// Platforms that draw without a display server.
const QStringList kHeadlessPlatforms = {
    QStringLiteral("offscreen"),    QStringLiteral("minimal"),  QStringLiteral("minimalegl"),
    QStringLiteral("vnc"),          QStringLiteral("linuxfb"),  QStringLiteral("eglfs"),
    QStringLiteral("vkkhrdisplay"), QStringLiteral("directfb"), QStringLiteral("bsdfb"),
};

// Only marked for translation here; the lookup happens in Tr at the moment of use, because no
// catalogue is installed yet when this constant is set up.
const char kUseTheCli[] =
    QT_TRANSLATE_NOOP("StartupOptions", "On a server or over SSH, use lexivore-cli; see lexivore-cli --help.");

// These texts are printed before the application object exists; main makes
// a short-lived one so that the catalogues answer them.
QString Tr(const char* text)
{
    return QCoreApplication::translate("StartupOptions", text);
}

// "-platform" and "--platform" both give "platform"; an argument that is no
// option gives an empty name.
QString OptionName(const QString& argument)
{
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

// Walks the arguments the way Qt reads them: visit(name, value, argument) for
// every option (value empty for flags and our own), file(argument) for the
// rest.
template <typename OptionFn, typename FileFn>
void WalkArguments(const QStringList& arguments, OptionFn visit, FileFn file)
{
    bool filesOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After "--" this test comes first, so a second "--" is passed on as a file. A lone "-" is
        // a file as well.
        if (filesOnly || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            file(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            filesOnly = true;
            continue;
        }
        const QString name = OptionName(argument);
        // The value is taken even when it begins with a dash: in "-style --help a.cool", --help is
        // the value of style and a.cool the file. With nothing after it, the option is still
        // visited, with an empty value.
        if (kQtValueOptions.contains(name) && i + 1 < arguments.size()) {
            visit(name, arguments.at(i + 1), argument);
            ++i;
            continue;
        }
        visit(name, QString(), argument);
    }
}

bool IsOurOrQtOption(const QString& name)
{
    return name == QLatin1String("h") || name == QLatin1String("help") || name == QLatin1String("version") ||
           kQtValueOptions.contains(name) || kQtFlagOptions.contains(name);
}

// True when one of the platforms a QT_QPA_PLATFORM value or a -platform
// argument names ("wayland;xcb", "offscreen:fontengine=freetype") needs no
// display server.
bool NamesHeadlessPlatform(const QString& platforms)
{
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Cuts the plugin's parameters off: "offscreen:fontengine=freetype" gives "offscreen". One
        // match in the list is enough, so "xcb;offscreen" counts as headless.
        if (kHeadlessPlatforms.contains(entry.section(QLatin1Char(':'), 0, 0).trimmed()))
            return true;
    }
    return false;
}

// What DisplayFailureGuard holds while the application object is made.
struct HeldMessage {
    QtMsgType type;
    // A copy of its own, since the context's pointer need not outlive the handler's call.
    QByteArray category;
    QString text;
};
// A Qt message handler is a plain function without user data, so the guard shares its state with
// it through these globals. They hold the state of one guard; two guards must not be alive at
// once.
QtMessageHandler g_previousHandler = nullptr;
std::vector<HeldMessage>* g_held = nullptr;
QString g_failureSentence; // made while the catalogues are installed

void DisplayFailureHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Returning from a fatal message would let Qt abort the process, so it ends here with status
    // 1. _exit runs no destructors and flushes no streams: hence the fflush, and the messages held
    // so far are never printed.
    if (type == QtFatalMsg) {
        std::fputs(g_failureSentence.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        ::_exit(1);
    }
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (g_held && category.startsWith("qt.qpa.")) {
        g_held->push_back({type, category, text});
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

StartupOptions StartupOptions::Read(const QStringList& arguments)
{
    StartupOptions options;
    WalkArguments(
        arguments.mid(1),
        [&](const QString& name, const QString&, const QString&) {
            // The first request wins: "--version --help" prints the version.
            if (options.action != Action::Run)
                return;
            if (name == QLatin1String("h") || name == QLatin1String("help"))
                options.action = Action::Help;
            else if (name == QLatin1String("version"))
                options.action = Action::Version;
        },
        [](const QString&) {});
    return options;
}

QString StartupHelpText()
{
    return Tr(QT_TRANSLATE_NOOP(
        "StartupOptions",
        "Usage: lexivore [OPTIONS] [FILE...]\n"
        "\n"
        "Opens FILE, a saved analysis (.cool), in the Lexivore window; without FILE, a new document.\n"
        "A window holds one document at a time: of several files the first is opened and the others\n"
        "are named in a message. While Lexivore is running, FILE is opened in its window.\n"
        "\n"
        "Options:\n"
        "  -h, --help                 show this help\n"
        "  --version                  show the version\n"
        "  --                         take every argument after it as a file\n"
        "\n"
        "Qt's options that matter here:\n"
        "  -platform NAME             where to draw: xcb (X11), wayland, offscreen (no display)\n"
        "  -display DISPLAY           the X11 display to use instead of $DISPLAY\n"
        "  -style NAME                the widget style, for example Fusion\n"
        "  -reverse                   lay the window out from right to left\n"
        "\n"
        "The menus and messages follow the language of LANGUAGE, LC_ALL, LC_MESSAGES or LANG.\n"
        "Without a display, lexivore-cli does the analysis and the exports: see lexivore-cli --help.\n"));
}

QString StartupVersionText()
{
    // QStringLiteral accepts only a literal, so a build that defines LEXIVORE_VERSION must include
    // the quotes.
    return QStringLiteral("lexivore ") + QStringLiteral(LEXIVORE_VERSION) + QLatin1Char('\n');
}

DisplayEnvironment DisplayEnvironment::FromProcess()
{
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM")};
}

QString MissingDisplayMessage(const QStringList& arguments, const DisplayEnvironment& environment)
{
    // A -platform argument replaces the variable, and the last one given counts. With
    // QT_QPA_PLATFORM=offscreen, "-platform xcb" and no display set, the message is therefore
    // returned.
    QString platform = environment.platform;
    bool displayGiven = !environment.display.isEmpty() || !environment.waylandDisplay.isEmpty();
    WalkArguments(
        arguments.mid(1),
        [&](const QString& name, const QString& value, const QString&) {
            if (name == QLatin1String("platform"))
                platform = value;
            else if (name == QLatin1String("display") && !value.isEmpty())
                displayGiven = true;
        },
        [](const QString&) {});
    if (displayGiven || NamesHeadlessPlatform(platform))
        return {};
    return Tr(QT_TRANSLATE_NOOP("StartupOptions", "Lexivore needs a graphical display, and none was found (DISPLAY "
                                                  "and WAYLAND_DISPLAY are not set). %1\n"))
        .arg(Tr(kUseTheCli));
}

QStringList DocumentArguments(const QStringList& arguments, QString* error)
{
    QStringList files;
    QString unknown;
    // Unlike the other two callers this one does not skip the first argument, so the program's
    // name must already be gone. Only the first unknown option is reported, spelled as the user
    // typed it. On success error is left untouched, so the caller should pass an empty string if
    // it tests it afterwards.
    WalkArguments(
        arguments,
        [&](const QString& name, const QString&, const QString& argument) {
            if (unknown.isEmpty() && !IsOurOrQtOption(name))
                unknown = argument;
        },
        [&](const QString& file) { files.append(file); });
    if (!unknown.isEmpty()) {
        if (error)
            *error = Tr(QT_TRANSLATE_NOOP("StartupOptions", "lexivore: unknown option %1\nTry lexivore --help for the "
                                                            "options.\n"))
                         .arg(unknown);
        return {};
    }
    return files;
}

DisplayFailureGuard::DisplayFailureGuard(const DisplayEnvironment& environment)
{
    QString displayName;
    if (!environment.display.isEmpty())
        displayName = Tr(QT_TRANSLATE_NOOP("StartupOptions", "the one named by DISPLAY (%1)")).arg(environment.display);
    else if (!environment.waylandDisplay.isEmpty())
        displayName = Tr(QT_TRANSLATE_NOOP("StartupOptions", "the one named by WAYLAND_DISPLAY (%1)"))
                          .arg(environment.waylandDisplay);
    else
        displayName = Tr(QT_TRANSLATE_NOOP("StartupOptions", "the one asked for"));
    // Composed now because main destroys the early application, and the translations with it,
    // before the real one is made. The two-argument arg fills both places in one pass, so a "%2"
    // inside the display's name is left as it is.
    g_failureSentence =
        Tr(QT_TRANSLATE_NOOP("StartupOptions", "Lexivore needs a graphical display, and %1 could not be opened. %2\n"))
            .arg(displayName, Tr(kUseTheCli));
    // Must exist before the handler is installed, which stores into it from the first message on.
    g_held = new std::vector<HeldMessage>;
    g_previousHandler = qInstallMessageHandler(DisplayFailureHandler);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    // The old handler goes back and g_held is cleared before the replay; with both still in place,
    // each replayed message would be added to the very vector being walked.
    qInstallMessageHandler(g_previousHandler);
    std::vector<HeldMessage>* held = g_held;
    g_held = nullptr;
    // The display opened after all: what Qt said on the way is passed on.
    for (const HeldMessage& message : *held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete held;
}
