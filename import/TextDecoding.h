#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ImportJob;

// A text turned into UTF-8, with what was learnt about its encoding.
struct DecodedText {
    std::string text;      // valid UTF-8, without a byte-order mark
    std::string encoding;  // its IANA name: "UTF-8", "UTF-16LE", "KOI8-R", "windows-1251"
    bool detected = false; // guessed from the bytes, not declared or proven
    std::size_t replaced = 0;
    std::size_t characters = 0;
    bool inNfc = false; // valid UTF-8 read as it was, in NFC already
    bool hasNonStarters = false; // read as UTF-8, with a character that is no NFC starter
};

// The byte-order mark at the start of bytes, if any.
struct ByteOrderMark {
    const char* encoding = nullptr; // "UTF-8", "UTF-16LE", ...; null when there is none
    std::size_t length = 0;
};
ByteOrderMark FindByteOrderMark(std::string_view bytes);

// "UTF-16LE" or "UTF-16BE" when the bytes look like UTF-16 without a
// byte-order mark (most characters of Latin, Cyrillic or Greek text have a
// zero high byte or a zero in every other byte), otherwise null.
const char* GuessUtf16(std::string_view bytes);
// True when the bytes look like no text at all: many NUL bytes that are not
// UTF-16.
bool LooksBinary(std::string_view bytes);

// Decodes a text file's bytes to UTF-8:
// - a byte-order mark decides (UTF-8, UTF-16 or UTF-32, little or big endian);
// - otherwise a UTF-16 pattern of zero bytes, then declaredCharset (an HTML
//   page's or XML document's own charset), when ICU knows it;
// - otherwise valid UTF-8 is UTF-8, and so is a text whose well-formed
//   multi-byte sequences outnumber the ill-formed ones at least ten to one
//   (a UTF-8 book with a few stray Latin-1 bytes): those become U+FFFD;
// - otherwise uchardet guesses the legacy encoding (KOI8-R, windows-1251,
//   ISO-8859-2, ...) and ICU decodes it; windows-1252 when it has no guess.
// Null when the user cancelled.
std::optional<DecodedText> DecodeText(std::string bytes, std::string_view declaredCharset, ImportJob& job);

// Decodes bytes in the named encoding (any name ICU knows), counting what
// became U+FFFD. False when ICU knows no such encoding; text is then left
// empty. Null when the user cancelled.
std::optional<bool> ConvertToUtf8(std::string_view bytes, const char* encoding, ImportJob& job, DecodedText& out);

// uchardet's guess for the bytes, as a name ICU opens; empty for none.
std::string DetectLegacyEncoding(std::string_view bytes);
