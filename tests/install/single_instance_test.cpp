// The channel between two starts of the program, both ends in this process:
// the paths arrive absolute and complete, a stray or damaged request is
// dropped without harm, a live instance keeps its name and a dead one's
// socket is taken over.
#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>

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

TEST(SingleInstanceName, IsTheUsersOwnInTheRuntimeFolder)
{
    const QString name = SingleInstance::DefaultServerName();
    EXPECT_TRUE(name.startsWith(QLatin1Char('/'))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral("/lexivore-%1.socket").arg(::getuid()))) << name.toStdString();
}

} // namespace
