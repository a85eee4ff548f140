#include "archive/Archive.h"

#include "archive/MemoryPages.h"
#include "archive/Parallel.h"
#include "archive/Utf8.h"
#include "archive/Windows1252.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::uint32_t kMaxIndex = 0x3FFFFFFEu;
// Below this, a string is decoded in one piece.
constexpr std::size_t kBulkPiece = std::size_t{1} << 20;
constexpr std::uint16_t kMaxClassNameLength = 64;

} // namespace

const char* ArchiveErrorKindName(ArchiveErrorKind kind)
{
    switch (kind) {
    case ArchiveErrorKind::EndOfFile: return "end of file";
    case ArchiveErrorKind::BadIndex: return "bad index";
    case ArchiveErrorKind::BadClass: return "bad class";
    case ArchiveErrorKind::BadSchema: return "bad schema";
    case ArchiveErrorKind::WriteFailed: return "write failed";
    case ArchiveErrorKind::TrailingBytes: return "trailing bytes";
    case ArchiveErrorKind::DuplicateKey: return "duplicate key";
    }
    return "unknown";
}

Archive::Archive(ArchiveOutput& output, std::size_t chunkSize)
    : m_output(&output), m_chunk(std::max<std::size_t>(chunkSize, 1))
{
    m_buffer.reserve(m_chunk);
}

Archive::Archive(std::span<const std::uint8_t> bytes, const ClassRegistry& registry)
    : m_in(bytes), m_registry(&registry)
{
    m_loadTable.push_back({}); // index 0 is "no object"
}

Archive::Archive(std::string&& bytes, const ClassRegistry& registry) : m_registry(&registry)
{
    m_ownedInput = std::move(bytes);
    m_ownsInput = true;
    m_in = {reinterpret_cast<const std::uint8_t*>(m_ownedInput.data()), m_ownedInput.size()};
    m_loadTable.push_back({});
}

Archive::~Archive() = default;

void Archive::Fail(ArchiveErrorKind kind, const std::string& what) const
{
    throw ArchiveException(kind, what);
}

// ---------------------------------------------------------------- storing

void Archive::Put(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (size < m_chunk - m_buffer.size()) {
        m_buffer.insert(m_buffer.end(), bytes, bytes + size);
        return;
    }
    // The chunk begun so far is filled up and sent; whole chunks then go out
    // straight from the caller's memory (the output sees the same chunks as
    // if they had been gathered), and the rest begins the next one.
    const std::size_t fill = m_chunk - m_buffer.size();
    m_buffer.insert(m_buffer.end(), bytes, bytes + fill);
    bytes += fill;
    size -= fill;
    Flush();
    for (; size >= m_chunk; bytes += m_chunk, size -= m_chunk)
        if (!m_output->Write(bytes, m_chunk))
            Fail(ArchiveErrorKind::WriteFailed, "the file could not be written");
    m_buffer.insert(m_buffer.end(), bytes, bytes + size);
}

void Archive::Flush()
{
    if (!m_output || m_buffer.empty())
        return;
    if (!m_output->Write(m_buffer.data(), m_buffer.size()))
        Fail(ArchiveErrorKind::WriteFailed, "the file could not be written");
    m_buffer.clear();
}

void Archive::WriteU8(std::uint8_t v)
{
    Put(&v, 1);
}

void Archive::WriteU16(std::uint16_t v)
{
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    Put(b, 2);
}

void Archive::WriteU32(std::uint32_t v)
{
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    Put(b, 4);
}

void Archive::WriteFloat(float v)
{
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    WriteU32(bits);
}

namespace {

// What opens a string stored in the 16-bit form: 0xFF, then 0xFFFE
// (little-endian); its length in units follows.
constexpr std::uint8_t kWideMark[] = {0xFF, 0xFE, 0xFF};

// The prefix of a stored length, in out: 1 byte below 0xFF, 0xFF and 16
// bits below 0xFFFE, or 0xFF 0xFFFF and 32 bits. Returns its size.
std::size_t LengthPrefix(std::size_t n, std::uint8_t* out)
{
    if (n < 0xFF) {
        out[0] = static_cast<std::uint8_t>(n);
        return 1;
    }
    out[0] = 0xFF;
    if (n < 0xFFFE) {
        out[1] = static_cast<std::uint8_t>(n);
        out[2] = static_cast<std::uint8_t>(n >> 8);
        return 3;
    }
    out[1] = 0xFF;
    out[2] = 0xFF;
    for (int i = 0; i < 4; ++i)
        out[3 + i] = static_cast<std::uint8_t>(n >> (8 * i));
    return 7;
}

} // namespace

