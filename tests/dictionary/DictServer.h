/*
 * Runs a dictd process for as long as one object lives and asks it for definitions over TCP. The
 * constructor writes the configuration, picks a port, spawns the process and polls it through
 * Connect(); the destructor ends it. m_port ties the two sides together: the child gets it as an
 * argument and Connect() reads it. Define() opens a connection of its own at each call and hands
 * it to a Session, which keeps the socket and the bytes not yet consumed. Ready() should be true
 * before Define() is called.
 */
#pragma once

#include "tests/support/TempFolder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// POSIX headers need not declare this, so it is declared here; posix_spawn passes it on as the
// child's environment.
extern char** environ;

// A dictd server of the test's own: its configuration written into a
// folder of the test, listening on a free port of 127.0.0.1 only, in the
// foreground, and stopped with the object. The system's dictd service, if
// there is one, is never asked. dictd run as root gives up its rights to
// its own user, so the folder is open to every user for its log.
class DictServer {
public:
    // The two paths go into the configuration unquoted, so they must hold no spaces. The name is
    // what Define() takes as its database.
    struct Database {
        std::string name;
        std::string index;
        std::string data;
    };

    static bool Installed() { return std::filesystem::exists("/usr/sbin/dictd"); }

    explicit DictServer(const std::vector<Database>& databases) : m_folder("lexivore-dictd")
    {
        if (!m_folder.ok())
            return;
        ::chmod(m_folder.Path().c_str(), 0777);
        m_port = FreePort();
        std::ofstream conf(m_folder.File("dictd.conf"));
        conf << "access { allow 127.0.0.1 }\n";
        for (const Database& database : databases)
            conf << "database " << database.name << " { data " << database.data << "\n  index " << database.index
                 << " }\n";
        // Flushes the text to disk before the child reads it; the stream would otherwise hold it
        // until the constructor ends.
        conf.close();
        const std::string port = std::to_string(m_port);
        // With "nodetach" dictd stays a direct child, so m_pid remains the process to signal and
        // wait for.
        std::vector<std::string> arguments = {"/usr/sbin/dictd",
                                              "-c",
                                              m_folder.File("dictd.conf"),
                                              "-p",
                                              port,
                                              "--listen-to",
                                              "127.0.0.1",
                                              "--locale",
                                              "C.UTF-8",
                                              "--pid-file",
                                              m_folder.File("dictd.pid"),
                                              "-L",
                                              m_folder.File("dictd.log"),
                                              "-d",
                                              "nodetach"};
        std::vector<char*> argv;
        // The pointers lead into the strings of arguments, which must stay unchanged until the
        // spawn has returned.
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Its log goes to the file; the test's output stays its own.
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // A failed spawn leaves the pid unspecified. Zero marks that there is no child, which
        // skips both the wait below and the destructor's kill.
        if (::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        ::posix_spawn_file_actions_destroy(&actions);
        // Ready once it takes a connection and greets.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
            if (const int fd = Connect(); fd >= 0) {
                ::close(fd);
                m_ready = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    ~DictServer()
    {
        // kill() with pid 0 would signal the test's whole process group. Waiting reaps the child,
        // and has it gone before m_folder is destroyed.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }

    bool Ready() const { return m_ready; }
    // The log as it stands at the call, or an empty string when the file can't be opened.
    std::string Log() const
    {
        std::ifstream in(m_folder.File("dictd.log"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // RFC 2229 DEFINE of each word in one session, the commands sent ahead
    // of the answers (a round trip each would cost the delayed
    // acknowledgements): for each, the texts of its definitions in the
    // server's order (lines joined by "\n", the dot-stuffing undone), none
    // when the server has no match.
    std::optional<std::vector<std::vector<std::string>>> Define(const std::string& database,
                                                                const std::vector<std::string>& words) const
    {
        const int fd = Connect();
        if (fd < 0)
            return std::nullopt;
        // From here on every return closes the socket through the Session.
        Session session{fd};
        std::string line;
        if (!session.ReadLine(line) || !line.starts_with("220"))
            return std::nullopt;
        std::string commands;
        // Answers are matched to words by order alone, so a word must hold no double quote or line
        // break.
        for (const std::string& word : words)
            commands += "DEFINE " + database + " \"" + word + "\"\r\n";
        session.Write(commands + "QUIT\r\n");
        std::vector<std::vector<std::string>> answers;
        // A word with two definitions reads as 150, 151, text, 151, text, 250. A 552 leaves an
        // empty list in place, so answers[i] still belongs to words[i].
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::vector<std::string> definitions;
            for (;;) {
                if (!session.ReadLine(line))
                    return std::nullopt;
                if (line.starts_with("552") || line.starts_with("250"))
                    break;
                if (line.starts_with("150"))
                    continue;
                // Any other status, such as 550 for an unknown database, gives up the whole call
                // rather than return part of it.
                if (!line.starts_with("151"))
                    return std::nullopt;
                std::string text;
                // A lone "." ends the text, while "..a" stands for ".a". If the connection closes
                // midway, the next ReadLine() fails and the partial text is dropped.
                while (session.ReadLine(line) && line != ".")
                    text += (line.starts_with("..") ? line.substr(1) : line) + "\n";
                definitions.push_back(std::move(text));
            }
            answers.push_back(std::move(definitions));
        }
        return answers;
    }

private:
    // Owns fd, so a copy would close it twice.
    struct Session {
        int fd;
        std::string buffer;
        ~Session() { ::close(fd); }
        void Write(const std::string& text) const
        {
            for (std::size_t sent = 0; sent < text.size();) {
                // send() may take only part of the text, hence the loop. MSG_NOSIGNAL turns a
                // closed connection into an error return instead of a SIGPIPE that would end the
                // test.
                const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                sent += static_cast<std::size_t>(n);
            }
        }
        // One recv() may bring several lines or half of one: from "250 ok\r\n221" this returns
        // "250 ok" and keeps "221" for the next call.
        bool ReadLine(std::string& line)
        {
            for (;;) {
                if (const std::size_t end = buffer.find("\r\n"); end != std::string::npos) {
                    line = buffer.substr(0, end);
                    buffer.erase(0, end + 2);
                    return true;
                }
                char chunk[65536];
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                // Zero means the server closed the connection; a negative value covers errors and
                // the timeout set in Connect().
                if (n <= 0)
                    return false;
                buffer.append(chunk, static_cast<std::size_t>(n));
            }
        }
    };

    static sockaddr_in Address(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // Binding to port 0 lets the kernel choose, and getsockname() tells which port it took.
    // Returns 0 if either fails.
    static int FreePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Address(0);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

    // The caller owns the returned descriptor; -1 means no connection.
    int Connect() const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Address(m_port);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        // Limits each recv() to 30 seconds, not the session as a whole, so a silent server can't
        // block the test forever.
        timeval timeout{30, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        return fd;
    }

    TempFolder m_folder;
    int m_port = 0;
    pid_t m_pid = 0;
    bool m_ready = false;
};
