#pragma once

#include <cstddef>
#include <string>

// The memory of a book-sized buffer, page by page. A 43 MB text touched for
// the first time costs ten thousand page faults, each taken alone; a file
// read whole keeps bytes in memory long after they were used.
namespace MemoryPages {

// Readies [data, data + size), freshly allocated and not yet written, to be
// filled: asks for huge pages and faults the pages in on several threads.
// Only a hint; without the system's support nothing happens.
void PrepareToFill(void* data, std::size_t size);

// A string of size bytes whose pages are ready as above. The bytes are not
// set: the caller writes each one before reading it, or cuts the string short.
void ResizeForFill(std::string& text, std::size_t size);

// Gives the whole pages inside [data, data + size) back to the system: they
// read as zeros afterwards. Only for memory of our own whose content is no
// longer needed.
void Release(const void* data, std::size_t size);

} // namespace MemoryPages