void Archive::WriteLength(std::size_t n)
{
    std::uint8_t prefix[7];
    Put(prefix, LengthPrefix(n, prefix));
}

namespace {

// UTF-8 (a bad byte becomes U+FFFD, as Utf8::ToUtf16 does) to UTF-16LE bytes
// appended to out; returns the number of 16-bit units.
std::size_t AppendUtf16(std::string_view utf8, std::string& out)
{
    // Written in place: a byte of UTF-8 is at most one unit (a character of
    // four bytes is two), so twice its bytes is room enough. A unit appended
    // at a time cost a check of the string's room for every byte, which made
    // saving a book in any script but Latin take most of a second.
    const std::size_t start = out.size();
    out.resize(start + 2 * utf8.size());
    auto* const first = reinterpret_cast<unsigned char*>(out.data() + start);
    unsigned char* o = first;
    auto unit = [&o](char32_t u) {
        *o++ = static_cast<unsigned char>(u & 0xFF);
        *o++ = static_cast<unsigned char>(u >> 8);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            unit(lead);
            ++i;
            continue;
        }
        // Two bytes (Greek, Cyrillic, Hebrew, Arabic...): always a valid
        // character when the second continues the first.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            unit((static_cast<char32_t>(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            i += 2;
            continue;
        }
        char32_t cp;
        std::size_t n = Utf8::Decode(utf8, i, cp);
        if (n == 0) {
            cp = Utf8::kReplacement;
            n = 1;
        }
        i += n;
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    const auto bytes = static_cast<std::size_t>(o - first);
    out.resize(start + bytes);
    return bytes / 2;
}

// The 16-bit units a UTF-8 text takes, and whether every character of it
// has a byte in Windows-1252 (then how many characters it has).
struct Census {
    bool ascii = true;
    bool narrow = true;
    std::size_t characters = 0;
    std::size_t units = 0;
};

Census TakeCensus(std::string_view utf8)
{
    Census c;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t run = Utf8::AsciiRun(utf8, i);
        c.characters += run;
        c.units += run;
        i += run;
        if (i >= utf8.size())
            break;
        c.ascii = false;
        char32_t cp;
        std::size_t n = Utf8::Decode(utf8, i, cp);
        if (n == 0) {
            c.narrow = false;
            cp = Utf8::kReplacement;
            n = 1;
        } else if (c.narrow && Windows1252::FromCodePoint(cp) < 0) {
            c.narrow = false;
        }
        ++c.characters;
        c.units += cp >= 0x10000 ? 2 : 1;
        i += n;
    }
    return c;
}

// Pieces of a large string worked on at once: enough for every core, few
// enough that their encodings held side by side stay small.
constexpr std::size_t kStorePiece = std::size_t{1} << 20;

// Appends to out the bytes WriteString writes for utf8, a string shorter
// than a bulk one; scratch holds its encoding on the way.
void AppendStored(std::string_view utf8, std::string& out, std::string& scratch)
{
    std::uint8_t prefix[7];
    auto append = [&out](const void* bytes, std::size_t size) { out.append(static_cast<const char*>(bytes), size); };
    // Most strings are ASCII, whose bytes are the same in both encodings.
    if (Utf8::IsAscii(utf8)) {
        append(prefix, LengthPrefix(utf8.size(), prefix));
        append(utf8.data(), utf8.size());
        return;
    }
    if (Windows1252::Encode(utf8, scratch)) {
        append(prefix, LengthPrefix(scratch.size(), prefix));
        append(scratch.data(), scratch.size());
        return;
    }
    scratch.clear();
    const std::size_t units = AppendUtf16(utf8, scratch);
    append(kWideMark, sizeof kWideMark);
    append(prefix, LengthPrefix(units, prefix));
    append(scratch.data(), scratch.size());
}

// Strings written together are encoded on several threads in batches of
// this much UTF-8; below a batch of this, on the calling thread.
constexpr std::size_t kStringsBatch = std::size_t{1} << 20;
constexpr std::size_t kStringsOnThreads = std::size_t{128} << 10;

