// What the desktop program makes of its command line and its environment
// before the application object exists, and of the documents left once Qt
// took its own options.
#include "app/StartupOptions.h"
#include "tests/install/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds the list as argv would hold it, with the program name at index 0, so {"-h"} becomes
// ["lexivore", "-h"]. A table row therefore lists just the words after the name, and a function
// that expects no name needs mid(1) first.
QStringList Arguments(const std::vector<const char*>& words)
{
    QStringList list{QStringLiteral("lexivore")};
    for (const char* word : words)
        list.append(QString::fromUtf8(word));
    return list;
}

struct ReadCase {
    const char* label;
    std::vector<const char*> words;
    StartupOptions::Action action;
};

// GoogleTest finds this overload through the namespace of ReadCase and prints the label when a
// case fails, instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ReadCase& c)
{
    return os << c.label;
}

class StartupOptionsReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StartupOptionsReadTest, FindsHelpAndVersion)
{
    EXPECT_EQ(StartupOptions::Read(Arguments(GetParam().words)).action, GetParam().action);
}

using Action = StartupOptions::Action;
// A file does not end the search for options, so "book.cool --help" still gives Help, while "--"
// does end it. The window title row gives Run where "--version" alone gives Version, so Read has
// to know which of Qt's options take the next word as their value.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartupOptionsReadTest,
    ::testing::Values(ReadCase{"nothing", {}, Action::Run}, ReadCase{"a file", {"book.cool"}, Action::Run},
                      ReadCase{"long help", {"--help"}, Action::Help}, ReadCase{"short help", {"-h"}, Action::Help},
                      ReadCase{"version", {"--version"}, Action::Version},
                      ReadCase{"help after a file", {"book.cool", "--help"}, Action::Help},
                      // The first of the two is what is answered.
                      ReadCase{"version before help", {"--version", "--help"}, Action::Version},
                      // After "--" every word is a file, even one that looks like an option.
                      ReadCase{"a file named --help", {"--", "--help"}, Action::Run},
                      // The value of one of Qt's options is not read as ours.
                      ReadCase{"a window title --version", {"-qwindowtitle", "--version"}, Action::Run},
                      ReadCase{"Qt's options", {"-platform", "offscreen", "-reverse", "book.cool"}, Action::Run}),
    CaseName());

// The whole text is compared, with its line feed, so a new version number has to be entered here
// too.
TEST(StartupOptionsTexts, VersionIsTheProgramsNameAndVersionLikeTheCli)
{
    EXPECT_EQ(StartupVersionText(), QStringLiteral("lexivore 1.1\n"));
}

