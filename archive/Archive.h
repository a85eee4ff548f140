#pragma once

#include "archive/ArchiveError.h"
#include "archive/ArchiveOutput.h"
#include "archive/ClassRegistry.h"
#include "archive/SerializableObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <absl/container/flat_hash_map.h>

// One archive on one file, either storing (writing) or loading (reading). It
// keeps the object table that gives classes and objects their indices, and the
// schemas recorded for classes while loading. Every error throws
// ArchiveException and ends the operation.
class Archive {
public:
    static constexpr std::size_t kBufferSize = 4096;

    // A storing archive that sends its bytes to output in chunks of
    // chunkSize (the last one shorter).
    explicit Archive(ArchiveOutput& output, std::size_t chunkSize = kBufferSize);
    // A loading archive over the whole file's bytes, which must outlive it.
    Archive(std::span<const std::uint8_t> bytes, const ClassRegistry& registry);
    // A loading archive that owns the file's bytes: it gives their memory
    // back as they are read (see Discard) and may hand them over (TakeText).
    Archive(std::string&& bytes, const ClassRegistry& registry);
    ~Archive();

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsStoring() const { return m_output != nullptr; }
    bool IsLoading() const { return m_output == nullptr; }

    // Writes out what is still buffered. Storing archives must be flushed (or
    // closed) before the output is finished; the destructor does not write.
    void Flush();

    // --- plain values, little-endian ---
    void WriteU8(std::uint8_t v);
    void WriteU16(std::uint16_t v);
    void WriteU32(std::uint32_t v);
    void WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }
    void WriteFloat(float v);
    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
    float ReadFloat();

    // --- strings ---
    // Text is UTF-8 in the program. A string whose characters all have a byte
    // in Windows-1252 is stored in that code page (a length prefix of 1, 3 or
    // 7 bytes, then the bytes); any other in the 16-bit form (0xFF 0xFFFE,
    // the prefix counting 16-bit units, then UTF-16LE). Reading takes both
    // forms; an unpaired surrogate reads as U+FFFD.
    void WriteString(std::string_view utf8);
    // Writes string(0) ... string(count - 1) as WriteString would one by
    // one: a book's sentences, encoded on several threads a megabyte at a
    // time. string may be called on any thread, more than once for an index.
    void WriteStrings(std::size_t count, const std::function<std::string_view(std::size_t)>& string);
    std::string ReadString();

    // A stored string not yet decoded: where its bytes lie in the archive's
    // input and in which form. Lets a reader hold many strings at the cost
    // of a few bytes each and decode them later, while the input lives.
    struct StringSpan {
        const std::uint8_t* bytes = nullptr;
        std::size_t length = 0; // bytes, or 16-bit units when wide
        bool wide = false;
    };
    StringSpan ReadStringSpan();
    // The stored string at position (which moves past it), read as
    // ReadStringSpan would without moving the archive: several threads may
    // read spans of one loading archive at once this way.
    StringSpan StringSpanAt(std::size_t& position) const;
    // The span as UTF-8. An 8-bit ASCII span needs no conversion: then
    // *view points at its bytes and the result is empty.
    static std::string Decode(const StringSpan& span, std::string_view* view = nullptr);
    // The span as UTF-8, as Decode gives it: its own bytes when they are
    // 8-bit ASCII, or else buffer, whose memory serves call after call.
    static std::string_view DecodeInto(const StringSpan& span, std::string& buffer);
    // The length in bytes of the span as UTF-8, without decoding it.
    static std::size_t Utf8Size(const StringSpan& span);
    // The span as UTF-8, for one that may be most of the file (the text of
    // a sample): decoded in pieces on several threads, and its bytes given
    // back as they are decoded when the input may be discarded.
    std::string DecodeBulk(const StringSpan& span) const;

    // --- memory of a loading archive that owns its bytes ---
    // The input's bytes [from, to) are no longer needed (spans into them are
    // never decoded again); their pages go back to the system. Nothing
    // happens when the archive reads the caller's bytes.
    void Discard(const std::uint8_t* from, const std::uint8_t* to) const;
    // The span just read as UTF-8, as DecodeBulk gives it. When the archive
    // owns its input and the span is 8-bit ASCII, the input's own memory
    // becomes the string (the bytes moved to its front), so that a book's
    // text is not copied nor held twice; every span read before it is dead
    // afterwards, and reading goes on with the bytes after it. knownAscii:
    // the caller has found the span to be 8-bit ASCII already, so it is not
    // read through again.
    std::string TakeText(const StringSpan& span, bool knownAscii = false);

    // --- element counts of collections ---
    void WriteCount(std::size_t n);
    // minElementBytes: the least number of bytes one element occupies, so that a
    // count the rest of the file cannot hold is an end-of-file error at once.
    std::uint32_t ReadCount(std::size_t minElementBytes = 1);

    // --- object references ---
    // Writes a reference: null, a back-reference, or a new object with its
    // class description (first time) or class index, followed by its fields.
    void WriteObject(const SerializableObject* object);
    // Writes the reference of a new object of class cls, as WriteObject would,
    // for an object the caller writes the fields of next and nothing refers
    // to again (the entries of a word list): nothing is kept per object, so
    // millions of them cost no memory here.
    void WriteNewObjectHeader(const ClassInfo& cls);

    enum class RefKind { Null, Existing, New };
    struct ObjectRef {
        RefKind kind;
        SerializableObject* object; // owned by the archive until taken
    };
    // Reads any reference. New objects stay owned by the archive until
    // TakeObject; they are destroyed with the archive otherwise.
    ObjectRef ReadObject();
    std::unique_ptr<SerializableObject> TakeObject(SerializableObject* object);
    // Reads a reference that must be a new object of class `required`: a null,
    // a back-reference (BadIndex) or another class (BadClass) is damage.
    std::unique_ptr<SerializableObject> ReadNewObject(const ClassInfo& required);
    // The same without creating the object: the caller reads its fields next,
    // under the returned schema (the one GetObjectSchema would give). Nothing
    // is kept for it; a later reference to it is damage (BadIndex).
    std::uint32_t ReadNewObjectHeader(const ClassInfo& required);

    // The schema recorded for the class of the object being read; asked once per
    // object, a second call gives 0xFFFFFFFF.
    std::uint32_t GetObjectSchema();

    // Bytes not yet read.
    std::size_t Remaining() const { return m_in.size() - m_pos; }
    // Where a loading archive reads, and going back (or forth) to a place it
    // told: a reader may pass over many small strings once to reach what
    // follows them, and read them again afterwards.
    std::size_t Tell() const { return m_pos; }
    void Seek(std::size_t position);

    // The class named by the first object of an archive that begins with a
    // non-zero element count (and, with keyFirst, a string key before the
    // object), as every analysis with words and every quiz list does; "" when
    // the bytes do not begin that way. Lets a reader tell such a file from a
    // text without reading all of it.
    static std::string LeadingClassName(std::span<const std::uint8_t> bytes, bool keyFirst);