// Encodes rounds of pieces on all threads, each round sent (in order, by
// one of them) while the next is encoded: sending is one thread's copy
// into the file, which the others would otherwise wait for. Two rounds are
// held at a time, of at most `most` pieces each.
class RoundSender {
public:
    RoundSender(unsigned most, std::function<void(const std::string&)> send)
        : m_encoding(most), m_ready(most), m_send(std::move(send))
    {
    }

    // Encodes pieces 0 ... pieces - 1 of a round with encode(piece, out),
    // out being the piece's buffer (as the round before it left it), while
    // the round before is sent.
    void Round(unsigned pieces, const std::function<void(unsigned, std::string&)>& encode)
    {
        const unsigned sending = m_readyPieces > 0 ? 1 : 0;
        Parallel::For(pieces + sending, [&](unsigned job) {
            if (job < sending)
                Flush();
            else
                encode(job - sending, m_encoding[job - sending]);
        });
        std::swap(m_encoding, m_ready);
        m_readyPieces = pieces;
    }

    // Sends the round encoded last, if not sent yet.
    void Flush()
    {
        for (unsigned p = 0; p < m_readyPieces; ++p)
            m_send(m_ready[p]);
        m_readyPieces = 0;
    }

private:
    std::vector<std::string> m_encoding;
    std::vector<std::string> m_ready;
    unsigned m_readyPieces = 0;
    std::function<void(const std::string&)> m_send;
};

} // namespace

void Archive::WriteString(std::string_view utf8)
{
    if (utf8.size() >= 2 * kStorePiece) {
        WriteBulkString(utf8);
        return;
    }
    // ASCII goes out straight from the caller's memory.
    if (Utf8::IsAscii(utf8)) {
        WriteLength(utf8.size());
        Put(utf8.data(), utf8.size());
        return;
    }
    m_encoded.clear();
    AppendStored(utf8, m_encoded, m_scratch);
    Put(m_encoded.data(), m_encoded.size());
}

void Archive::WriteStrings(std::size_t count, const std::function<std::string_view(std::size_t)>& string)
{
    const unsigned threads = Parallel::HardwareThreads();
    RoundSender sender(threads, [this](const std::string& bytes) { Put(bytes.data(), bytes.size()); });
    std::vector<std::size_t> bounds;
    for (std::size_t i = 0; i < count;) {
        // A batch: the strings from i on up to a megabyte of them; a string
        // of a bulk string's size goes alone.
        std::size_t bytes = 0;
        std::size_t end = i;
        for (; end < count && bytes < kStringsBatch; ++end) {
            const std::size_t size = string(end).size();
            if (size >= 2 * kStorePiece)
                break;
            bytes += size;
        }
        if (threads < 2 || bytes < kStringsOnThreads) {
            sender.Flush();
            for (const std::size_t last = std::max(end, i + 1); i < last; ++i)
                WriteString(string(i));
            continue;
        }
        // Cut where each piece has about its share of the batch's bytes.
        bounds.assign(1, i);
        std::size_t seen = 0;
        for (std::size_t k = i; k < end && bounds.size() < threads; ++k) {
            seen += string(k).size();
            if (seen * threads >= bytes * bounds.size())
                bounds.push_back(k + 1);
        }
        if (bounds.back() != end)
            bounds.push_back(end);
        sender.Round(static_cast<unsigned>(bounds.size() - 1), [&](unsigned p, std::string& out) {
            std::string scratch;
            out.clear();
            for (std::size_t k = bounds[p]; k < bounds[p + 1]; ++k)
                AppendStored(string(k), out, scratch);
        });
        i = end;
    }
    sender.Flush();
}

