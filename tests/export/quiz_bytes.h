#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Builds archive bytes by hand, so that the fixtures say byte for byte what a
// file holds instead of trusting the writer under test.
struct QuizBytes {
    std::vector<std::uint8_t> bytes;

    QuizBytes& U8(std::uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    QuizBytes& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
    QuizBytes& U32(std::uint32_t v) { return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16)); }
    QuizBytes& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    QuizBytes& F32(float v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return U32(bits);
    }
    QuizBytes& Raw(std::string_view s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Strings shorter than 255 bytes: a 1-byte length, then the bytes.
    QuizBytes& Str(std::string_view s) { return U8(static_cast<std::uint8_t>(s.size())).Raw(s); }
    QuizBytes& Zeros(std::size_t n)
    {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    QuizBytes& Append(const QuizBytes& other)
    {
        bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
        return *this;
    }
    // The tag of the first "Word" in an archive: a new class of the given schema.
    QuizBytes& NewWordClass(std::uint16_t schema = 8) { return U16(0xFFFF).U16(schema).U16(4).Raw("Word"); }

    std::span<const std::uint8_t> Span() const { return bytes; }
};

inline std::vector<std::uint8_t> ToBytes(const std::string& s) { return {s.begin(), s.end()}; }
