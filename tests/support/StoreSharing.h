#pragma once

// What the tests of a vocabulary store shared with others need: a folder for
// the store that a user the file modes bind can reach, what the folder holds
// afterwards, and another program holding the store's write lock.

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The user whom file modes bind in a test run as root (root they do not
// stop): nobody.
inline constexpr uid_t kBoundUser = 65534;

// A folder "store" below base, both open to every user, so that nobody can
// reach a store in it until a test takes the permissions away.
inline std::filesystem::path OpenStoreFolder(const std::string& base)
{
    namespace fs = std::filesystem;
    fs::permissions(base, fs::perms(0755));
    const fs::path folder = fs::path(base) / "store";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms(0777));
    return folder;
}

// The names in folder: what reading a store left beside it.
inline std::set<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The sqlite3 shell holding a write transaction on a store for some seconds,
// as a long import in another program does. The constructor returns once it
// holds it (it touches marker then); the destructor waits for it to end.
class StoreHolder {
public:
    StoreHolder(const std::string& store, const std::string& marker, int seconds)
    {
        m_child = ::fork();
        if (m_child == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            const std::string touch = ".shell touch '" + marker + "'";
            const std::string sleep = ".shell sleep " + std::to_string(seconds);
            ::execlp("sqlite3", "sqlite3", store.c_str(), "BEGIN IMMEDIATE", touch.c_str(), sleep.c_str(), "COMMIT",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 500 && !std::filesystem::exists(marker); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        m_holding = std::filesystem::exists(marker);
    }
    ~StoreHolder()
    {
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    StoreHolder(const StoreHolder&) = delete;
    StoreHolder& operator=(const StoreHolder&) = delete;

    bool Holding() const { return m_holding; }

private:
    pid_t m_child = -1;
    bool m_holding = false;
};