// The same bytes as WriteString, for a string of megabytes (the text of a
// sample): its form is chosen and it is encoded in pieces on several
// threads, a few pieces at a time, so the encoding is never held whole.
void Archive::WriteBulkString(std::string_view utf8)
{
    const unsigned pieces = static_cast<unsigned>(utf8.size() / kStorePiece + 1);
    const std::vector<std::size_t> bounds = Parallel::CharacterBounds(utf8, pieces);
    std::vector<Census> census(pieces);
    const unsigned threads = Parallel::HardwareThreads();
    // In rounds of as many pieces as threads, whatever the text's size.
    for (unsigned first = 0; first < pieces; first += threads)
        Parallel::For(std::min(threads, pieces - first), [&](unsigned p) {
            const unsigned piece = first + p;
            census[piece] = TakeCensus(utf8.substr(bounds[piece], bounds[piece + 1] - bounds[piece]));
        });
    Census all;
    for (const Census& c : census) {
        all.ascii &= c.ascii;
        all.narrow &= c.narrow;
        all.characters += c.characters;
        all.units += c.units;
    }
    if (all.ascii) {
        WriteLength(utf8.size());
        Put(utf8.data(), utf8.size());
        return;
    }
    // Rounds of half the threads, so that the two held at a time take as
    // much memory as one round of all of them.
    const unsigned perRound = std::max(1u, std::min(threads, pieces) / 2);
    auto encodeAndSend = [&](const std::function<void(std::string_view, std::string&)>& encode) {
        RoundSender sender(perRound, [this](const std::string& bytes) { Put(bytes.data(), bytes.size()); });
        for (unsigned first = 0; first < pieces; first += perRound)
            sender.Round(std::min(perRound, pieces - first), [&](unsigned p, std::string& out) {
                encode(utf8.substr(bounds[first + p], bounds[first + p + 1] - bounds[first + p]), out);
            });
        sender.Flush();
    };
    if (all.narrow) {
        WriteLength(all.characters);
        encodeAndSend([](std::string_view piece, std::string& out) { Windows1252::Encode(piece, out); });
        return;
    }
    Put(kWideMark, sizeof kWideMark);
    WriteLength(all.units);
    encodeAndSend([](std::string_view piece, std::string& out) {
        out.clear();
        AppendUtf16(piece, out);
    });
}

void Archive::WriteCount(std::size_t n)
{
    if (n < 0xFFFF) {
        WriteU16(static_cast<std::uint16_t>(n));
    } else {
        WriteU16(0xFFFF);
        WriteU32(static_cast<std::uint32_t>(n));
    }
}

void Archive::WriteTag(std::uint32_t index, bool classIndex)
{
    if (index < kBigObjectTag) {
        WriteU16(static_cast<std::uint16_t>(index | (classIndex ? kClassTag : 0)));
    } else {
        WriteU16(kBigObjectTag);
        WriteU32(index | (classIndex ? kBigClassTag : 0));
    }
}

void Archive::WriteClassOfNewObject(const ClassInfo& cls)
{
    if (auto it = m_storeMap.find(&cls); it != m_storeMap.end()) {
        WriteTag(it->second, true);
    } else {
        const std::size_t nameLength = std::strlen(cls.name);
        WriteU16(kNewClassTag);
        WriteU16(static_cast<std::uint16_t>(cls.schema & 0xFFFF));
        WriteU16(static_cast<std::uint16_t>(nameLength));
        Put(cls.name, nameLength);
        if (m_nextIndex > kMaxIndex)
            Fail(ArchiveErrorKind::BadIndex, "too many objects for one archive");
        m_storeMap.emplace(&cls, m_nextIndex++);
    }
    if (m_nextIndex > kMaxIndex)
        Fail(ArchiveErrorKind::BadIndex, "too many objects for one archive");
}

void Archive::WriteObject(const SerializableObject* object)
{
    if (!object) {
        WriteU16(kNullTag);
        return;
    }
    if (auto it = m_storeMap.find(object); it != m_storeMap.end()) {
        WriteTag(it->second, false);
        return;
    }
    WriteClassOfNewObject(object->GetRuntimeClass());
    m_storeMap.emplace(object, m_nextIndex++);
    // Serialize is the one entry point for both directions, so it is not const.
    const_cast<SerializableObject*>(object)->Serialize(*this);
}

void Archive::WriteNewObjectHeader(const ClassInfo& cls)
{
    WriteClassOfNewObject(cls);
    ++m_nextIndex;
}

// ---------------------------------------------------------------- loading

const std::uint8_t* Archive::Take(std::size_t size)
{
    if (size > Remaining())
        Fail(ArchiveErrorKind::EndOfFile, "unexpected end of file");
    const std::uint8_t* p = m_in.data() + m_pos;
    m_pos += size;
    return p;
}

std::uint8_t Archive::ReadU8()
{
    return *Take(1);
}

