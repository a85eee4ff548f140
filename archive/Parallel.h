#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// Runs the pieces of one job on the machine's cores. A book is tens of
// megabytes, and every pass over it (reading, checking, splitting, counting,
// encoding) is cut into pieces that need nothing from each other.
namespace Parallel {

// The threads the machine offers, at least 1.
unsigned HardwareThreads();

// How many pieces a job of this many bytes is cut into: one per
// bytesPerPiece (at least one), at most the machine's threads.
unsigned PiecesFor(std::size_t bytes, std::size_t bytesPerPiece);

// Runs work(0) ... work(pieces - 1) and returns when all have ended, on the
// calling thread and threads kept for the purpose, each taking the next
// piece not yet taken (a job started inside a piece, or beside another job,
// has threads of its own). The first exception a piece throws is thrown
// again here, once every piece has ended.
void For(unsigned pieces, const std::function<void(unsigned)>& work);

// Starts, without waiting for them, the threads that jobs of this many
// pieces will run on, so that their start (most of a millisecond for a dozen)
// overlaps what the caller does before its first job, such as reading a book.
void Prepare(unsigned pieces);

// pieces + 1 bounds that cut text into pieces of about the same size, each
// bound on the first byte of a character (never on a UTF-8 continuation
// byte): bounds[0] is 0, bounds[pieces] is text.size().
std::vector<std::size_t> CharacterBounds(std::string_view text, unsigned pieces);

} // namespace Parallel
