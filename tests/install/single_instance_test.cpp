// The channel between two starts of the program, both ends in this process:
// the paths arrive absolute and complete, a stray or damaged request is
// dropped without harm, a live instance keeps its name and a dead one's
// socket is taken over. No other user hears a path: the socket lives only in
// a folder of the user's alone, and each end checks who is at the other.
#include "platform/SingleInstance.h"
#include "tests/install/CaseName.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <ostream>
#include <vector>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QString Name() const { return m_folder.path() + QStringLiteral("/lexivore.socket"); }

    // A second start's hand-over, run on a thread of its own: the running
    // instance answers from this thread's event loop, which QSignalSpy::wait
    // turns meanwhile.
    static std::future<bool> SendFromAnotherStart(const QString& name, const QStringList& paths)
    {
        return std::async(std::launch::async, [name, paths] {
            SingleInstance later(name);
            return later.SendToRunning(paths);
        });
    }

    QTemporaryDir m_folder;
};

TEST_F(SingleInstanceTest, HandsAbsolutePathsToTheRunningInstance)
{
    SingleInstance running(Name());
    ASSERT_TRUE(running.Listen());
    QSignalSpy received(&running, &SingleInstance::filesReceived);

    const QStringList sent = {QStringLiteral("relative/book.cool"), QStringLiteral("/tmp/a b/ñandú.cool"),
                              QStringLiteral("/tmp/line\nbreak.cool")};
    std::future<bool> taken = SendFromAnotherStart(Name(), sent);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_TRUE(taken.get());
    const QStringList paths = received.at(0).at(0).toStringList();
    ASSERT_EQ(paths.size(), 3);
    EXPECT_EQ(paths.at(0), QDir::current().absoluteFilePath(QStringLiteral("relative/book.cool")));
    EXPECT_EQ(paths.at(1), QStringLiteral("/tmp/a b/ñandú.cool"));
    EXPECT_EQ(paths.at(2), QStringLiteral("/tmp/line\nbreak.cool"));
}

TEST_F(SingleInstanceTest, NobodyRunningMeansNoHandOver)
{
    SingleInstance later(Name());
    EXPECT_FALSE(later.SendToRunning({QStringLiteral("/tmp/book.cool")}));
}

TEST_F(SingleInstanceTest, ALiveInstanceKeepsItsName)
{
    SingleInstance running(Name());
    ASSERT_TRUE(running.Listen());
    SingleInstance second(Name());
    EXPECT_FALSE(second.Listen());
    EXPECT_FALSE(second.IsListening());
    EXPECT_TRUE(running.IsListening());
}

TEST_F(SingleInstanceTest, TheSocketOfAnInstanceThatIsGoneIsTakenOver)
{
    // What a crashed instance leaves: a socket file nobody listens on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(Name());
    std::memcpy(address.sun_path, path.constData(), path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(Name()));

    SingleInstance later(Name());
    EXPECT_FALSE(later.SendToRunning({QStringLiteral("/tmp/book.cool")}));
    ASSERT_TRUE(later.Listen());

    QSignalSpy received(&later, &SingleInstance::filesReceived);
    std::future<bool> taken = SendFromAnotherStart(Name(), {QStringLiteral("/tmp/book.cool")});
    ASSERT_TRUE(received.wait(5000));
    EXPECT_TRUE(taken.get());
}

TEST_F(SingleInstanceTest, ClosingRemovesTheSocket)
{
    {
        SingleInstance running(Name());
        ASSERT_TRUE(running.Listen());
        EXPECT_TRUE(QFileInfo::exists(Name()));
    }
    EXPECT_FALSE(QFileInfo::exists(Name()));
}

