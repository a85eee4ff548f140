#include "archive/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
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
        if (m_busy.exchange(true))
            return false;
        // Threads are started as jobs first need them: each holds memory of
        // its own (a stack, an allocator's arena), which a small book's run
        // should not pay for threads it never uses.
        StartThreads(std::min(pieces - 1, m_most));
        {
            std::lock_guard lock(m_mutex);
            m_work = &work;
            m_pieces = pieces;
            m_next.store(0);
            m_failure = nullptr;
            ++m_generation;
        }
        m_wake.notify_all();
        TakePieces(work, pieces);
        std::exception_ptr failure;
        {
            std::unique_lock lock(m_mutex);
            // Every piece has been taken: a thread that wakes from now on
            // finds no job, and the ones at work are waited for.
            m_work = nullptr;
            m_finished.wait(lock, [&] { return m_working == 0; });
            failure = m_failure;
            m_failure = nullptr;
        }
        m_busy.store(false);
        if (failure)
            std::rethrow_exception(failure);
        return true;
    }

private:
    explicit Pool(unsigned most) : m_most(most) {}

    // Only by the job's caller, which has the pool to itself.
    void StartThreads(unsigned wanted)
    {
        try {
            for (; m_threads < wanted; ++m_threads)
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
            RunPiece(work, p, m_failure, m_mutex);
    }

    void Serve()
    {
        std::uint64_t seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_generation != seen; });
            seen = m_generation;
            if (!m_work)
                continue;
            const std::function<void(unsigned)>& work = *m_work;
            const unsigned pieces = m_pieces;
            ++m_working;
            lock.unlock();
            TakePieces(work, pieces);
            lock.lock();
            if (--m_working == 0)
                m_finished.notify_all();
        }
    }

    unsigned m_most;        // threads it may start
    unsigned m_threads = 0; // threads started
    std::atomic<bool> m_busy{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;     // a job was posted (the pool's threads wait)
    std::condition_variable m_finished; // the last thread at work left the job (its caller waits)
    std::uint64_t m_generation = 0;
    const std::function<void(unsigned)>* m_work = nullptr;
    unsigned m_pieces = 0;
    std::atomic<unsigned> m_next{0};
    unsigned m_working = 0;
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