std::uint16_t Archive::ReadU16()
{
    const std::uint8_t* p = Take(2);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t Archive::ReadU32()
{
    const std::uint8_t* p = Take(4);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

float Archive::ReadFloat()
{
    const std::uint32_t bits = ReadU32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

Archive::StringSpan Archive::ReadStringSpan()
{
    return StringSpanAt(m_pos);
}

Archive::StringSpan Archive::StringSpanAt(std::size_t& position) const
{
    auto take = [&](std::size_t size) {
        if (position > m_in.size() || size > m_in.size() - position)
            Fail(ArchiveErrorKind::EndOfFile, "unexpected end of file");
        const std::uint8_t* p = m_in.data() + position;
        position += size;
        return p;
    };
    auto u16 = [&] {
        const std::uint8_t* p = take(2);
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    };
    auto u32 = [&] {
        const std::uint8_t* p = take(4);
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    };
    // 1-byte length; 0xFF brings a 16-bit one; 0xFFFF a 32-bit one. The 16-bit
    // value 0xFFFE instead announces 16-bit characters, whose length follows in
    // the same scheme.
    StringSpan span;
    std::uint32_t length = *take(1);
    if (length == 0xFF) {
        std::uint16_t w = u16();
        if (w == 0xFFFE) {
            span.wide = true;
            length = *take(1);
            if (length == 0xFF) {
                w = u16();
                length = w < 0xFFFF ? w : u32();
            }
        } else {
            length = w < 0xFFFF ? w : u32();
        }
    }
    span.length = length;
    // Checked before anything is taken: 2 bytes per character must be there.
    if (span.wide && length > (m_in.size() - position) / 2)
        Fail(ArchiveErrorKind::EndOfFile, "unexpected end of file");
    span.bytes = take(span.wide ? std::size_t{length} * 2 : length);
    return span;
}

std::string Archive::Decode(const StringSpan& span, std::string_view* view)
{
    std::string decoded;
    const std::string_view text = DecodeInto(span, decoded);
    if (text.data() != decoded.data()) {
        if (view) {
            *view = text;
            return {};
        }
        return std::string(text);
    }
    if (view)
        *view = {};
    return decoded;
}

std::string Archive::ReadString()
{
    return Decode(ReadStringSpan());
}

void Archive::Seek(std::size_t position)
{
    if (position > m_in.size())
        Fail(ArchiveErrorKind::EndOfFile, "unexpected end of file");
    m_pos = position;
}

void Archive::Discard(const std::uint8_t* from, const std::uint8_t* to) const
{
    if (m_ownsInput && to > from)
        MemoryPages::Release(from, static_cast<std::size_t>(to - from));
}

std::string Archive::TakeText(const StringSpan& span, bool knownAscii)
{
    const auto* input = reinterpret_cast<const std::uint8_t*>(m_ownedInput.data());
    const std::string_view bytes(reinterpret_cast<const char*>(span.bytes), span.wide ? 0 : span.length);
    const bool ours =
        m_ownsInput && m_in.data() == input && span.bytes >= input && span.bytes + span.length == m_in.data() + m_pos;
    if (!ours || span.wide || (!knownAscii && !Utf8::IsAscii(bytes)))
        return DecodeBulk(span);
    // What follows the text is kept aside, and reading goes on there.
    m_rest.assign(m_in.begin() + static_cast<std::ptrdiff_t>(m_pos), m_in.end());
    m_in = m_rest;
    m_pos = 0;
    const std::size_t offset = static_cast<std::size_t>(span.bytes - input);
    char* data = m_ownedInput.data();
    if (offset >= span.length) {
        // Apart from its new place (the sentences before it are at least as
        // long): copied on several threads.
        const unsigned pieces = Parallel::PiecesFor(span.length, kBulkPiece);
        const std::size_t step = span.length / pieces + 1;
        Parallel::For(pieces, [&](unsigned p) {
            const std::size_t from = std::min(span.length, p * step);
            const std::size_t to = std::min(span.length, from + step);
            std::memcpy(data + from, data + offset + from, to - from);
        });
    } else {
        std::memmove(data, data + offset, span.length);
    }
    m_ownedInput.resize(span.length);
    MemoryPages::Release(data + span.length + 1, m_ownedInput.capacity() - span.length - 1);
    m_ownsInput = false;
    return std::move(m_ownedInput);
}

namespace {

// The UTF-8 length of Windows-1252 bytes, and the conversion into room of
// that length.
std::size_t NarrowSize(const std::uint8_t* bytes, std::size_t length)
{
    std::size_t size = length;
    for (std::size_t i = 0; i < length; ++i)
        if (bytes[i] >= 0x80)
            size += Windows1252::ToCodePoint(bytes[i]) < 0x800 ? 1 : 2;
    return size;
}

void NarrowInto(const std::uint8_t* bytes, std::size_t length, char* out)
{
    const std::string_view view(reinterpret_cast<const char*>(bytes), length);
    for (std::size_t i = 0; i < length;) {
        const std::size_t run = Utf8::AsciiRun(view, i);
        std::memcpy(out, bytes + i, run);
        out += run;
        i += run;
        if (i >= length)
            break;
        const char32_t cp = Windows1252::ToCodePoint(bytes[i++]);
        if (cp < 0x800) {
            *out++ = static_cast<char>(0xC0 | (cp >> 6));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (cp >> 12));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
}

// The same for the 16-bit form (little-endian units), by the rules of
// Utf8::FromUtf16: a pair is one character, an unpaired surrogate U+FFFD.
template <typename Out>
void WideTo(const std::uint8_t* bytes, std::size_t count, Out&& out)
{
    auto unit = [bytes](std::size_t i) -> char32_t { return bytes[2 * i] | (bytes[2 * i + 1] << 8); };
    for (std::size_t i = 0; i < count; ++i) {
        char32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = Utf8::kReplacement;
        }
        out(cp);
    }
}

// As WideTo reads them: each unit 1 to 3 bytes by its value (a lone half is
// U+FFFD, 3), and a high half followed by a low one, 3 + 3 that way, is one
// character of 4. No unit belongs to two such pairs (the second half of one
// is no first half), so they are counted apart, without a branch.
std::size_t WideSize(const std::uint8_t* bytes, std::size_t count)
{
    auto unit = [bytes](std::size_t i) -> unsigned { return bytes[2 * i] | (bytes[2 * i + 1] << 8); };
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned u = unit(i);
        size += 1 + (u >= 0x80) + (u >= 0x800);
    }
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < count; ++i)
        pairs += static_cast<std::size_t>((unit(i) & 0xFC00) == 0xD800) & ((unit(i + 1) & 0xFC00) == 0xDC00);
    return size - 2 * pairs;
}

void WideInto(const std::uint8_t* bytes, std::size_t count, char* out)
{
    WideTo(bytes, count, [&](char32_t cp) {
        if (cp < 0x80) {
            *out++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out++ = static_cast<char>(0xC0 | (cp >> 6));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (cp >> 12));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (cp >> 18));
            *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    });
}

} // namespace