// Requests that are not ours, or broken, are dropped; the instance goes on
// serving the next start.
TEST_F(SingleInstanceTest, StrayRequestsAreDroppedAndTheChannelStaysUsable)
{
    SingleInstance running(Name());
    ASSERT_TRUE(running.Listen());
    QSignalSpy received(&running, &SingleInstance::filesReceived);

    QByteArray wrongMagic;
    {
        QByteArray request;
        QDataStream out(&request, QIODevice::WriteOnly);
        out << quint32(0x12345678) << quint16(1) << QStringList{QStringLiteral("/tmp/x.cool")};
        QDataStream frame(&wrongMagic, QIODevice::WriteOnly);
        frame << request;
    }
    const QByteArray junk("GET / HTTP/1.0\r\n\r\n");
    for (const QByteArray& bytes : {wrongMagic, junk}) {
        auto result = std::async(std::launch::async, [this, bytes] {
            QLocalSocket socket;
            socket.connectToServer(Name());
            if (!socket.waitForConnected(2000))
                return QByteArray("no connection");
            socket.write(bytes);
            socket.waitForBytesWritten(2000);
            socket.waitForReadyRead(500);
            return socket.readAll();
        });
        while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            QCoreApplication::processEvents();
        EXPECT_TRUE(result.get().isEmpty()) << "a stray request was answered";
    }
    EXPECT_EQ(received.count(), 0);

    std::future<bool> taken = SendFromAnotherStart(Name(), {QStringLiteral("/tmp/book.cool")});
    ASSERT_TRUE(received.wait(5000));
    EXPECT_TRUE(taken.get());
}

// --- who may use the channel -----------------------------------------------

// A user other than the one running the tests: "nobody", which the tests
// can become where they run as root; elsewhere only a number the seams report.
uid_t OtherUser()
{
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t other = nobody ? nobody->pw_uid : 65534;
    return other != ::getuid() ? other : ::getuid() + 1;
}
gid_t OtherGroup()
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_gid : 65534;
}
bool CanBecomeAnotherUser()
{
    return ::geteuid() == 0 && OtherUser() != 0;
}

// The system as it is, except that the folders named and every peer on a
// socket belong to another user.
SingleInstance::System SystemWhereOthersOwn(QStringList foreignFolders, bool foreignPeers)
{
    SingleInstance::System system = SingleInstance::System::Real();
    system.linkStatus = [folders = std::move(foreignFolders)](const QByteArray& path, struct stat* status) {
        const int result = ::lstat(path.constData(), status);
        if (result == 0 && folders.contains(QFile::decodeName(path)))
            status->st_uid = OtherUser();
        return result;
    };
    if (foreignPeers)
        system.peerUser = [](qintptr) { return std::optional<uid_t>(OtherUser()); };
    return system;
}

// Another program listening on a socket: a forked process that makes the
// folders it is given, binds the socket, and counts the connections it
// accepts and the bytes they send until it is stopped. As another user when
// the tests can become one.
class Squatter {
public:
    Squatter(const QStringList& folders, const QString& socketPath, bool asAnotherUser)
    {
        std::vector<QByteArray> made;
        for (const QString& folder : folders)
            made.push_back(QFile::encodeName(folder));
        const QByteArray path = QFile::encodeName(socketPath);
        int ready[2], stop[2], report[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(stop, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only system calls from here on: the parent has threads.
            ::close(ready[0]);
            ::close(stop[1]);
            ::close(report[0]);
            if (asAnotherUser &&
                (::setgroups(0, nullptr) != 0 || ::setgid(OtherGroup()) != 0 || ::setuid(OtherUser()) != 0))
                ::_exit(2);
            for (const QByteArray& folder : made)
                ::mkdir(folder.constData(), 0777);
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof address.sun_path - 1));
            if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(listener, 8) != 0)
                ::_exit(3);
            ::write(ready[1], "R", 1);
            std::int64_t counts[2] = {0, 0}; // connections, bytes
            std::vector<pollfd> watched = {{stop[0], POLLIN, 0}, {listener, POLLIN, 0}};
            // Once told to stop it still takes what is on its way, so that a
            // path sent a moment before is counted.
            bool stopping = false;
            while (::poll(watched.data(), watched.size(), stopping ? 200 : -1) > 0) {
                if (watched[0].revents) {
                    stopping = true;
                    watched[0].fd = -1;
                }
                if (watched[1].revents & POLLIN) {
                    const int client = ::accept(listener, nullptr, nullptr);
                    if (client >= 0) {
                        ++counts[0];
                        watched.push_back({client, POLLIN, 0});
                    }
                }
                for (size_t i = 2; i < watched.size(); ++i) {
                    if (!watched[i].revents)
                        continue;
                    char buffer[4096];
                    const ssize_t got = ::read(watched[i].fd, buffer, sizeof buffer);
                    if (got > 0) {
                        counts[1] += got;
                    } else {
                        ::close(watched[i].fd);
                        watched[i].fd = -1;
                    }
                }
            }
            ::write(report[1], counts, sizeof counts);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        ::close(report[1]);
        char byte = 0;
        m_listening = m_pid > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        m_stop = stop[1];
        m_report = report[0];
    }
    ~Squatter() { Stop(); }
    bool Listening() const { return m_listening; }

    struct Heard {
        std::int64_t connections = -1;
        std::int64_t bytes = -1;
    };
    Heard Stop()
    {
        if (m_pid <= 0)
            return {};
        ::close(m_stop);
        std::int64_t counts[2] = {-1, -1};
        const bool read = ::read(m_report, counts, sizeof counts) == sizeof counts;
        ::close(m_report);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        m_heard = read ? Heard{counts[0], counts[1]} : Heard{};
        return m_heard;
    }

