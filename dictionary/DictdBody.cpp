/*
 * Gives out slices of a dictionary text by offset and length, whether it is stored plain, as
 * ordinary gzip or as dictzip, gzip with a table of chunk sizes. Open comes first: it parses the
 * header, picks the mode and records where compressed data starts, but inflates nothing, so damage
 * in the data shows up only in Read. Read copies from plain text directly, inflates an ordinary
 * gzip body once and keeps it, and for dictzip inflates just the chunks a slice touches, through a
 * small cache.
 */
#include "dictionary/DictdBody.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kFlagHeaderCrc = 0x02;
constexpr unsigned char kFlagExtra = 0x04;
constexpr unsigned char kFlagName = 0x08;
constexpr unsigned char kFlagComment = 0x10;

// A definition is a few kilobytes; one of more than this is an index
// pointing at garbage, not a word worth the memory.
constexpr std::uint64_t kLongestDefinition = 16u << 20;
// A whole gzip text without a table is inflated into memory; the largest
// Debian dictionary has some 100 MB of text.
constexpr std::uint64_t kLargestWholeText = 1u << 30;

// Little-endian, so bytes 34 12 give 0x1234. The casts keep a byte of 0x80 or more from being
// sign-extended where char is signed. There is no bounds check: the caller must know that at + 1
// lies inside bytes.
unsigned Le16(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

} // namespace

// Negative window bits select raw deflate: Open has already stepped over the gzip header, and a
// chunk has none of its own. ready keeps inflateEnd away from a stream that was never set up.
struct DictdBody::Inflater {
    z_stream stream{};
    bool ready = false;
    Inflater() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
    ~Inflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
};

DictdBody::DictdBody() = default;

// The inflater is made at the first chunk that needs one, so the pointer may still be null here,
// which delete accepts.
DictdBody::~DictdBody()
{
    delete m_inflater;
}

DictionaryDamage DictdBody::Open(std::string_view bytes)
{
    m_bytes = bytes;
    m_mode = Mode::Plain;
    m_chunkOffsets.clear();
    m_chunkLength = 0;
    // A slot is matched by chunk index alone, so one left filled would answer for the same index
    // of the next body.
    for (CachedChunk& slot : m_cache)
        slot = CachedChunk{};
    m_whole.clear();
    m_wholeDone = false;
    // Without the gzip signature the bytes are the text itself, which is no damage.
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0x1f ||
        static_cast<unsigned char>(bytes[1]) != 0x8b)
        return DictionaryDamage::None;
    // gzip: ID1 ID2 CM FLG MTIME(4) XFL OS, then the optional fields.
    if (bytes.size() < 10 || bytes[2] != 8)
        return DictionaryDamage::BadHeader;
    const auto flags = static_cast<unsigned char>(bytes[3]);
    std::size_t at = 10;
    std::string_view table;
    if (flags & kFlagExtra) {
        if (at + 2 > bytes.size())
            return DictionaryDamage::BadHeader;
        const std::size_t extraLength = Le16(bytes, at);
        at += 2;
        if (at + extraLength > bytes.size())
            return DictionaryDamage::BadHeader;
        // Subfields: SI1 SI2 LEN(2) DATA.
        for (std::size_t sub = at; sub + 4 <= at + extraLength;) {
            const std::size_t length = Le16(bytes, sub + 2);
            if (sub + 4 + length > at + extraLength)
                return DictionaryDamage::BadChunkTable;
            // Other subfields are stepped over, since gzip lets several tools share the extra
            // field.
            if (bytes[sub] == 'R' && bytes[sub + 1] == 'A')
                table = bytes.substr(sub + 4, length);
            sub += 4 + length;
        }
        at += extraLength;
    }
    // Both fields end in a zero byte, and gzip puts the name before the comment, so the order of
    // this list matters.
    for (const unsigned char flag : {kFlagName, kFlagComment}) {
        if (flags & flag) {
            const std::size_t end = bytes.find('\0', at);
            if (end == std::string_view::npos)
                return DictionaryDamage::BadHeader;
            at = end + 1;
        }
    }
    if (flags & kFlagHeaderCrc)
        at += 2;
    // Catches the two checksum bytes skipped above running past the end; InflateWhole relies on it
    // when it subtracts the start from the size.
    if (at > bytes.size())
        return DictionaryDamage::BadHeader;
    // An RA subfield without data also lands here. The single offset stored is where the deflate
    // data begins.
    if (table.empty()) {
        m_mode = Mode::WholeGzip;
        m_chunkOffsets.push_back(at);
        return DictionaryDamage::None;
    }
    // VER(2) = 1, CHLEN(2), CHCNT(2), then CHCNT compressed sizes.
    if (table.size() < 6 || Le16(table, 0) != 1)
        return DictionaryDamage::BadChunkTable;
    m_chunkLength = Le16(table, 2);
    const std::size_t count = Le16(table, 4);
    if (m_chunkLength == 0 || table.size() < 6 + 2 * count)
        return DictionaryDamage::BadChunkTable;
    m_mode = Mode::Chunked;
    m_chunkOffsets.reserve(count + 1);
    // Turns sizes into offsets: data at 100 with sizes 40 and 30 gives 100, 140, 170. The extra
    // last entry lets InflateChunk take index + 1 as the end of any chunk.
    std::uint64_t offset = at;
    for (std::size_t i = 0; i < count; ++i) {
        m_chunkOffsets.push_back(offset);
        offset += Le16(table, 6 + 2 * i);
    }
    m_chunkOffsets.push_back(offset);
    return DictionaryDamage::None;
}