std::string_view Archive::DecodeInto(const StringSpan& span, std::string& buffer)
{
    if (!span.wide) {
        const std::string_view bytes(reinterpret_cast<const char*>(span.bytes), span.length);
        if (Utf8::IsAscii(bytes))
            return bytes;
        buffer = Windows1252::Decode(bytes);
        return buffer;
    }
    buffer.resize(WideSize(span.bytes, span.length));
    WideInto(span.bytes, span.length, buffer.data());
    return buffer;
}

std::size_t Archive::Utf8Size(const StringSpan& span)
{
    return span.wide ? WideSize(span.bytes, span.length) : NarrowSize(span.bytes, span.length);
}

std::string Archive::DecodeBulk(const StringSpan& span) const
{
    const std::size_t bytesPerUnit = span.wide ? 2 : 1;
    const std::size_t inputBytes = span.length * bytesPerUnit;
    if (inputBytes < 2 * kBulkPiece) {
        std::string text = Decode(span);
        Discard(span.bytes, span.bytes + inputBytes);
        return text;
    }
    // Pieces of whole characters: a wide piece never ends between the two
    // halves of a surrogate pair, so each decodes alone as the whole would.
    const unsigned pieces = Parallel::PiecesFor(span.length, kBulkPiece);
    std::vector<std::size_t> bounds(pieces + 1, span.length);
    bounds[0] = 0;
    auto unit = [&](std::size_t i) { return static_cast<char16_t>(span.bytes[2 * i] | (span.bytes[2 * i + 1] << 8)); };
    for (unsigned p = 1; p < pieces; ++p) {
        std::size_t b = std::max(bounds[p - 1], span.length / pieces * p);
        if (span.wide)
            while (b < span.length && b > 0 && unit(b - 1) >= 0xD800 && unit(b - 1) <= 0xDBFF)
                ++b;
        bounds[p] = b;
    }
    std::vector<std::size_t> sizes(pieces + 1, 0);
    Parallel::For(pieces, [&](unsigned p) {
        const std::size_t from = bounds[p];
        const std::size_t count = bounds[p + 1] - from;
        sizes[p + 1] = span.wide ? WideSize(span.bytes + 2 * from, count) : NarrowSize(span.bytes + from, count);
    });
    for (unsigned p = 0; p < pieces; ++p)
        sizes[p + 1] += sizes[p];
    std::string text;
    MemoryPages::ResizeForFill(text, sizes[pieces]);
    Parallel::For(pieces, [&](unsigned p) {
        const std::size_t from = bounds[p];
        const std::size_t count = bounds[p + 1] - from;
        if (span.wide)
            WideInto(span.bytes + 2 * from, count, text.data() + sizes[p]);
        else if (sizes[p + 1] - sizes[p] == count)
            std::memcpy(text.data() + sizes[p], span.bytes + from, count);
        else
            NarrowInto(span.bytes + from, count, text.data() + sizes[p]);
        Discard(span.bytes + from * bytesPerUnit, span.bytes + (from + count) * bytesPerUnit);
    });
    return text;
}