private:
    pid_t m_pid = -1;
    int m_stop = -1;
    int m_report = -1;
    bool m_listening = false;
    Heard m_heard;
};

// Someone else listens where a start looks for the running window: it is
// told nothing, and the start works alone, saying so, instead of ending.
class SquattedSocketTest : public ::testing::TestWithParam<bool> {};

TEST_P(SquattedSocketTest, AnotherUsersListenerGetsNoPathAndTheStartWorksAlone)
{
    const bool realUser = GetParam();
    if (realUser && !CanBecomeAnotherUser())
        GTEST_SKIP() << "needs root to become another user; the simulated case covers the check";
    QTemporaryDir folder;
    if (realUser) {
        ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), OtherUser(), OtherGroup()), 0);
    }
    const QString name = folder.filePath(QStringLiteral("lexivore.socket"));
    Squatter squatter({}, name, realUser);
    ASSERT_TRUE(squatter.Listening());

    SingleInstance later(SingleInstance::Place::Of(name),
                         realUser ? SingleInstance::System::Real() : SystemWhereOthersOwn({}, true));
    EXPECT_FALSE(later.SendToRunning({QStringLiteral("/home/me/private/diary.cool")}));
    EXPECT_EQ(later.WhyAlone(), SingleInstance::Alone::ForeignListener);
    EXPECT_FALSE(later.Listen());
    EXPECT_FALSE(later.IsListening());
    EXPECT_TRUE(later.AloneNotice().contains(name)) << later.AloneNotice().toStdString();
    EXPECT_TRUE(later.AloneNotice().contains(QStringLiteral("another user")));

    const Squatter::Heard heard = squatter.Stop();
    EXPECT_GE(heard.connections, 1) << "the start never asked who listens";
    EXPECT_EQ(heard.bytes, 0) << "a path went to another user's program";
}

INSTANTIATE_TEST_SUITE_P(Users, SquattedSocketTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "RealSecondUser" : "SimulatedSecondUser"; });

