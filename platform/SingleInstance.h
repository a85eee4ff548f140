#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// The channel through which a second start of the program hands the files it
// was given to the window that is already running, so that opening a file
// from the file manager shows it where the user is working instead of in a
// window of its own.
//
// The running program listens on a local socket of the user's own; a later
// start connects, sends the absolute paths and waits until the running one
// confirms that it took them. A socket left behind by a program that ended
// without closing it (a crash, a kill) is found dead and replaced.
//
// The paths a user opens are nobody else's business, so the socket lives only
// in a folder that belongs to the user alone, and each end makes sure that
// the other is the same user before a path crosses. Where either cannot be
// had, the start works alone: it neither sends nor listens.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What the system says about folders and sockets. The program asks the
    // system itself; tests stand in a second user where they cannot be one.
    struct System {
        uid_t user = 0;
        // lstat(2): 0, or -1 with errno set.
        std::function<int(const QByteArray& path, struct stat* status)> linkStatus;
        // The user at the other end of a connected local socket; none when
        // the system does not say.
        std::function<std::optional<uid_t>(qintptr descriptor)> peerUser;

        static System Real();
    };

    // Why a folder is not trusted with the socket.
    enum class FolderFault {
        None,
        Unreachable, // cannot be made or looked at (error says why)
        NotAFolder,
        Link,
        Owner, // belongs to another user
        Mode,  // others may enter or write it
    };

    // Where this user's socket lives. serverName is empty when no folder can
    // be trusted; folder and fault then name the one refused last.
    struct Place {
        QString serverName;
        QString folder;
        FolderFault fault = FolderFault::None;
        int error = 0;
        mode_t mode = 0;

        // A socket name chosen by the caller, its folder taken as checked.
        static Place Of(const QString& serverName);
    };

    // runtimeFolder when it is the user's alone (XDG_RUNTIME_DIR's promise,
    // checked rather than believed), else the folder lexivore-UID in
    // tempFolder, made with mode 0700 if it is missing and used only if it
    // is a real folder of the user's with that mode: never the shared
    // temporary folder itself, where anyone may take the name first.
    static Place FindPlace(const QString& runtimeFolder, const QString& tempFolder, const System& system);
    // From XDG_RUNTIME_DIR and the system's temporary folder.
    static Place DefaultPlace();

    // Why this start shares nothing with the program's other windows.
    enum class Alone {
        No,
        NoPrivateFolder,
        ForeignListener, // the socket is answered by another user's program
    };

    explicit SingleInstance(const QString& serverName, QObject* parent = nullptr);
    SingleInstance(Place place, System system, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands paths to a running instance. True once it confirmed it took them;
    // false when none is running, it did not answer within timeoutMs, or the
    // start works alone.
    bool SendToRunning(const QStringList& paths, int timeoutMs = 5000);

    // Starts listening for later starts. A socket of a program that is gone is
    // removed first; false when a live instance holds the name, the socket
    // cannot be made, or the start works alone.
    bool Listen();
    bool IsListening() const;
    QString ServerName() const { return m_place.serverName; }

    Alone WhyAlone() const { return m_alone; }
    // The line that tells the user this window works alone, and why; empty
    // when it does not.
    QString AloneNotice() const;

signals:
    // Paths a later start handed over, already confirmed to it.
    void filesReceived(const QStringList& paths);

private:
    enum class Listener { Nobody, Own, Foreign };

    void OnNewConnection();
    void ReadRequest(QLocalSocket* socket);
    Listener WhoListens() const;
    bool IsOwnUser(const QLocalSocket& socket) const;

    Place m_place;
    System m_system;
    Alone m_alone = Alone::No;
    QLocalServer* m_server = nullptr;
};
