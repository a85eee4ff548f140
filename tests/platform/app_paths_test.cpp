/*
 * Checks how the program's data, browser and documents folders are found, using temporary
 * directory trees in place of the user's own. The layout cases build a tree, hand
 * FindInstallFolderFrom an executable folder inside it and compare the folder it picks. The
 * AppPathsTest tests call App() first, because the functions they check depend on the application
 * object and its names. Where a result depends on the environment, ScopedEnv points the variable
 * into a temporary directory for the length of the test.
 */
#include "platform/AppPaths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// applicationDirPath and the standard paths want an application object.
QCoreApplication& App()
{
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static, not locals.
    static int argc = 1;
    static char name[] = "platform_core_tests";
    static char* argv[] = {name, nullptr};
    // Runs on the first call only; later calls return the same object, which is never deleted. The
    // two names set here become folders in the path that the browser folder test expects.
    static QCoreApplication* app = [] {
        auto* created = new QCoreApplication(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Nimbo_Deck"));
        QCoreApplication::setApplicationName(QStringLiteral("Lexivore"));
        return created;
    }();
    return *app;
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so it must outlive the object; the callers pass string
    // literals.
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name)
    {
        // A variable that was set but empty is saved as an empty value, while one that was unset
        // leaves m_saved without a value and is removed again.
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

// ASSERT_TRUE needs a function returning void. A failure is recorded and ends MakeFile, but the
// calling test carries on.
void MakeFile(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A layout of folders and files under a temporary root, the executable's
// folder given relative to it, and the folder that should be found.
struct LayoutCase {
    const char* label;
    std::vector<const char*> folders;
    std::vector<const char*> files;
    // May end in a slash, which the folder found must not keep.
    const char* appDir;
    const char* found;
};

// GoogleTest prints the parameter through this, so a failing case shows its label.
std::ostream& operator<<(std::ostream& os, const LayoutCase& c)
{
    return os << c.label;
}

class AppPathsInstallFolderTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AppPathsInstallFolderTest, PicksTheDataFolder)
{
    const LayoutCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The cleaned path is used for both the input and the expected result, so the string
    // comparison doesn't depend on how the temporary path is spelt.
    const QString base = QDir::cleanPath(root.path());
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/bin")));
    for (const char* folder : c.folders)
        ASSERT_TRUE(QDir().mkpath(base + QLatin1Char('/') + QLatin1String(folder)));
    for (const char* file : c.files)
        MakeFile(base + QLatin1Char('/') + QLatin1String(file));

    const QString found = FindInstallFolderFrom(base + QLatin1Char('/') + QLatin1String(c.appDir));
    EXPECT_EQ(found.toStdString(), (base + QLatin1Char('/') + QLatin1String(c.found)).toStdString());
}

// The cases fix the order of choice: a folder holding browser/lv_template.html comes first, the
// one beside bin before the one inside it; then a share/lexivore folder that merely exists; then
// the executable's own folder.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AppPathsInstallFolderTest,
    ::testing::Values(
        LayoutCase{"installed", {}, {"share/lexivore/browser/lv_template.html"}, "bin", "share/lexivore"},
        LayoutCase{
            "beside the executable", {}, {"bin/share/lexivore/browser/lv_template.html"}, "bin", "bin/share/lexivore"},
        LayoutCase{"both: the installed one wins",
                   {},
                   {"share/lexivore/browser/lv_template.html", "bin/share/lexivore/browser/lv_template.html"},
                   "bin",
                   "share/lexivore"},
        LayoutCase{"a folder with the template beats an empty one",
                   {"share/lexivore"},
                   {"bin/share/lexivore/browser/lv_template.html"},
                   "bin",
                   "bin/share/lexivore"},
        LayoutCase{
            "no template anywhere: the folder that exists", {"bin/share/lexivore"}, {}, "bin", "bin/share/lexivore"},
        LayoutCase{"nothing: the executable's folder", {}, {}, "bin", "bin"},
        LayoutCase{"trailing slash dropped", {}, {"share/lexivore/browser/lv_template.html"}, "bin/", "share/lexivore"},
        LayoutCase{"trailing slash dropped with nothing found", {}, {}, "bin/", "bin"}));

// The build tree puts the tests in bin/ beside the program, with the data in
// share/lexivore, exactly as an installation does.
TEST(AppPathsTest, FindInstallFolderFindsTheBuildTreeData)
{
    App();
    // The macro has to be a string literal, since it is joined to the rest of the path at compile
    // time.
    const QString expected = QDir::cleanPath(QStringLiteral(LEXIVORE_TEST_BINARY_DIR "/share/lexivore"));
    EXPECT_EQ(FindInstallFolder().toStdString(), expected.toStdString());
}

TEST(AppPathsTest, UserBrowserFolderIsCreatedUnderTheDataHome)
{
    App();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Declared after home, so the variable is restored before the directory is deleted.
    ScopedEnv dataHome("XDG_DATA_HOME", home.path().toUtf8());
    const QString expected = QDir::cleanPath(home.path()) + QStringLiteral("/Nimbo_Deck/Lexivore/browser");
    EXPECT_EQ(UserBrowserFolder().toStdString(), expected.toStdString());
    EXPECT_TRUE(QFileInfo(expected).isDir());
    // A second call finds it there and is just as happy.
    EXPECT_EQ(UserBrowserFolder().toStdString(), expected.toStdString());
}

TEST(AppPathsTest, UserBrowserFolderIsEmptyWhenItCannotBeCreated)
{
    App();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // An ordinary file stands where the data home should be. No folder can be made beneath a file,
    // even by root, whom permission bits would not stop.
    const QString blocker = home.filePath(QStringLiteral("not-a-folder"));
    MakeFile(blocker);
    ScopedEnv dataHome("XDG_DATA_HOME", blocker.toUtf8());
    EXPECT_TRUE(UserBrowserFolder().isEmpty());
}

TEST(AppPathsTest, DocumentsFolderIsUnderHomeWithoutTrailingSlash)
{
    App();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The added slash checks that it doesn't reach the result.
    ScopedEnv homeEnv("HOME", (home.path() + QLatin1Char('/')).toUtf8());
    // Qt looks for user-dirs.dirs in this folder. Without the override, the user's own settings
    // could place the documents folder outside the temporary home.
    ScopedEnv configHome("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    const QString folder = DocumentsFolder();
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_FALSE(folder.endsWith(QLatin1Char('/'))) << folder.toStdString();
    EXPECT_TRUE(folder.startsWith(QDir::cleanPath(home.path()))) << folder.toStdString();
}

} // namespace