// The usage line is fixed to the letter, but the other names may stand anywhere in the text, which
// leaves its wording and layout free to change.
TEST(StartupOptionsTexts, HelpNamesEveryOptionAndTheCli)
{
    const QString help = StartupHelpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: lexivore [OPTIONS] [FILE...]\n")));
    for (const char* option : {"--help", "--version", "-platform", "-display", "-style", "lexivore-cli --help"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
}

// An environment and a command line, and whether the program must refuse to
// start for want of a display.
struct DisplayCase {
    const char* label;
    // Filled by position in the table: X display, Wayland display, then the platform asked for.
    // The rows pass strings for all three, so swapping two of them would still compile and test
    // something else.
    DisplayEnvironment environment;
    std::vector<const char*> words;
    bool missing;
};

std::ostream& operator<<(std::ostream& os, const DisplayCase& c)
{
    return os << c.label;
}

class MissingDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MissingDisplayTest, RefusesOnlyWithoutAnyDisplay)
{
    const QString message = MissingDisplayMessage(Arguments(GetParam().words), GetParam().environment);
    // An empty message is the answer for "go on and start", so these rows end here and the full
    // text below is compared just for a refusal.
    if (!GetParam().missing) {
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        return;
    }
    // Compared as std::string, which GoogleTest prints as readable text. A rewording of the
    // message has to be repeated here in full.
    EXPECT_EQ(message.toStdString(),
              "Lexivore needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set). On "
              "a server or over SSH, use lexivore-cli; see lexivore-cli --help.\n");
}

// Default-constructed, hence empty: how the table writes a variable that is not set.
const QString kNone;
// One entry of a list that needs no display is enough: "wayland;minimal" passes because of
// minimal, though wayland alone is refused. Whatever follows the colon in
// "offscreen:fontengine=freetype" must not hide the platform's name. An option counts with one
// dash or two, and "-display :1" makes up for an unset variable. After "--" the same words are
// files, so the last row is refused.
INSTANTIATE_TEST_SUITE_P(
    Environments, MissingDisplayTest,
    ::testing::Values(
        DisplayCase{"nothing set", {kNone, kNone, kNone}, {}, true},
        DisplayCase{"an X display", {QStringLiteral(":0"), kNone, kNone}, {}, false},
        DisplayCase{"a Wayland display", {kNone, QStringLiteral("wayland-0"), kNone}, {}, false},
        DisplayCase{"offscreen", {kNone, kNone, QStringLiteral("offscreen")}, {}, false},
        DisplayCase{
            "offscreen with options", {kNone, kNone, QStringLiteral("offscreen:fontengine=freetype")}, {}, false},
        DisplayCase{"a list with a headless platform", {kNone, kNone, QStringLiteral("wayland;minimal")}, {}, false},
        // X11 asked for by name still needs an X server to talk to.
        DisplayCase{"xcb without a display", {kNone, kNone, QStringLiteral("xcb")}, {}, true},
        DisplayCase{"wayland without a display", {kNone, kNone, QStringLiteral("wayland")}, {}, true},
        DisplayCase{"-platform offscreen", {kNone, kNone, kNone}, {"-platform", "offscreen"}, false},
        DisplayCase{"--platform vnc", {kNone, kNone, kNone}, {"--platform", "vnc"}, false},
        // The command line wins over the environment.
        DisplayCase{
            "-platform xcb over offscreen", {kNone, kNone, QStringLiteral("offscreen")}, {"-platform", "xcb"}, true},
        DisplayCase{"-display", {kNone, kNone, kNone}, {"-display", ":1"}, false},
        DisplayCase{"a file named like the option", {kNone, kNone, kNone}, {"--", "-platform", "offscreen"}, true}),
    CaseName());

struct DocumentsCase {
    const char* label;
    std::vector<const char*> words;
    // Empty in the rows that expect an error: an unknown option yields no files at all, even when
    // a good name such as a.cool came before it.
    std::vector<const char*> files;
    const char* error; // the start of the message, or nullptr
};

std::ostream& operator<<(std::ostream& os, const DocumentsCase& c)
{
    return os << c.label;
}

class DocumentArgumentsTest : public ::testing::TestWithParam<DocumentsCase> {};

TEST_P(DocumentArgumentsTest, KeepsTheFilesInOrder)
{
    // Starts out empty, and the rows without an error require it to be so after the call.
    QString error;
    // mid(1) drops the program name, which would otherwise be returned as the first document.
    const QStringList files = DocumentArguments(Arguments(GetParam().words).mid(1), &error);
    QStringList expected;
    for (const char* file : GetParam().files)
        expected.append(QString::fromUtf8(file));
    EXPECT_EQ(files, expected);
    // Just the start is compared, so the message may go on with further advice after the line that
    // names the option.
    if (GetParam().error)
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(GetParam().error))) << error.toStdString();
    else
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Remains, DocumentArgumentsTest,
    ::testing::Values(
        DocumentsCase{"none", {}, {}, nullptr},
        DocumentsCase{"several", {"a.cool", "b.cool", "c.fly"}, {"a.cool", "b.cool", "c.fly"}, nullptr},
        DocumentsCase{"a dash alone is a name", {"-"}, {"-"}, nullptr},
        DocumentsCase{"after --", {"a.cool", "--", "--odd.cool", "-x"}, {"a.cool", "--odd.cool", "-x"}, nullptr},
        // A platform that does not take its own options leaves them behind.
        DocumentsCase{"Qt's options left by the platform", {"-display", ":1", "a.cool", "-sync"}, {"a.cool"}, nullptr},
        DocumentsCase{"unknown long option", {"a.cool", "--frobnicate"}, {}, "lexivore: unknown option --frobnicate\n"},
        DocumentsCase{"unknown short option", {"-q", "a.cool"}, {}, "lexivore: unknown option -q\n"}),
    CaseName());

} // namespace
