#include "archive/Parallel.h"

#include <algorithm>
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

void For(unsigned pieces, const std::function<void(unsigned)>& work)
{
    if (pieces == 0)
        return;
    if (pieces == 1) {
        work(0);
        return;
    }
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto run = [&](unsigned p) {
        try {
            work(p);
        } catch (...) {
            std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
        }
    };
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