private:
    void Put(const void* data, std::size_t size);
    const std::uint8_t* Take(std::size_t size);
    [[noreturn]] void Fail(ArchiveErrorKind kind, const std::string& what) const;
    void WriteTag(std::uint32_t index, bool classIndex);
    void WriteClassOfNewObject(const ClassInfo& cls);
    void WriteBulkString(std::string_view utf8);
    void WriteLength(std::size_t n);

    // storing
    ArchiveOutput* m_output = nullptr;
    std::size_t m_chunk = kBufferSize;
    std::vector<std::uint8_t> m_buffer;
    std::string m_encoded;                                      // a string as stored, reused
    std::string m_scratch;                                      // its encoding on the way, reused
    absl::flat_hash_map<const void*, std::uint32_t> m_storeMap; // class or object -> index

    // loading
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
    const ClassRegistry* m_registry = nullptr;
    struct LoadEntry {
        std::uint32_t index = 0;
        std::uint32_t schema = 0;             // schema recorded for that class
        const ClassInfo* cls = nullptr;       // a class entry
        SerializableObject* object = nullptr; // an object entry
    };
    // Classes and kept objects, by rising index (index 0 unused); objects
    // read by header only have no entry.
    std::vector<LoadEntry> m_loadTable;
    const LoadEntry* LoadEntryAt(std::uint32_t index) const;
    // Reads a reference; for a new object, its class and schema (the class
    // entry is made when the class is new), the object's index not yet taken.
    ObjectRef ReadReference(const ClassInfo*& cls, std::uint32_t& schema);
    std::vector<std::unique_ptr<SerializableObject>> m_owned;
    std::uint32_t m_currentSchema = 0xFFFFFFFFu;
    std::string m_ownedInput;         // the input, when the archive owns it
    std::vector<std::uint8_t> m_rest; // what followed a text taken over
    bool m_ownsInput = false;

    std::uint32_t m_nextIndex = 1;
};
