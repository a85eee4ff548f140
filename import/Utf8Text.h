#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What one pass over bytes found about them as UTF-8.
struct Utf8Scan {
    std::size_t bad = 0;        // ill-formed sequences, each one that would become U+FFFD
    std::size_t multibyte = 0;  // well-formed sequences of 2 to 4 bytes
    std::size_t characters = 0; // code points, counting each bad sequence as one
    // Every character has combining class 0 and is NFC at once (ICU's quick
    // check): valid bytes are then in NFC already, with nothing to prepare.
    bool nfcStarters = true;

    bool Valid() const { return bad == 0; }
};

// Scans bytes as UTF-8, eight ASCII bytes at a time where it can, a book in
// pieces on several threads (pieces 0 lets the size decide; the counts are
// the same for any number of pieces).
Utf8Scan ScanUtf8(std::string_view bytes, unsigned pieces = 0);
// The bytes with every ill-formed sequence (each maximal subpart, as Unicode
// recommends) replaced by U+FFFD.
std::string RepairUtf8(std::string_view bytes);
// The text with A-Z as a-z and every other byte as it is: for tag names,
// charsets and extensions, which are ASCII.
std::string LowerAscii(std::string_view text);
// Appends the code point as UTF-8; a surrogate or a value past U+10FFFF
// becomes U+FFFD.
void AppendCodePoint(std::string& out, std::uint32_t codePoint);
