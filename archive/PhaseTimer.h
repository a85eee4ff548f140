#pragma once

#include <chrono>
#include <string_view>

// Where the time of an analysis goes, for whoever tunes it: with the
// environment variable LEXIVORE_PHASE_TIMES set (to anything), every timed
// phase writes one line on standard error when it ends, "phase NAME 12.345 ms
// (peak so far 75000 KB)", the peak being the process's largest resident size.
// Unset, a timer costs one test of a flag read once per process.
class PhaseTimer {
public:
    explicit PhaseTimer(std::string_view name);
    ~PhaseTimer() { Stop(); }
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

    // Ends the phase now rather than at the end of the scope (once).
    void Stop();

    static bool Enabled();
    // A figure measured some other way (a sum over many short stretches).
    static void Report(std::string_view name, double milliseconds);

private:
    std::string_view m_name;
    std::chrono::steady_clock::time_point m_start;
    bool m_running = false;
};
