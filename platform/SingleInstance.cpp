#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The first word of every request: a stray connection from something else
// that happens to find the socket is recognised and dropped.
constexpr quint32 kRequestMagic = 0x4C584F50; // "LXOP"
constexpr quint16 kProtocolVersion = 1;
// The running instance's answer once it holds the paths.
constexpr char kTaken = 'T';
// How long a later start waits to see whether anyone answers the socket.
constexpr int kProbeTimeoutMs = 1000;
// A request is a handful of paths; anything larger is not one of ours.
constexpr qint64 kMaxRequestBytes = 1 << 20;

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName))
{
}

SingleInstance::~SingleInstance()
{
    // close() removes the socket file, so the next start finds no stale one.
    if (m_server)
        m_server->close();
}

QString SingleInstance::DefaultServerName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir::cleanPath(folder) + QStringLiteral("/lexivore-%1.socket").arg(::getuid());
}

bool SingleInstance::SendToRunning(const QStringList& paths, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kProbeTimeoutMs))
        return false;

    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    QStringList absolute;
    for (const QString& path : paths)
        absolute.append(QFileInfo(path).absoluteFilePath());
    out << kRequestMagic << kProtocolVersion << absolute;

    QByteArray framed;
    QDataStream frame(&framed, QIODevice::WriteOnly);
    frame.setVersion(QDataStream::Qt_6_0);
    frame << request;
    socket.write(framed);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

bool SingleInstance::SomeoneListens() const
{
    QLocalSocket probe;
    probe.connectToServer(m_serverName);
    const bool alive = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return alive;
}

bool SingleInstance::Listen()
{
    if (m_server)
        return m_server->isListening();
    // Asked first: with its access option Qt makes the socket aside and
    // renames it into place, which would silently take the name from a live
    // instance. A socket file nobody answers is one a program left behind
    // when it ended without closing it.
    if (SomeoneListens())
        return false;
    QLocalServer::removeServer(m_serverName);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_serverName)) {
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    return true;
}

bool SingleInstance::IsListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        if (socket->bytesAvailable() > 0)
            ReadRequest(socket);
    }
}

void SingleInstance::ReadRequest(QLocalSocket* socket)
{
    if (socket->bytesAvailable() > kMaxRequestBytes) {
        socket->abort();
        return;
    }
    QDataStream frame(socket);
    frame.setVersion(QDataStream::Qt_6_0);
    frame.startTransaction();
    QByteArray request;
    frame >> request;
    if (!frame.commitTransaction())
        return; // the rest is still on its way

    QDataStream in(request);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    QStringList paths;
    in >> magic >> version;
    if (magic != kRequestMagic || version != kProtocolVersion) {
        socket->abort();
        return;
    }
    in >> paths;
    if (in.status() != QDataStream::Ok) {
        socket->abort();
        return;
    }
    // Confirmed before anything is opened: opening may ask the user whether
    // to save the document in the window, and the other start must not wait
    // for that answer.
    socket->putChar(kTaken);
    socket->flush();
    socket->disconnectFromServer();
    emit filesReceived(paths);
}
