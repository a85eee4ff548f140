#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Builds archive bytes by hand, little-endian, so that tests state a file's
// exact content next to the case that needs it.
struct ByteWriter {
    Bytes bytes;

    ByteWriter& U8(std::uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    ByteWriter& U16(std::uint16_t v)
    {
        U8(v & 0xFF);
        return U8(v >> 8);
    }
    ByteWriter& U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        return U16(v >> 16);
    }
    ByteWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    ByteWriter& F32(float v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return U32(bits);
    }
    ByteWriter& Raw(std::string_view s)
    {
        for (char c : s)
            bytes.push_back(static_cast<std::uint8_t>(c));
        return *this;
    }
    ByteWriter& Append(const Bytes& b)
    {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
    ByteWriter& Append(const ByteWriter& other) { return Append(other.bytes); }
    ByteWriter& Fill(std::size_t n, std::uint8_t v)
    {
        bytes.insert(bytes.end(), n, v);
        return *this;
    }
    ByteWriter& Zeros(std::size_t n) { return Fill(n, 0); }
    // A string of fewer than 255 characters: its one-byte length, then the bytes.
    ByteWriter& Str(std::string_view s)
    {
        U8(static_cast<std::uint8_t>(s.size()));
        return Raw(s);
    }
    // A new-class tag with its description.
    ByteWriter& NewClass(std::uint16_t schema, std::string_view name)
    {
        U16(0xFFFF).U16(schema).U16(static_cast<std::uint16_t>(name.size()));
        return Raw(name);
    }
    // The tag of the first "Word" of a quiz list.
    ByteWriter& NewWordClass(std::uint16_t schema = 8) { return NewClass(schema, "Word"); }
    ByteWriter& WordDataClass(std::uint16_t schema = 1, std::string_view name = "WordData")
    {
        return NewClass(schema, name);
    }
    // The fields of a word entry after its tag.
    ByteWriter& Fields(std::string_view word, std::string_view translation, std::int32_t count)
    {
        Str(word).Str(translation);
        return U32(static_cast<std::uint32_t>(count));
    }

    std::span<const std::uint8_t> Span() const { return bytes; }
};
