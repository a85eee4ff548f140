#pragma once

// Runs the built lexivore-cli with arguments as raw bytes (a file name that is
// not valid UTF-8 cannot pass through QString), optionally as another user,
// with an address-space limit, or with a file as standard input. Settings
// always come from a fresh folder of the test's own.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct RawRun {
    int exitCode = -1; // -1 when the program did not exit normally
    int signal = 0;
    std::string out;
    std::string err;
};

struct RawSetup {
    std::string stdinPath;               // empty: /dev/null
    long long addressLimit = 0;          // RLIMIT_AS in bytes, 0: none
    uid_t user = static_cast<uid_t>(-1); // run as this user (root only)
    std::string home;                    // HOME, XDG_CONFIG_HOME and XDG_DATA_HOME below it; must exist
};

inline std::string DrainDescriptor(int fd)
{
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// In the child: sets up what setup asks for and becomes lexivore-cli.
[[noreturn]] inline void ExecCli(const std::vector<std::string>& arguments, const RawSetup& setup)
{
    const int in = ::open(setup.stdinPath.empty() ? "/dev/null" : setup.stdinPath.c_str(), O_RDONLY);
    ::dup2(in, 0);
    if (!setup.home.empty()) {
        ::setenv("HOME", setup.home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (setup.home + "/.config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (setup.home + "/.local/share").c_str(), 1);
    }
    if (setup.addressLimit > 0) {
        const rlimit limit{static_cast<rlim_t>(setup.addressLimit), static_cast<rlim_t>(setup.addressLimit)};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    if (setup.user != static_cast<uid_t>(-1) && (::setgid(setup.user) != 0 || ::setuid(setup.user) != 0))
        ::_exit(120);
    std::vector<char*> argv;
    std::string program = LEXIVORE_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

inline RawRun RunCliRaw(const std::vector<std::string>& arguments, const RawSetup& setup = {})
{
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        ExecCli(arguments, setup);
    }
    ::close(out[1]);
    ::close(err[1]);
    RawRun run;
    // Standard error is small; drain standard output first, then the rest.
    run.out = DrainDescriptor(out[0]);
    run.err = DrainDescriptor(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

// Starts lexivore-cli without waiting for it, its output thrown away; the
// caller waits for (or kills) the process.
inline pid_t StartCliRaw(const std::vector<std::string>& arguments, const RawSetup& setup = {})
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ExecCli(arguments, setup);
    }
    return child;
}
