#include "archive/Parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

namespace Parallel {

unsigned HardwareThreads()
{
    static const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    return threads;
}

unsigned PiecesFor(std::size_t bytes, std::size_t bytesPerPiece)
{
    const std::size_t wanted = bytes / std::max<std::size_t>(bytesPerPiece, 1) + 1;
    return static_cast<unsigned>(std::min<std::size_t>(wanted, HardwareThreads()));
}

namespace {

// Runs piece p of work; what it throws is kept in failure (guarded by mutex)
// unless another piece's failure is there already.
void RunPiece(const std::function<void(unsigned)>& work, unsigned p, std::exception_ptr& failure, std::mutex& mutex)
{
    try {
        work(p);
    } catch (...) {
        std::lock_guard lock(mutex);
        if (!failure)
            failure = std::current_exception();
    }
}

// Runs pieces on threads of their own, started for the job: the way when the
// pool is taken (a job inside a job's piece, or two jobs at once).
void ForOnNewThreads(unsigned pieces, const std::function<void(unsigned)>& work)
{
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto run = [&](unsigned p) { RunPiece(work, p, failure, failureMutex); };
    std::vector<std::thread> threads;
    threads.reserve(pieces - 1);
    try {
        for (unsigned p = 1; p < pieces; ++p)
            threads.emplace_back(run, p);
    } catch (...) {
        // No thread to be had (the system's limit): what could not start
        // runs here instead.
        for (unsigned p = static_cast<unsigned>(threads.size()) + 1; p < pieces; ++p)
            run(p);
    }
    run(0);
    for (std::thread& t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

// Threads kept waiting for the pieces of the next job. Starting and ending a
// dozen threads costs most of a millisecond, more than many of a book's
// passes take, and a run makes several such passes.
//
// A job is handed over without a lock: waking a dozen threads that then
// queue for one mutex passes it from thread to thread, each hand-over a
// sleep and a wake-up, and the last thread started a millisecond after the
// first. The threads wait on the job's number itself, spinning a moment
// first, since a run's passes follow each other closely.
class Pool {
public:
    // Never destroyed: its threads wait for work until the process ends.
    static Pool& Instance()
    {
        static Pool* pool = new Pool(HardwareThreads() - 1);
        return *pool;
    }

    // Runs the job with the pool's threads and the calling one, each taking
    // the next piece not yet taken; false, having run nothing, when the
    // pool is busy with another job.
    bool Run(unsigned pieces, const std::function<void(unsigned)>& work)
    {
        if (m_busy.exchange(true, std::memory_order_acquire))
            return false;
        // Threads are started as jobs first need them: each holds memory of
        // its own (a stack, an allocator's arena), which a small book's run
        // should not pay for threads it never uses.
        StartThreads(pieces - 1);
        m_work = &work;
        m_pieces = pieces;
        m_failure = nullptr;
        m_next.store(0, std::memory_order_relaxed);
        m_lastJob = m_lastJob == kMaxJob ? 1 : m_lastJob + 1;
        m_open.store(m_lastJob);
        m_open.notify_all();
        TakePieces(work, pieces);
        // Every piece has been taken: closed, the job lets no thread in,
        // and the ones inside are waited for.
        m_open.store(kNoJob);
        Await([&] { return m_inside.load() == 0; }, [&] {
            const unsigned inside = m_inside.load();
            if (inside != 0)
                m_inside.wait(inside);
        });
        std::exception_ptr failure = std::move(m_failure);
        m_failure = nullptr;
        m_busy.store(false, std::memory_order_release);
        if (failure)
            std::rethrow_exception(failure);
        return true;
    }

    // Starts up to wanted threads on a thread of its own, which then serves
    // as one of them: starting a dozen threads takes most of a millisecond.
    void Prepare(unsigned wanted)
    {
        std::lock_guard lock(m_startMutex);
        if (m_starting || m_threads >= std::min(wanted, m_most))
            return;
        try {
            std::thread([this, wanted] {
                {
                    std::lock_guard starting(m_startMutex);
                    m_starting = false;
                    // A job may have come first and started them itself.
                    if (m_threads >= std::min(wanted, m_most))
                        return;
                    ++m_threads;
                    StartThreadsLocked(wanted);
                }
                Serve();
            }).detach();
            m_starting = true;
        } catch (...) {
            // No thread to be had now: the first job starts its own.
        }
    }

private:
    static constexpr std::uint32_t kNoJob = 0;
    static constexpr std::uint32_t kMaxJob = 0xFFFFFFFFu;

    explicit Pool(unsigned most) : m_most(most) {}

    // Waits until done() holds: spinning a moment, then sleep() at a time.
    template <typename Done, typename Sleep>
    static void Await(Done done, Sleep sleep)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point until = Clock::now() + std::chrono::microseconds(100);
        for (unsigned spin = 0; !done(); ++spin) {
            if (spin % 64 == 63 && Clock::now() > until) {
                while (!done())
                    sleep();
                return;
            }
            Relax();
        }
    }

    static void Relax()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

    // Starts threads up to wanted for a job about to run. A starter at work
    // is waited for (it holds the mutex until it has started them all):
    // a job that began on the few threads already there ran slower than one
    // that waits the moment left (reading a book, 3 ms more of 9).
    void StartThreads(unsigned wanted)
    {
        std::lock_guard lock(m_startMutex);
        StartThreadsLocked(wanted);
    }

    // With m_startMutex held.
    void StartThreadsLocked(unsigned wanted)
    {
        try {
            for (; m_threads < std::min(wanted, m_most); ++m_threads)
                std::thread([this] { Serve(); }).detach();
        } catch (...) {
            // Fewer threads than cores (the system's limit): the calling
            // thread does the rest.
            m_most = m_threads;
        }
    }

    void TakePieces(const std::function<void(unsigned)>& work, unsigned pieces)
    {
        for (unsigned p = m_next.fetch_add(1); p < pieces; p = m_next.fetch_add(1))
            RunPiece(work, p, m_failure, m_failureMutex);
    }

    void Serve()
    {
        std::uint32_t served = kNoJob;
        for (;;) {
            std::uint32_t job = kNoJob;
            auto posted = [&] {
                job = m_open.load();
                return job != kNoJob && job != served;
            };
            Await(posted, [&] {
                const std::uint32_t seen = m_open.load();
                if (seen == kNoJob || seen == served)
                    m_open.wait(seen);
            });
            // Inside first, then the job looked at again: a caller that
            // closed it before seeing this thread inside finds it closed
            // here (both sides in one total order), and one that sees it
            // inside waits for it, so the job's fields stay as they are.
            m_inside.fetch_add(1);
            if (m_open.load() == job)
                TakePieces(*m_work, m_pieces);
            served = job;
            if (m_inside.fetch_sub(1) == 1)
                m_inside.notify_all();
        }
    }

    std::mutex m_startMutex; // guards the three below
    unsigned m_most;         // threads it may start
    unsigned m_threads = 0;  // threads started
    bool m_starting = false; // a starter thread is at work
    std::atomic<bool> m_busy{false};
    // The open job's number, kNoJob when none is open (the pool's threads
    // wait on it).
    std::atomic<std::uint32_t> m_open{kNoJob};
    std::uint32_t m_lastJob = kNoJob; // only by the caller
    std::atomic<unsigned> m_inside{0}; // pool threads inside the job (its caller waits on it)
    const std::function<void(unsigned)>* m_work = nullptr;
    unsigned m_pieces = 0;
    std::atomic<unsigned> m_next{0};
    std::mutex m_failureMutex;
    std::exception_ptr m_failure;
};

} // namespace

void For(unsigned pieces, const std::function<void(unsigned)>& work)
{
    if (pieces == 0)
        return;
    if (pieces == 1) {
        work(0);
        return;
    }
    if (!Pool::Instance().Run(pieces, work))
        ForOnNewThreads(pieces, work);
}

void Prepare(unsigned pieces)
{
    if (pieces > 1)
        Pool::Instance().Prepare(pieces - 1);
}

std::vector<std::size_t> CharacterBounds(std::string_view text, unsigned pieces)
{
    pieces = std::max(pieces, 1u);
    std::vector<std::size_t> bounds(pieces + 1);
    for (unsigned p = 1; p < pieces; ++p) {
        std::size_t b = std::max(bounds[p - 1], text.size() / pieces * p);
        while (b < text.size() && (static_cast<unsigned char>(text[b]) & 0xC0) == 0x80)
            ++b;
        bounds[p] = b;
    }
    bounds[pieces] = text.size();
    return bounds;
}

} // namespace Parallel
