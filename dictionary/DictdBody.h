#pragma once

#include "dictionary/DictionaryDamage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text of a dictd dictionary over its bytes (which the caller keeps
// alive, usually mapped): a plain ".dict", or a ".dict.dz" written by
// dictzip. dictzip is gzip whose header carries, in the FEXTRA field's "RA"
// subfield, the size of the text's chunks and the compressed size of each;
// the compressor flushes fully at every chunk's end, so each chunk inflates
// on its own with a raw inflate, and a definition costs the one or two
// chunks it lies in. A gzip file without that table is inflated whole at its
// first read.
//
// Reads keep a few inflated chunks, so one object serves one thread.
class DictdBody {
public:
    DictdBody();
    ~DictdBody();
    DictdBody(const DictdBody&) = delete;
    DictdBody& operator=(const DictdBody&) = delete;

    // Reads the header; a damaged one is said at once.
    DictionaryDamage Open(std::string_view bytes);

    // The length bytes of text at offset, into text.
    DictionaryDamage Read(std::uint64_t offset, std::uint64_t length, std::string& text);

    bool Compressed() const { return m_mode != Mode::Plain; }
    // Chunks of the random-access table (0 for a plain or whole gzip file).
    std::size_t ChunkCount() const { return m_chunkOffsets.empty() ? 0 : m_chunkOffsets.size() - 1; }
    std::uint32_t ChunkLength() const { return m_chunkLength; }

private:
    enum class Mode { Plain, Chunked, WholeGzip };
    DictionaryDamage InflateChunk(std::size_t index, const std::string*& chunk);
    DictionaryDamage InflateWhole();

    std::string_view m_bytes;
    Mode m_mode = Mode::Plain;
    std::uint32_t m_chunkLength = 0;
    std::vector<std::uint64_t> m_chunkOffsets; // where each chunk starts in the file, then where the last ends
    std::string m_whole;                       // the text of a gzip file without a table, once inflated
    bool m_wholeDone = false;
    DictionaryDamage m_wholeDamage = DictionaryDamage::None;

    struct CachedChunk {
        std::size_t index = static_cast<std::size_t>(-1);
        std::string text;
    };
    static constexpr std::size_t kCachedChunks = 16;
    CachedChunk m_cache[kCachedChunks];
    std::size_t m_nextSlot = 0;
    struct Inflater;
    Inflater* m_inflater = nullptr;
};
