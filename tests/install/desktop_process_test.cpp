// The desktop program started as a process, the way a user, a file manager or
// an SSH login starts it: --help and --version without a display, the one
// sentence where there is none, a second start handing its file to the
// running window, and the language of the user's locale.
#include "tests/install/CaseName.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Compared as a whole, with its final newline, so a change of wording in the program must be made
// here too. It is the English text, which the tests get because ProgramEnvironment removes the
// language variables.
const QString kNoDisplay = QStringLiteral(
    "Lexivore needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set). On a server "
    "or over SSH, use lexivore-cli; see lexivore-cli --help.\n");

// An environment of the test's own: settings, runtime folder (and so the
// single-instance socket) and home in a fresh folder, no display unless the
// test gives one.
class ProgramEnvironment {
public:
    ProgramEnvironment()
    {
        // Starting from the real environment keeps whatever else the programs need to run. The
        // display and language variables are then taken out, so that results do not depend on the
        // session the tests are run from.
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            m_environment.remove(QString::fromLatin1(name));
        // The runtime folder is created here because its permissions have to be set; the config
        // and home folders are merely named.
        QDir().mkpath(Folder(QStringLiteral("runtime")));
        // An XDG runtime folder must be accessible to its owner alone, while mkpath leaves the
        // mode to the umask. Qt checks this mode, and a warning about it would end up in the error
        // output that several tests compare.
        QFile::setPermissions(Folder(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Folder(QStringLiteral("runtime")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Folder(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("HOME"), Folder(QStringLiteral("home")));
    }
    // Builds a path and creates nothing. An empty name gives the temporary folder itself, which
    // the second-start test uses as its working directory.
    QString Folder(const QString& name) const { return m_dir.filePath(name); }
    void Set(const char* name, const QString& value) { m_environment.insert(QString::fromLatin1(name), value); }
    // The first variable lets a window exist without a display; the second asks for the "document:
    // " lines that RunningProgram::Shows waits for. Call it before starting a program, since a
    // process gets a copy of the environment as it is at that moment.
    void Offscreen()
    {
        Set("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
        Set("LEXIVORE_REPORT_DOCUMENTS", QStringLiteral("1"));
    }
    const QProcessEnvironment& Get() const { return m_environment; }
    // Has to match the name the program gives its socket: for user id 1000 it is
    // lexivore-1000.socket in the runtime folder. The crash test asserts that the file exists, so
    // a mismatch shows up there.
    QString SocketPath() const
    {
        return Folder(QStringLiteral("runtime")) + QStringLiteral("/lexivore-%1.socket").arg(::getuid());
    }

private:
    // Deletes the folder and its contents when the environment is destroyed. Declare the
    // environment before any RunningProgram that uses it, so that the process is stopped first.
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
};

struct Finished {
    // Stays -1 when the program did not start, ran out of time or crashed, so it matches none of
    // the exit codes the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the program has ended and returns its exit code and both outputs. With no folder
// given, the program inherits the working directory of the test.
Finished RunToEnd(const QString& program, const QStringList& arguments, const ProgramEnvironment& environment,
                  const QString& folder = {})
{
    QProcess process;
    process.setProcessEnvironment(environment.Get());
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // False after 30 seconds, and also when the program could not be started. Either way the
    // result is the default one, without any output.
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Waits for the killed process to be gone, so that QProcess is not destroyed while it
        // still runs.
        process.waitForFinished();
        return {};
    }
    Finished result;
    // exitCode() means nothing after a crash, so a crash is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// A running desktop program that reports the documents its window shows.
class RunningProgram {
public:
    // Returns without waiting for the window; call Shows to learn that the program is up.
    RunningProgram(const ProgramEnvironment& environment, const QStringList& arguments = {})
    {
        m_process.setProcessEnvironment(environment.Get());
        m_process.start(QStringLiteral(LEXIVORE_GUI_PATH), arguments);
    }
    // Also runs when a failed ASSERT leaves a test early, so no program outlives its test or keeps
    // using the temporary folder.
    ~RunningProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // Waits for the window to report a document at path ("" for a new one).
    bool Shows(const QString& path, int timeoutMs = 15000)
    {
        // The newline belongs to the match: without it an empty path would match any report, and a
        // path would match a longer one that begins with it.
        const QString line = QStringLiteral("document: ") + path + QLatin1Char('\n');
        QElapsedTimer timer;
        timer.start();
        // Output is gathered over all calls, so a report read during an earlier call still counts
        // and makes this return at once. The text is searched before the process state is looked
        // at, so a report printed just before the program ended is found too.
        while (!m_output.contains(line)) {
            // A program that has ended will report nothing more, so there is no point in waiting
            // out the timeout.
            if (m_process.state() == QProcess::NotRunning || timer.elapsed() > timeoutMs)
                return false;
            // Short waits let the loop notice the timeout or the end of the process within about a
            // tenth of a second.
            m_process.waitForReadyRead(100);
            m_output += QString::fromLocal8Bit(m_process.readAllStandardOutput());
        }
        return true;
    }
    // SIGKILL cannot be caught, so the program gets no chance to remove its socket, which is the
    // state the crash test needs. Waiting afterwards makes sure that the process is gone before
    // the next one starts.
    void Crash()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(5000);
    }
    bool IsRunning() const { return m_process.state() == QProcess::Running; }
    // Meant for failure messages. Reading the error output empties it, so a second call returns
    // just what was written since; the standard output is what Shows has gathered so far.
    QString Output() { return m_output + QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QString m_output;
};

// A saved analysis, made by the real command line.
QString MakeAnalysis(const ProgramEnvironment& environment, const QString& name)
{
    // For the name "book.cool" the text goes to book.cool.txt and the analysis to book.cool beside
    // it.
    const QString text = environment.Folder(name + QStringLiteral(".txt"));
    QFile file(text);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("The fox jumps over the dog. The dog sleeps. A fox is quick and the dog is not quick at all. Nobody "
               "knows why the fox jumps over the dog every single morning.\n");
    // QFile buffers its writes, so the file must be closed before another process reads it.
    file.close();
    const QString path = environment.Folder(name);
    const Finished made = RunToEnd(QStringLiteral(LEXIVORE_CLI_PATH),
                                   {QStringLiteral("analyze"), text, QStringLiteral("-o"), path}, environment);
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    return path;
}

// --- without a display -----------------------------------------------------

TEST(DesktopProcess, VersionIsPrintedLikeTheClisWithoutADisplay)
{
    ProgramEnvironment environment;
    const Finished gui = RunToEnd(QStringLiteral(LEXIVORE_GUI_PATH), {QStringLiteral("--version")}, environment);
    const Finished cli = RunToEnd(QStringLiteral(LEXIVORE_CLI_PATH), {QStringLiteral("--version")}, environment);
    EXPECT_EQ(gui.exitCode, 0);
    // The version is written out here and has to be changed with the program's.
    EXPECT_EQ(gui.out, QStringLiteral("lexivore 1.1\n"));
    // Same format, each with its own name.
    EXPECT_EQ(QString(cli.out).replace(QStringLiteral("lexivore-cli"), QStringLiteral("lexivore")), gui.out);
    EXPECT_TRUE(gui.err.isEmpty()) << gui.err.toStdString();
}

TEST(DesktopProcess, HelpListsTheOptionsWithoutADisplay)
{
    ProgramEnvironment environment;
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Finished help = RunToEnd(QStringLiteral(LEXIVORE_GUI_PATH), {option}, environment);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: lexivore [OPTIONS] [FILE...]\n")));
        for (const char* listed : {"--help", "--version", "-platform", "FILE"})
            EXPECT_TRUE(help.out.contains(QString::fromLatin1(listed))) << listed;
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    }
}

TEST(DesktopProcess, WithoutADisplaySaysSoInOneSentence)
{
    ProgramEnvironment environment;
    // The command line works without a display, so the analysis can be made in the same
    // environment. Giving the program a file must not change what it says.
    const QString book = MakeAnalysis(environment, QStringLiteral("book.cool"));
    for (const QStringList& arguments : {QStringList{}, QStringList{book}}) {
        const Finished run = RunToEnd(QStringLiteral(LEXIVORE_GUI_PATH), arguments, environment);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, kNoDisplay);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

TEST(DesktopProcess, ADisplayThatCannotBeOpenedIsNamedInsteadOfQtsAdvice)
{
    ProgramEnvironment environment;
    // A display number no X server on this machine uses.
    environment.Set("DISPLAY", QStringLiteral(":9731"));
    const Finished run = RunToEnd(QStringLiteral(LEXIVORE_GUI_PATH), {}, environment);
    EXPECT_EQ(run.exitCode, 1);
    // The whole error output is compared, so a line added by Qt before or after the sentence would
    // fail the test.
    EXPECT_EQ(run.err, QStringLiteral("Lexivore needs a graphical display, and the one named by DISPLAY (:9731) "
                                      "could not be opened. On a server or over SSH, use lexivore-cli; see "
                                      "lexivore-cli --help.\n"));
}

TEST(DesktopProcess, AnUnknownOptionIsAUsageError)
{
    ProgramEnvironment environment;
    // With a platform that needs no display, the missing display cannot be the cause of the exit
    // code 1, which is the same in both cases.
    environment.Set("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    const Finished run = RunToEnd(QStringLiteral(LEXIVORE_GUI_PATH), {QStringLiteral("--frobnicate")}, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("lexivore: unknown option --frobnicate\nTry lexivore --help for the options.\n"));
}

// --- one window for the user's documents -----------------------------------

TEST(DesktopProcess, ASecondStartHandsItsFileToTheRunningWindow)
{
    ProgramEnvironment environment;
    environment.Offscreen();
    const QString book = MakeAnalysis(environment, QStringLiteral("book.cool"));
    RunningProgram first(environment);
    // The first window must be up before the second start; otherwise the second might find nobody
    // to hand its file to and open a window of its own.
    ASSERT_TRUE(first.Shows(QString())) << first.Output().toStdString();

    // Started from the file's folder with a relative name, as a shell would.
    const Finished second = RunToEnd(QStringLiteral(LEXIVORE_GUI_PATH), {QStringLiteral("book.cool")}, environment,
                                     environment.Folder(QString()));
    // A second start that stayed open would be killed after 30 seconds and give -1, so 0 also
    // shows that it ended by itself.
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_FALSE(second.out.contains(QStringLiteral("document:"))) << "the second start showed a window of its own";
    // The first program runs in another working directory than the second. The full path in its
    // report shows that the relative name was resolved against the folder of the second start.
    EXPECT_TRUE(first.Shows(book)) << first.Output().toStdString();
    EXPECT_TRUE(first.IsRunning());
}

TEST(DesktopProcess, ASocketLeftByACrashDoesNotBlockTheNextStart)
{
    ProgramEnvironment environment;
    environment.Offscreen();
    const QString book = MakeAnalysis(environment, QStringLiteral("book.cool"));
    {
        RunningProgram crashed(environment);
        ASSERT_TRUE(crashed.Shows(QString())) << crashed.Output().toStdString();
        // Crashing inside this block leaves the destructor nothing to kill, and the process is
        // gone before the socket is looked for.
        crashed.Crash();
    }
    // Without a leftover socket the rest would pass as an ordinary first start and prove nothing.
    ASSERT_TRUE(QFileInfo::exists(environment.SocketPath())) << "the crash left no socket to test with";

    // The next start finds nobody behind the socket: it opens the file itself
    // and takes the socket over for the starts after it.
    RunningProgram next(environment, {book});
    ASSERT_TRUE(next.Shows(book)) << next.Output().toStdString();
    const QString other = MakeAnalysis(environment, QStringLiteral("other.cool"));
    // Had the restarted program not taken over the socket, this start would open its own window
    // and run into the time limit.
    const Finished third = RunToEnd(QStringLiteral(LEXIVORE_GUI_PATH), {other}, environment);
    EXPECT_EQ(third.exitCode, 0) << third.err.toStdString();
    EXPECT_TRUE(next.Shows(other)) << next.Output().toStdString();
}

// --- the user's language ---------------------------------------------------

// What the program says before its window can exist, in the user's language.
struct EarlyTextCase {
    const char* label;
    const char* locale;
    const char* display; // DISPLAY, or "" for none
    QStringList arguments;
    // Chooses the stream to check: help goes to the standard output, the display messages to the
    // error output.
    bool toError;
    const char* start; // what the output starts with
};

std::ostream& operator<<(std::ostream& os, const EarlyTextCase& c)
{
    return os << c.label;
}

class EarlyTextTest : public ::testing::TestWithParam<EarlyTextCase> {};

TEST_P(EarlyTextTest, IsInTheLanguageOfTheLocale)
{
    ProgramEnvironment environment;
    // LANG has the lowest rank among the language variables; it decides here because
    // ProgramEnvironment has removed LANGUAGE, LC_ALL and LC_MESSAGES.
    environment.Set("LANG", QString::fromLatin1(GetParam().locale));
    // An empty string leaves DISPLAY unset instead of setting it to an empty value.
    if (*GetParam().display)
        environment.Set("DISPLAY", QString::fromLatin1(GetParam().display));
    const Finished run = RunToEnd(QStringLiteral(LEXIVORE_GUI_PATH), GetParam().arguments, environment);
    const QString& text = GetParam().toError ? run.err : run.out;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(GetParam().start))) << text.toStdString();
}

// The Spanish and Italian usage lines are identical, so the expected text runs on to the next
// sentence, where "Abre" and "Apre" tell the languages apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, EarlyTextTest,
    ::testing::Values(EarlyTextCase{"SpanishHelp",
                                    "es_ES.UTF-8",
                                    "",
                                    {QStringLiteral("--help")},
                                    false,
                                    "Uso: lexivore [OPTIONS] [FILE...]\n\nAbre FILE"},
                      EarlyTextCase{"ItalianHelp",
                                    "it_IT.UTF-8",
                                    "",
                                    {QStringLiteral("--help")},
                                    false,
                                    "Uso: lexivore [OPTIONS] [FILE...]\n\nApre FILE"},
                      EarlyTextCase{"SpanishNoDisplay",
                                    "es_ES.UTF-8",
                                    "",
                                    {},
                                    true,
                                    "Lexivore necesita una pantalla gráfica, y no se encontró ninguna"},
                      EarlyTextCase{
                          "ItalianDisplayNotOpened",
                          "it_IT.UTF-8",
                          ":9731",
                          {},
                          true,
                          "Lexivore ha bisogno di uno schermo grafico, e non è stato possibile aprire quello indicato "
                          "da DISPLAY (:9731). Su un server"},
                      EarlyTextCase{"EnglishHelp",
                                    "C.UTF-8",
                                    "",
                                    {QStringLiteral("--help")},
                                    false,
                                    "Usage: lexivore [OPTIONS] [FILE...]\n\nOpens FILE"}),
    [](const auto& info) { return std::string(info.param.label); });

struct LanguageCase {
    const char* label;
    std::vector<std::pair<const char*, const char*>> variables;
    const char* cancel;           // Qt's Cancel button
    const char* programCatalogue; // file name, or "" for none
    const char* message;          // the program's message about files not opened
};

// These must equal what the probe prints: the program's message for an empty list of files, with
// the surrounding white space trimmed.
const char kNotOpenedEn[] = "A Lexivore window holds one document at a time, so these files were not opened:";
const char kNotOpenedEs[] =
    "Una ventana de Lexivore muestra un solo documento a la vez, así que estos archivos no se abrieron:";
const char kNotOpenedIt[] =
    "Una finestra di Lexivore mostra un solo documento alla volta, quindi questi file non sono stati aperti:";

std::ostream& operator<<(std::ostream& os, const LanguageCase& c)
{
    return os << c.label;
}

class DesktopLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(DesktopLanguageTest, LoadsQtsCatalogueAndOursForTheLocale)
{
    ProgramEnvironment environment;
    // The probe creates a QApplication and a button box, which need a Qt platform even though
    // nothing is shown.
    environment.Set("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    for (const auto& [name, value] : GetParam().variables)
        environment.Set(name, QString::fromLatin1(value));
    const Finished probe = RunToEnd(QStringLiteral(LEXIVORE_PROBE_PATH), {}, environment);
    ASSERT_EQ(probe.exitCode, 0) << probe.err.toStdString();
    // The newline is part of the match, so an expected "Cancel" is not satisfied by
    // "cancel=Cancelar".
    EXPECT_TRUE(probe.out.contains(QStringLiteral("cancel=%1\n").arg(QString::fromUtf8(GetParam().cancel))))
        << probe.out.toStdString();
    EXPECT_TRUE(probe.out.contains(QStringLiteral("message=%1\n").arg(QString::fromUtf8(GetParam().message))))
        << probe.out.toStdString();
    // The probe prints this line last, so all that follows "program=" is the path, and trimming
    // removes the newline. With no catalogue loaded the result is empty, its file name is empty
    // too, and the folder check below is skipped.
    const QString program = probe.out.section(QStringLiteral("program="), 1).trimmed();
    EXPECT_EQ(QFileInfo(program).fileName(), QString::fromLatin1(GetParam().programCatalogue)) << program.toStdString();
    if (!program.isEmpty()) {
        EXPECT_EQ(QFileInfo(program).dir().dirName(), QStringLiteral("translations"));
    }
}

// LANGUAGE outranks LC_MESSAGES, which outranks LANG. With LANG=de_DE and LANGUAGE=eo:es the
// German locale is therefore not used, and the list is followed to Spanish. CaseName turns labels
// into valid test names: "LC_MESSAGES over LANG" becomes LC_MESSAGES_over_LANG.
INSTANTIATE_TEST_SUITE_P(
    Locales, DesktopLanguageTest,
    ::testing::Values(
        LanguageCase{"Spanish", {{"LANG", "es_ES.UTF-8"}}, "Cancelar", "lexivore_es.qm", kNotOpenedEs},
        LanguageCase{"Italian", {{"LANG", "it_IT.UTF-8"}}, "Annulla", "lexivore_it.qm", kNotOpenedIt},
        LanguageCase{"English", {{"LANG", "en_GB.UTF-8"}}, "Cancel", "", kNotOpenedEn},
        LanguageCase{"C", {{"LANG", "C.UTF-8"}}, "Cancel", "", kNotOpenedEn},
        // Qt has French, the program does not: Qt's buttons in French, the
        // rest in English.
        LanguageCase{"French", {{"LANG", "fr_FR.UTF-8"}}, "Annuler", "", kNotOpenedEn},
        LanguageCase{"LC_MESSAGES over LANG",
                     {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}},
                     "Annulla",
                     "lexivore_it.qm",
                     kNotOpenedIt},
        // Neither Qt nor the program has Esperanto: both take the next language.
        LanguageCase{"LANGUAGE list",
                     {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "eo:es"}},
                     "Cancelar",
                     "lexivore_es.qm",
                     kNotOpenedEs},
        // English first means English, even with a catalogue for the second.
        LanguageCase{
            "English preferred", {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "en:es"}}, "Cancel", "", kNotOpenedEn}),
    CaseName());

} // namespace
