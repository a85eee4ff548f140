#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

std::optional<uid_t> PeerUserOf(qintptr descriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (descriptor < 0 ||
        ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

SingleInstance::FolderFault CheckFolder(const QString& folder, const SingleInstance::System& system,
                                        SingleInstance::Place& place)
{
    place.folder = folder;
    struct stat status {};
    if (system.linkStatus(QFile::encodeName(folder), &status) != 0) {
        place.error = errno;
        return SingleInstance::FolderFault::Unreachable;
    }
    place.mode = status.st_mode & 07777;
    if (S_ISLNK(status.st_mode))
        return SingleInstance::FolderFault::Link;
    if (!S_ISDIR(status.st_mode))
        return SingleInstance::FolderFault::NotAFolder;
    if (status.st_uid != system.user)
        return SingleInstance::FolderFault::Owner;
    if (place.mode != 0700)
        return SingleInstance::FolderFault::Mode;
    return SingleInstance::FolderFault::None;
}

} // namespace

SingleInstance::Place SingleInstance::Place::Of(const QString& serverName)
{
    Place place;
    place.serverName = serverName;
    place.folder = QFileInfo(serverName).path();
    return place;
}

SingleInstance::System SingleInstance::System::Real()
{
    System system;
    system.user = ::getuid();
    system.linkStatus = [](const QByteArray& path, struct stat* status) { return ::lstat(path.constData(), status); };
    system.peerUser = PeerUserOf;
    return system;
}

SingleInstance::Place SingleInstance::FindPlace(const QString& runtimeFolder, const QString& tempFolder,
                                                const System& system)
{
    const QString socketName = QStringLiteral("/lexivore-%1.socket").arg(system.user);
    Place place;
    // A runtime folder that is not absolute is one to ignore, as the XDG base
    // directory rules say.
    if (QDir::isAbsolutePath(runtimeFolder)) {
        place.fault = CheckFolder(QDir::cleanPath(runtimeFolder), system, place);
        if (place.fault == FolderFault::None) {
            place.serverName = place.folder + socketName;
            return place;
        }
    }
    place = {};
    const QString own = QDir::cleanPath(tempFolder) + QStringLiteral("/lexivore-%1").arg(system.user);
    const QByteArray encoded = QFile::encodeName(own);
    if (::mkdir(encoded.constData(), 0700) == 0) {
        // A umask may have taken the owner's own bits.
        ::chmod(encoded.constData(), 0700);
    } else if (errno != EEXIST) {
        place.folder = own;
        place.fault = FolderFault::Unreachable;
        place.error = errno;
        return place;
    }
    // Made by us a moment ago or found there: either way it is used only as
    // lstat sees it now. A folder someone else made first under this name,
    // or a link to one, is refused, and the name stays theirs.
    place.fault = CheckFolder(own, system, place);
    if (place.fault == FolderFault::None)
        place.serverName = own + socketName;
    return place;
}

SingleInstance::Place SingleInstance::DefaultPlace()
{
    return FindPlace(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), System::Real());
}

SingleInstance::SingleInstance(const QString& serverName, QObject* parent)
    : SingleInstance(Place::Of(serverName), System::Real(), parent)
{
}

SingleInstance::SingleInstance(Place place, System system, QObject* parent)
    : QObject(parent), m_place(std::move(place)), m_system(std::move(system))
{
    if (m_place.serverName.isEmpty())
        m_alone = Alone::NoPrivateFolder;
}

SingleInstance::~SingleInstance()
{
    // close() removes the socket file, so the next start finds no stale one.
    if (m_server)
        m_server->close();
}

bool SingleInstance::IsOwnUser(const QLocalSocket& socket) const
{
    const std::optional<uid_t> peer = m_system.peerUser(socket.socketDescriptor());
    return peer && *peer == m_system.user;
}

bool SingleInstance::SendToRunning(const QStringList& paths, int timeoutMs)
{
    if (m_alone != Alone::No)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_place.serverName);
    if (!socket.waitForConnected(kProbeTimeoutMs))
        return false;
    // Whoever answers learns every path: it has to be this user's own
    // program. Another user's listener gets nothing, and this start keeps
    // its files to itself.
    if (!IsOwnUser(socket)) {
        socket.abort();
        m_alone = Alone::ForeignListener;
        return false;
    }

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

SingleInstance::Listener SingleInstance::WhoListens() const
{
    QLocalSocket probe;
    probe.connectToServer(m_place.serverName);
    if (!probe.waitForConnected(kProbeTimeoutMs))
        return Listener::Nobody;
    const bool own = IsOwnUser(probe);
    probe.abort();
    return own ? Listener::Own : Listener::Foreign;
}

bool SingleInstance::Listen()
{
    if (m_server)
        return m_server->isListening();
    if (m_alone != Alone::No)
        return false;
    // Asked first: with its access option Qt makes the socket aside and
    // renames it into place, which would silently take the name from a live
    // instance. A socket file nobody answers is one a program left behind
    // when it ended without closing it.
    switch (WhoListens()) {
    case Listener::Own: return false;
    case Listener::Foreign: m_alone = Alone::ForeignListener; return false;
    case Listener::Nobody: break;
    }
    QLocalServer::removeServer(m_place.serverName);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_place.serverName)) {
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
        // The socket's own mode keeps other users out already; a client that
        // got in all the same is dropped before a byte of it is read.
        if (!IsOwnUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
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

QString SingleInstance::AloneNotice() const
{
    const QString folder = QDir::toNativeSeparators(m_place.folder);
    QString reason;
    switch (m_alone) {
    case Alone::No: return {};
    case Alone::ForeignListener:
        reason = tr("the program that answers at %1 belongs to another user, so no file is handed to it.")
                     .arg(QDir::toNativeSeparators(m_place.serverName));
        break;
    case Alone::NoPrivateFolder:
        switch (m_place.fault) {
        case FolderFault::None:
        case FolderFault::Unreachable:
            reason = tr("the folder where Lexivore's windows find each other, %1, cannot be made or read (%2).")
                         .arg(folder, QString::fromLocal8Bit(std::strerror(m_place.error)));
            break;
        case FolderFault::NotAFolder:
            reason = tr("%1, where Lexivore's windows would find each other, is not a folder.").arg(folder);
            break;
        case FolderFault::Link:
            reason = tr("%1, where Lexivore's windows would find each other, is a link, not a folder of your own.")
                         .arg(folder);
            break;
        case FolderFault::Owner:
            reason =
                tr("the folder where Lexivore's windows find each other, %1, belongs to another user.").arg(folder);
            break;
        case FolderFault::Mode:
            reason = tr("the folder where Lexivore's windows find each other, %1, is open to other users (mode %2).")
                         .arg(folder, QString::number(m_place.mode, 8).rightJustified(4, QLatin1Char('0')));
            break;
        }
        break;
    }
    return tr("This window works alone, and files opened later get windows of their own: %1").arg(reason);
}