// A client of another user that reaches the socket in spite of its mode is
// dropped unread: nothing is opened and it gets no answer.
TEST_F(SingleInstanceTest, AnotherUsersClientIsDroppedUnread)
{
    // The server sees every peer as another user; the client sees the truth.
    SingleInstance running(SingleInstance::Place::Of(Name()), SystemWhereOthersOwn({}, true));
    ASSERT_TRUE(running.Listen());
    QSignalSpy received(&running, &SingleInstance::filesReceived);
    std::future<bool> taken = SendFromAnotherStart(Name(), {QStringLiteral("/tmp/book.cool")});
    while (taken.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_FALSE(taken.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 0);
    EXPECT_TRUE(running.IsListening());
}

// --- where the socket lives ------------------------------------------------

QString OwnFolderIn(const QString& temp)
{
    return temp + QStringLiteral("/lexivore-%1").arg(::getuid());
}
QString SocketIn(const QString& folder)
{
    return folder + QStringLiteral("/lexivore-%1.socket").arg(::getuid());
}

bool MakeFolder(const QString& path, mode_t mode)
{
    const QByteArray encoded = QFile::encodeName(path);
    return ::mkdir(encoded.constData(), 0700) == 0 && ::chmod(encoded.constData(), mode) == 0;
}

// A folder of another user: truly so where the tests can give it away,
// otherwise through the seam.
bool GiveAway(const QString& path, QStringList& foreign)
{
    if (CanBecomeAnotherUser())
        return ::chown(QFile::encodeName(path).constData(), OtherUser(), OtherGroup()) == 0;
    foreign.append(path);
    return true;
}

struct FolderCase {
    const char* label;
    // Prepares the temporary folder's lexivore-UID entry; false if it could
    // not.
    std::function<bool(const QString& own, const QString& scratch, QStringList& foreign)> prepare;
    SingleInstance::FolderFault fault;
};

void PrintTo(const FolderCase& folderCase, std::ostream* out)
{
    *out << folderCase.label;
}

class OwnFolderTest : public ::testing::TestWithParam<FolderCase> {};

// Without a runtime folder the socket goes into a folder of the program's
// own in the temporary folder: made 0700 when missing, used when it is a
// real folder of the user's with that mode, and refused otherwise, so that
// the start works alone and says why.
TEST_P(OwnFolderTest, IsUsedOnlyWhenItIsTheUsersAlone)
{
    QTemporaryDir temp;
    QTemporaryDir scratch;
    const QString own = OwnFolderIn(temp.path());
    QStringList foreign;
    ASSERT_TRUE(GetParam().prepare(own, scratch.path(), foreign));
    const SingleInstance::System system = SystemWhereOthersOwn(foreign, false);

    const SingleInstance::Place place = SingleInstance::FindPlace(QString(), temp.path(), system);
    EXPECT_EQ(place.fault, GetParam().fault);
    EXPECT_EQ(place.folder, own);
    if (GetParam().fault == SingleInstance::FolderFault::None) {
        EXPECT_EQ(place.serverName, SocketIn(own));
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        return;
    }
    EXPECT_TRUE(place.serverName.isEmpty()) << place.serverName.toStdString();
    SingleInstance alone(place, system);
    EXPECT_EQ(alone.WhyAlone(), SingleInstance::Alone::NoPrivateFolder);
    EXPECT_FALSE(alone.SendToRunning({QStringLiteral("/tmp/book.cool")}));
    EXPECT_FALSE(alone.Listen());
    const QString notice = alone.AloneNotice();
    EXPECT_TRUE(notice.contains(own)) << notice.toStdString();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("This window works alone"))) << notice.toStdString();
    // Nothing was put where it was refused.
    EXPECT_FALSE(QFileInfo::exists(SocketIn(own)));
    EXPECT_FALSE(QFileInfo::exists(SocketIn(scratch.path())));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, OwnFolderTest,
    ::testing::Values(
        FolderCase{"Missing", [](const QString&, const QString&, QStringList&) { return true; },
                   SingleInstance::FolderFault::None},
        FolderCase{"OwnAndPrivate",
                   [](const QString& own, const QString&, QStringList&) { return MakeFolder(own, 0700); },
                   SingleInstance::FolderFault::None},
        FolderCase{"OpenToOthers",
                   [](const QString& own, const QString&, QStringList&) { return MakeFolder(own, 0777); },
                   SingleInstance::FolderFault::Mode},
        FolderCase{"ReadableByOthers",
                   [](const QString& own, const QString&, QStringList&) { return MakeFolder(own, 0755); },
                   SingleInstance::FolderFault::Mode},
        FolderCase{"Sticky", [](const QString& own, const QString&, QStringList&) { return MakeFolder(own, 01700); },
                   SingleInstance::FolderFault::Mode},
        FolderCase{"AnotherUsers",
                   [](const QString& own, const QString&, QStringList& foreign) {
                       return MakeFolder(own, 0700) && GiveAway(own, foreign);
                   },
                   SingleInstance::FolderFault::Owner},
        // A link to a perfectly private folder is still refused: whoever
        // made the link chose where it points.
        FolderCase{"LinkToAPrivateFolder",
                   [](const QString& own, const QString& scratch, QStringList&) {
                       return ::chmod(QFile::encodeName(scratch).constData(), 0700) == 0 && QFile::link(scratch, own);
                   },
                   SingleInstance::FolderFault::Link},
        FolderCase{"AFile",
                   [](const QString& own, const QString&, QStringList&) {
                       QFile file(own);
                       return file.open(QIODevice::WriteOnly);
                   },
                   SingleInstance::FolderFault::NotAFolder}),
    CaseName());

