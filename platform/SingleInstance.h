#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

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
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // This user's socket: in the user's runtime folder ($XDG_RUNTIME_DIR,
    // private to the user), named with the user id as well for the systems
    // where Qt has to fall back to a shared temporary folder.
    static QString DefaultServerName();

    // Hands paths to a running instance. True once it confirmed it took them;
    // false when none is running or it did not answer within timeoutMs.
    bool SendToRunning(const QStringList& paths, int timeoutMs = 5000);

    // Starts listening for later starts. A socket of a program that is gone is
    // removed first; false when a live instance holds the name or the socket
    // cannot be made.
    bool Listen();
    bool IsListening() const;
    QString ServerName() const { return m_serverName; }

signals:
    // Paths a later start handed over, already confirmed to it.
    void filesReceived(const QStringList& paths);

private:
    void OnNewConnection();
    void ReadRequest(QLocalSocket* socket);
    bool SomeoneListens() const;

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};
