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

// Runs pieces on several threads, keeping the first exception one throws.
class FirstFailure {
public:
    explicit FirstFailure(const std::function<void(unsigned)>& work) : m_work(work) {}

    void Run(unsigned p)
    {
        try {
            m_work(p);
        } catch (...) {
            std::lock_guard lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
        }
    }

    void Rethrow() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    const std::function<void(unsigned)>& m_work;
    std::mutex m_mutex;
    std::exception_ptr m_failure;
};

// Runs pieces on threads of their own, started for the job: the way when the
// pool is taken (a job inside a job's piece, or two jobs at once).
void ForOnNewThreads(unsigned pieces, const std::function<void(unsigned)>& work)
{
    FirstFailure failure(work);
    auto run = [&](unsigned p) { failure.Run(p); };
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
    failure.Rethrow();
}

// Threads kept waiting for the pieces of the next job. Starting and ending a
// dozen threads costs most of a millisecond, more than many of a book's
// passes take, and a run makes several such passes.
class Pool {
public:
    // Never destroyed: its threads wait for work until the process ends.
    static Pool& Instance()
    {
        static Pool* pool = new Pool(HardwareThreads());
        return *pool;
    }

    // Runs the job with the pool's threads and the calling one, each taking
    // the next piece not yet taken; false, having run nothing, when the
    // pool is busy with another job.
    bool Run(unsigned pieces, const std::function<void(unsigned)>& work)
    {
        if (!Post(pieces, work, false))
            return false;
        TakePieces(work, pieces, pieces);
        Finish(nullptr);
        return true;
    }

    // Runs each piece on a pool thread of its own while the calling thread
    // runs alongside(); false, having run nothing, when the pool is busy or
    // has fewer threads than pieces.
    bool RunAlongside(unsigned pieces, const std::function<void(unsigned)>& work,
                      const std::function<void()>& alongside)
    {
        if (pieces > m_threads || !Post(pieces, work, true))
            return false;
        std::exception_ptr failure;
        try {
            alongside();
        } catch (...) {
            failure = std::current_exception();
        }
        Finish(failure);
        return true;
    }

private:
    explicit Pool(unsigned threads)
    {
        try {
            for (; m_threads < threads; ++m_threads)
                std::thread([this] { Serve(); }).detach();
        } catch (...) {
            // Fewer threads than cores (the system's limit): the calling
            // thread does the rest.
        }
    }

    bool Post(unsigned pieces, const std::function<void(unsigned)>& work, bool onePerThread)
    {
        if (m_busy.exchange(true))
            return false;
        {
            std::lock_guard lock(m_mutex);
            m_work = &work;
            m_pieces = pieces;
            m_onePerThread = onePerThread;
            m_next.store(0);
            m_done = 0;
            m_failure = nullptr;
            ++m_generation;
        }
        m_wake.notify_all();
        return true;
    }

    // Waits for every piece to end, then frees the pool; throws the first
    // failure (the caller's own, when it has one).
    void Finish(std::exception_ptr failure)
    {
        {
            std::unique_lock lock(m_mutex);
            m_finished.wait(lock, [&] { return m_done == m_pieces && m_working == 0; });
            // A thread that wakes from now on finds no job.
            m_work = nullptr;
            if (!failure)
                failure = m_failure;
            m_failure = nullptr;
        }
        m_busy.store(false);
        if (failure)
            std::rethrow_exception(failure);
    }

    // Takes up to most pieces not yet taken, one after another.
    void TakePieces(const std::function<void(unsigned)>& work, unsigned pieces, unsigned most)
    {
        for (unsigned taken = 0; taken < most; ++taken) {
            const unsigned p = m_next.fetch_add(1);
            if (p >= pieces)
                return;
            std::exception_ptr failure;
            try {
                work(p);
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard lock(m_mutex);
            if (failure && !m_failure)
                m_failure = failure;
            if (++m_done == m_pieces)
                m_finished.notify_all();
        }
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
            const unsigned most = m_onePerThread ? 1 : pieces;
            ++m_working;
            lock.unlock();
            TakePieces(work, pieces, most);
            lock.lock();
            if (--m_working == 0)
                m_finished.notify_all();
        }
    }

    unsigned m_threads = 0;
    std::atomic<bool> m_busy{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;     // a job was posted (the pool's threads wait)
    std::condition_variable m_finished; // the job's pieces have ended (its caller waits)
    std::uint64_t m_generation = 0;
    const std::function<void(unsigned)>* m_work = nullptr;
    unsigned m_pieces = 0;
    bool m_onePerThread = false;
    std::atomic<unsigned> m_next{0};
    unsigned m_done = 0;    // pieces ended
    unsigned m_working = 0; // threads inside the job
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

void Alongside(unsigned workers, const std::function<void(unsigned)>& work, const std::function<void()>& alongside)
{
    if (workers == 0) {
        alongside();
        return;
    }
    if (Pool::Instance().RunAlongside(workers, work, alongside))
        return;
    FirstFailure failure(work);
    auto run = [&](unsigned p) { failure.Run(p); };
    std::vector<std::thread> threads;
    threads.reserve(workers);
    try {
        for (unsigned p = 0; p < workers; ++p)
            threads.emplace_back(run, p);
    } catch (...) {
        // With no worker at all, alongside() could wait for one forever.
        if (threads.empty())
            throw;
    }
    std::exception_ptr own;
    try {
        alongside();
    } catch (...) {
        own = std::current_exception();
    }
    // The workers no thread could be had for (the system's limit) run once
    // the others are under way.
    for (auto p = static_cast<unsigned>(threads.size()); p < workers; ++p)
        run(p);
    for (std::thread& t : threads)
        t.join();
    if (own)
        std::rethrow_exception(own);
    failure.Rethrow();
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