TEST(SingleInstancePlace, TheRuntimeFolderIsUsedOnlyWhenItIsTheUsersAlone)
{
    QTemporaryDir temp;
    QTemporaryDir runtime;
    ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const SingleInstance::System real = SingleInstance::System::Real();

    const SingleInstance::Place inRuntime = SingleInstance::FindPlace(runtime.path(), temp.path(), real);
    EXPECT_EQ(inRuntime.serverName, SocketIn(runtime.path()));
    EXPECT_FALSE(QFileInfo::exists(OwnFolderIn(temp.path()))) << "a folder was made though none was needed";

    // A runtime folder that is not the user's alone, or not a real path, is
    // passed over for the program's own folder.
    const SingleInstance::System foreign = SystemWhereOthersOwn({runtime.path()}, false);
    EXPECT_EQ(SingleInstance::FindPlace(runtime.path(), temp.path(), foreign).serverName,
              SocketIn(OwnFolderIn(temp.path())));
    EXPECT_EQ(SingleInstance::FindPlace(QStringLiteral("relative/runtime"), temp.path(), real).serverName,
              SocketIn(OwnFolderIn(temp.path())));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0755), 0);
    EXPECT_EQ(SingleInstance::FindPlace(runtime.path(), temp.path(), real).serverName,
              SocketIn(OwnFolderIn(temp.path())));
}

// --- the program as a process ----------------------------------------------

// The program started with no runtime folder, where another user took the
// fallback runtime folder and listens on the socket's name in the shared
// temporary folder (and, in the second case, took the program's own folder
// name as well). The file opens in a window of this start, the other user
// learns nothing, and when the start works alone it says so.
struct ProcessCase {
    const char* label;
    bool takesOwnFolder;
};

void PrintTo(const ProcessCase& processCase, std::ostream* out)
{
    *out << processCase.label;
}

class SquattedProgramTest : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(SquattedProgramTest, OpensItsFileInAWindowOfItsOwn)
{
    if (!CanBecomeAnotherUser())
        GTEST_SKIP() << "needs root to become another user";
    QTemporaryDir temp;
    ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 01777), 0);
    QTemporaryDir work;
    const QString uid = QString::number(::getuid());
    const QString own = OwnFolderIn(temp.path());
    QStringList taken = {
        temp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name))};
    QString socket = temp.filePath(QStringLiteral("lexivore-%1.socket").arg(uid));
    if (GetParam().takesOwnFolder) {
        taken.append(own);
        socket = SocketIn(own);
    }
    Squatter squatter(taken, socket, true);
    ASSERT_TRUE(squatter.Listening());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("HOME"), work.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LEXIVORE_REPORT_DOCUMENTS"), QStringLiteral("1"));

    const QString text = work.filePath(QStringLiteral("diary.txt"));
    const QString book = work.filePath(QStringLiteral("diary.cool"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Dear diary. Nobody else may read this page, and nobody else may learn that it exists. The fox "
                   "jumps over the dog, and the dog sleeps.\n");
    }
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(LEXIVORE_CLI_PATH), {QStringLiteral("analyze"), text, QStringLiteral("-o"), book});
    ASSERT_TRUE(cli.waitForFinished(30000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LEXIVORE_GUI_PATH), {book});
    const QByteArray shown = QFile::encodeName(QStringLiteral("document: ") + book + QLatin1Char('\n'));
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains(shown) && program.state() != QProcess::NotRunning && timer.elapsed() < 20000) {
        program.waitForReadyRead(100);
        output += program.readAllStandardOutput();
    }
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(5000);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(running) << "the start ended without a window; stderr: " << errors.toStdString();
    EXPECT_TRUE(output.contains(shown)) << output.toStdString() << errors.toStdString();
    EXPECT_EQ(errors.contains(QStringLiteral("This window works alone")), GetParam().takesOwnFolder)
        << errors.toStdString();

    const Squatter::Heard heard = squatter.Stop();
    EXPECT_EQ(heard.bytes, 0) << "the file's path went to another user's program";
}

INSTANTIATE_TEST_SUITE_P(Squatters, SquattedProgramTest,
                         ::testing::Values(ProcessCase{"TheSharedName", false}, ProcessCase{"TheOwnFolderToo", true}),
                         CaseName());

} // namespace