std::string Archive::LeadingClassName(std::span<const std::uint8_t> bytes, bool keyFirst)
{
    static const ClassRegistry none{};
    try {
        Archive ar(bytes, none);
        std::uint32_t count = ar.ReadU16();
        if (count == 0xFFFF)
            count = ar.ReadU32();
        if (count == 0)
            return {};
        if (keyFirst)
            (void)ar.ReadString();
        if (ar.ReadU16() != kNewClassTag)
            return {};
        (void)ar.ReadU16(); // schema
        const std::uint16_t length = ar.ReadU16();
        if (length == 0 || length >= kMaxClassNameLength)
            return {};
        const std::uint8_t* name = ar.Take(length);
        return std::string(reinterpret_cast<const char*>(name), length);
    } catch (const ArchiveException&) {
        return {};
    }
}

std::uint32_t Archive::ReadCount(std::size_t minElementBytes)
{
    std::uint32_t n = ReadU16();
    if (n == 0xFFFF)
        n = ReadU32();
    if (minElementBytes == 0)
        minElementBytes = 1;
    if (n > Remaining() / minElementBytes)
        Fail(ArchiveErrorKind::EndOfFile, "a count runs past the end of the file");
    return n;
}

const Archive::LoadEntry* Archive::LoadEntryAt(std::uint32_t index) const
{
    // Dense while every object read is kept; after objects read by header
    // only, the table skips their indices and is searched.
    if (index < m_loadTable.size() && m_loadTable[index].index == index)
        return &m_loadTable[index];
    auto it = std::lower_bound(m_loadTable.begin(), m_loadTable.end(), index,
                               [](const LoadEntry& e, std::uint32_t i) { return e.index < i; });
    return it != m_loadTable.end() && it->index == index ? &*it : nullptr;
}