// On success chunk points into a cache slot and holds only until that slot is refilled, so Read
// copies from it before asking for another.
DictionaryDamage DictdBody::InflateChunk(std::size_t index, const std::string*& chunk)
{
    for (const CachedChunk& slot : m_cache)
        if (slot.index == index) {
            chunk = &slot.text;
            return DictionaryDamage::None;
        }
    const std::uint64_t begin = m_chunkOffsets[index];
    const std::uint64_t end = m_chunkOffsets[index + 1];
    if (end > m_bytes.size())
        return DictionaryDamage::Truncated;
    if (!m_inflater)
        m_inflater = new Inflater;
    if (!m_inflater->ready)
        return DictionaryDamage::BadChunk;
    // Slots are refilled in turn; a hit does not change the order.
    CachedChunk& slot = m_cache[m_nextSlot];
    m_nextSlot = (m_nextSlot + 1) % kCachedChunks;
    // Unmarked until the chunk has passed every check, so a failed inflate leaves no slot claiming
    // to hold it.
    slot.index = static_cast<std::size_t>(-1);
    slot.text.resize(m_chunkLength);
    z_stream& stream = m_inflater->stream;
    inflateReset(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_bytes.data() + begin));
    stream.avail_in = static_cast<uInt>(end - begin);
    stream.next_out = reinterpret_cast<Bytef*>(slot.text.data());
    stream.avail_out = m_chunkLength;
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END && !(status == Z_BUF_ERROR && stream.avail_out == 0))
        return DictionaryDamage::BadChunk;
    const std::size_t produced = m_chunkLength - stream.avail_out;
    // dictzip keeps no checksum of a chunk, so a chunk is whole only when it
    // fills its length (the last may be shorter) from exactly its bytes;
    // this is also why a chunk is always inflated to its end.
    if (produced == 0 || (produced < m_chunkLength && index + 1 < ChunkCount()) ||
        (stream.avail_in != 0 && status != Z_STREAM_END))
        return DictionaryDamage::BadChunk;
    slot.text.resize(produced);
    slot.index = index;
    chunk = &slot.text;
    return DictionaryDamage::None;
}

DictionaryDamage DictdBody::InflateWhole()
{
    if (m_wholeDone)
        return m_wholeDamage;
    // Set before the work, so a body that fails is not inflated again at each Read.
    m_wholeDone = true;
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return m_wholeDamage = DictionaryDamage::BadChunk;
    const std::uint64_t start = m_chunkOffsets.front();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_bytes.data() + start));
    stream.avail_in = static_cast<uInt>(std::min<std::uint64_t>(m_bytes.size() - start, UINT32_MAX));
    char buffer[1 << 16];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        m_whole.append(buffer, sizeof buffer - stream.avail_out);
        // Borrows an error status to end the loop; it is reported as BadChunk below.
        if (m_whole.size() > kLargestWholeText)
            status = Z_MEM_ERROR;
    }
    inflateEnd(&stream);
    // Only a stream that reached its end counts, and partial text is dropped. Z_BUF_ERROR means
    // inflate could make no progress with a fresh buffer: the input ran out.
    if (status != Z_STREAM_END) {
        m_whole.clear();
        m_wholeDamage = status == Z_BUF_ERROR ? DictionaryDamage::Truncated : DictionaryDamage::BadChunk;
    }
    return m_wholeDamage;
}

DictionaryDamage DictdBody::Read(std::uint64_t offset, std::uint64_t length, std::string& text)
{
    text.clear();
    if (length > kLongestDefinition)
        return DictionaryDamage::TooLarge;
    if (m_mode == Mode::Plain || m_mode == Mode::WholeGzip) {
        if (m_mode == Mode::WholeGzip)
            if (const DictionaryDamage damage = InflateWhole(); damage != DictionaryDamage::None)
                return damage;
        const std::string_view all = m_mode == Mode::Plain ? m_bytes : std::string_view(m_whole);
        // Comparing length with what is left after offset avoids a sum that could overflow.
        if (offset > all.size() || length > all.size() - offset)
            return DictionaryDamage::PastEnd;
        text.assign(all.substr(offset, length));
        return DictionaryDamage::None;
    }
    const std::uint64_t end = offset + length;
    if (end > static_cast<std::uint64_t>(ChunkCount()) * m_chunkLength)
        return DictionaryDamage::PastEnd;
    text.reserve(length);
    // Each pass takes what one chunk can give. With chunks of 1000, offset 1990 and length 20, the
    // first pass takes 10 bytes at 990 of chunk 1, the second 10 bytes at 0 of chunk 2.
    for (std::uint64_t at = offset; at < end;) {
        const std::size_t index = static_cast<std::size_t>(at / m_chunkLength);
        const std::string* chunk = nullptr;
        if (const DictionaryDamage damage = InflateChunk(index, chunk); damage != DictionaryDamage::None) {
            text.clear();
            return damage;
        }
        const std::uint64_t inChunk = at - static_cast<std::uint64_t>(index) * m_chunkLength;
        // The check before the loop counts the last chunk as full. If chunk 2 of three holds only
        // 400 of 1000 bytes, offset 2500 passes there and is refused here; without this the
        // subtraction below would wrap.
        if (inChunk >= chunk->size()) {
            text.clear();
            return DictionaryDamage::PastEnd;
        }
        const std::uint64_t take = std::min<std::uint64_t>(end - at, chunk->size() - inChunk);
        text.append(*chunk, inChunk, take);
        at += take;
    }
    return DictionaryDamage::None;
}
