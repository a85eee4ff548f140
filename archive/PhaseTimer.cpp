/*
 * Measures a phase on the steady clock from construction to Stop and prints it to standard error,
 * if LEXIVORE_PHASE_TIMES is in the environment.
 */
#include "archive/PhaseTimer.h"

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

PhaseTimer::PhaseTimer(std::string_view name) : m_name(name)
{
    if (!Enabled())
        return;
    m_running = true;
    m_start = std::chrono::steady_clock::now();
}

void PhaseTimer::Stop()
{
    // A second Stop ends here, so no phase is reported twice.
    if (!m_running)
        return;
    m_running = false;
    Report(m_name, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count());
}

bool PhaseTimer::Enabled()
{
    // Looked up once per process; even an empty value enables timing.
    static const bool enabled = std::getenv("LEXIVORE_PHASE_TIMES") != nullptr;
    return enabled;
}

void PhaseTimer::Report(std::string_view name, double milliseconds)
{
    if (!Enabled())
        return;
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // The precision bounds a name that may lack a terminating null; the peak is the whole
    // process's, not this phase's.
    std::fprintf(stderr, "phase %.*s %.3f ms (peak so far %ld KB)\n", static_cast<int>(name.size()), name.data(),
                 milliseconds, usage.ru_maxrss);
}