Archive::ObjectRef Archive::ReadReference(const ClassInfo*& cls, std::uint32_t& schema)
{
    const std::uint16_t w = ReadU16();
    std::uint32_t t;
    if (w == kBigObjectTag)
        t = ReadU32();
    else
        t = (static_cast<std::uint32_t>(w & kClassTag) << 16) | (w & 0x7FFFu);

    if (!(t & kBigClassTag)) {
        if (t == 0)
            return {RefKind::Null, nullptr};
        const LoadEntry* entry = LoadEntryAt(t);
        if (!entry || !entry->object)
            Fail(ArchiveErrorKind::BadIndex, "a reference to an object that was never read");
        return {RefKind::Existing, entry->object};
    }

    if (w == kNewClassTag) {
        schema = ReadU16();
        const std::uint16_t nameLength = ReadU16();
        if (nameLength >= kMaxClassNameLength)
            Fail(ArchiveErrorKind::BadClass, "a class name of 64 bytes or more");
        const std::uint8_t* name = Take(nameLength);
        cls = m_registry->Find(std::string_view(reinterpret_cast<const char*>(name), nameLength));
        if (!cls)
            Fail(ArchiveErrorKind::BadClass,
                 "an unknown class '" + std::string(reinterpret_cast<const char*>(name), nameLength) + "'");
        const std::uint32_t own = cls->schema & ~VERSIONABLE_SCHEMA;
        if (schema != own && !(cls->schema & VERSIONABLE_SCHEMA))
            Fail(ArchiveErrorKind::BadSchema, std::string("class ") + cls->name + " has schema " + std::to_string(own) +
                                                  ", not " + std::to_string(schema));
        if (m_nextIndex > kMaxIndex)
            Fail(ArchiveErrorKind::BadIndex, "too many objects for one archive");
        m_loadTable.push_back({m_nextIndex, schema, cls, nullptr});
        ++m_nextIndex;
    } else {
        const std::uint32_t c = t & ~kBigClassTag;
        const LoadEntry* entry = c == 0 ? nullptr : LoadEntryAt(c);
        if (!entry || !entry->cls)
            Fail(ArchiveErrorKind::BadIndex, "a reference to a class that was never read");
        cls = entry->cls;
        schema = entry->schema;
    }
    if (m_nextIndex > kMaxIndex)
        Fail(ArchiveErrorKind::BadIndex, "too many objects for one archive");
    return {RefKind::New, nullptr};
}

Archive::ObjectRef Archive::ReadObject()
{
    const ClassInfo* cls = nullptr;
    std::uint32_t schema = 0;
    const ObjectRef ref = ReadReference(cls, schema);
    if (ref.kind != RefKind::New)
        return ref;
    if (!cls->create)
        Fail(ArchiveErrorKind::BadClass, std::string("class ") + cls->name + " cannot be created by name");

    std::unique_ptr<SerializableObject> created = cls->create();
    SerializableObject* object = created.get();
    m_owned.push_back(std::move(created));
    m_loadTable.push_back({m_nextIndex, 0, nullptr, object});
    ++m_nextIndex;

    const std::uint32_t outer = m_currentSchema;
    m_currentSchema = schema;
    object->Serialize(*this);
    m_currentSchema = outer;
    return {RefKind::New, object};
}

std::uint32_t Archive::ReadNewObjectHeader(const ClassInfo& required)
{
    const ClassInfo* cls = nullptr;
    std::uint32_t schema = 0;
    const ObjectRef ref = ReadReference(cls, schema);
    if (ref.kind == RefKind::Null)
        Fail(ArchiveErrorKind::BadIndex, "a missing object where one is required");
    if (ref.kind == RefKind::Existing)
        Fail(ArchiveErrorKind::BadIndex, "an object that is stored twice");
    if (cls != &required)
        Fail(ArchiveErrorKind::BadClass,
             std::string("an object of class ") + cls->name + " where " + required.name + " is required");
    // Nothing is kept for it: a later reference to it reads as one to an
    // object never read.
    ++m_nextIndex;
    return schema;
}

std::unique_ptr<SerializableObject> Archive::TakeObject(SerializableObject* object)
{
    for (auto it = m_owned.begin(); it != m_owned.end(); ++it) {
        if (it->get() == object) {
            std::unique_ptr<SerializableObject> taken = std::move(*it);
            m_owned.erase(it);
            return taken;
        }
    }
    return nullptr;
}

std::unique_ptr<SerializableObject> Archive::ReadNewObject(const ClassInfo& required)
{
    const ObjectRef ref = ReadObject();
    if (ref.kind == RefKind::Null)
        Fail(ArchiveErrorKind::BadIndex, "a missing object where one is required");
    if (ref.kind == RefKind::Existing)
        Fail(ArchiveErrorKind::BadIndex, "an object that is stored twice");
    if (&ref.object->GetRuntimeClass() != &required)
        Fail(ArchiveErrorKind::BadClass, std::string("an object of class ") + ref.object->GetRuntimeClass().name +
                                             " where " + required.name + " is required");
    // The object was the last one created, unless it created objects of its own.
    if (m_owned.back().get() == ref.object) {
        std::unique_ptr<SerializableObject> taken = std::move(m_owned.back());
        m_owned.pop_back();
        return taken;
    }
    return TakeObject(ref.object);
}

std::uint32_t Archive::GetObjectSchema()
{
    const std::uint32_t schema = m_currentSchema;
    m_currentSchema = 0xFFFFFFFFu;
    return schema;
}
