#pragma once

// Kills a process that writes to a SQLite store in WAL mode once its
// transaction has started to reach the journal: the moment a crash must leave
// the store as it was before, or with the whole change.

#include <csignal>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The size of the store's journal now (0 when there is none).
inline off_t JournalSize(const std::string& store)
{
    struct stat st {};
    return ::stat((store + "-wal").c_str(), &st) == 0 ? st.st_size : 0;
}

// Waits for child and kills it with SIGKILL once the journal has grown by
// grownBy bytes past journalBefore. True when it was killed, false when it
// finished first.
inline bool KillWhenJournalGrows(pid_t child, const std::string& store, off_t journalBefore, off_t grownBy = 256 * 1024)
{
    int status = 0;
    for (int i = 0; i < 100000; ++i) {
        if (::waitpid(child, &status, WNOHANG) == child)
            return false;
        if (JournalSize(store) > journalBefore + grownBy)
            break;
        ::usleep(100);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return true;
}
