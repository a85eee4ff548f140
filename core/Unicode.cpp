#include "core/Unicode.h"

#include "archive/Utf8.h"
#include "archive/Windows1252.h"
#include "core/CharClass.h"

#include <memory>

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>

namespace Unicode {

namespace {

const icu::Normalizer2* Nfc()
{
    static const icu::Normalizer2* const nfc = [] {
        UErrorCode error = U_ZERO_ERROR;
        const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(error);
        return U_SUCCESS(error) ? n : nullptr;
    }();
    return nfc;
}

// One case map per thread: the extraction lower-cases on several threads.
UCaseMap* CaseMap()
{
    struct Closer {
        void operator()(UCaseMap* map) const { ucasemap_close(map); }
    };
    thread_local std::unique_ptr<UCaseMap, Closer> map = [] {
        UErrorCode error = U_ZERO_ERROR;
        return std::unique_ptr<UCaseMap, Closer>(ucasemap_open("", U_FOLD_CASE_DEFAULT, &error));
    }();
    return map.get();
}

// Puts a combining grapheme joiner (U+034F) after every 30 combining marks
// in a row, as Unicode's stream-safe text format does. No language writes
// that many marks on one letter, but a hostile text can, and reordering a run
// of marks costs the square of its length in the normaliser: 1 MB of
// alternating marks would take hours. The joiner is itself a mark, so the
// run stays in its word.
void MakeStreamSafe(std::string& text)
{
    constexpr int kMaxRun = 30;
    // A quick look first: real text never has a run this long, and marks are
    // found by the character table without asking ICU.
    bool needed = false;
    int run = 0;
    for (std::size_t i = 0; i < text.size() && !needed;) {
        const std::size_t ascii = Utf8::AsciiRun(text, i);
        if (ascii > 0) {
            run = 0;
            i += ascii;
            continue;
        }
        char32_t cp;
        const std::size_t n = Utf8::Decode(text, i, cp);
        run = n > 0 && (CharClass::Of(cp) & CharClass::kMark) ? run + 1 : 0;
        needed = run > kMaxRun;
        i += n == 0 ? 1 : n;
    }
    if (!needed)
        return;
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    run = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        std::size_t n = Utf8::Decode(text, i, cp);
        if (n == 0)
            n = 1;
        if (n > 1 && u_getCombiningClass(static_cast<UChar32>(cp)) != 0) {
            if (++run > kMaxRun) {
                out += "\xCD\x8F";
                run = 1;
            }
        } else {
            run = 0;
        }
        out.append(text, i, n);
        i += n;
    }
    text = std::move(out);
}

} // namespace

void Normalize(std::string& text)
{
    if (Utf8::IsAscii(text))
        return;
    const icu::Normalizer2* nfc = Nfc();
    if (!nfc)
        return;
    MakeStreamSafe(text);
    UErrorCode error = U_ZERO_ERROR;
    const icu::StringPiece piece(text.data(), static_cast<std::int32_t>(text.size()));
    if (text.size() < 0x7FFFFFFF && nfc->isNormalizedUTF8(piece, error) && U_SUCCESS(error))
        return;
    if (text.size() >= 0x7FFFFFFF) {
        // ICU counts in 32 bits: a text this size is normalised in pieces,
        // each cut before an ASCII character, which never combines with the
        // character before it.
        std::string out;
        out.reserve(text.size());
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t to = std::min(text.size(), from + (std::size_t{1} << 30));
            while (to < text.size() && static_cast<unsigned char>(text[to]) >= 0x80)
                ++to;
            std::string part(text, from, to - from);
            Normalize(part);
            out += part;
            from = to;
        }
        text = std::move(out);
        return;
    }
    std::string out;
    out.reserve(text.size());
    icu::StringByteSink<std::string> sink(&out);
    error = U_ZERO_ERROR;
    nfc->normalizeUTF8(0, piece, sink, nullptr, error);
    if (U_SUCCESS(error))
        text = std::move(out);
}

Prepared PrepareText(std::string& text)
{
    Prepared prepared;
    prepared.replaced = Utf8::MakeValid(text);
    Normalize(text);
    return prepared;
}

std::string DecodeTextFile(std::string text, std::size_t* replaced)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    std::size_t bad = 0;
    // One bad sequence in a UTF-8 file is a damaged character, not another
    // encoding; a text with no valid multi-byte sequence at all is taken as
    // Windows-1252, the code page of older Western text files.
    std::size_t i = 0;
    bool multiByte = false;
    while (i < text.size()) {
        i += Utf8::AsciiRun(text, i);
        if (i >= text.size())
            break;
        char32_t cp;
        const std::size_t n = Utf8::Decode(text, i, cp);
        if (n == 0) {
            ++bad;
            ++i;
        } else {
            multiByte = true;
            i += n;
        }
    }
    if (bad > 0 && !multiByte)
        text = Windows1252::Decode(text);
    const Prepared prepared = PrepareText(text);
    if (replaced)
        *replaced = prepared.replaced;
    return text;
}

void ToLower(std::string_view text, std::string& out)
{
    if (Utf8::IsAscii(text)) {
        out.assign(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
        return;
    }
    // Lower case can be longer than the text ("İ" becomes "i" and a combining
    // dot), so the map is asked again when it needs more room.
    out.resize(text.size() + 8);
    for (;;) {
        UErrorCode error = U_ZERO_ERROR;
        const std::int32_t n = ucasemap_utf8ToLower(CaseMap(), out.data(), static_cast<std::int32_t>(out.size()),
                                                    text.data(), static_cast<std::int32_t>(text.size()), &error);
        if (error == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<std::size_t>(n));
            continue;
        }
        if (U_FAILURE(error)) {
            out.assign(text);
            return;
        }
        out.resize(static_cast<std::size_t>(n));
        return;
    }
}

std::string ToLower(std::string_view text)
{
    std::string out;
    ToLower(text, out);
    return out;
}

bool IsLowerCase(std::string_view text)
{
    if (Utf8::IsAscii(text)) {
        for (char c : text)
            if (c >= 'A' && c <= 'Z')
                return false;
        return true;
    }
    return ToLower(text) == text;
}

std::string Capitalize(std::string_view text)
{
    if (text.empty())
        return {};
    char32_t cp;
    std::size_t n = Utf8::Decode(text, 0, cp);
    if (n == 0)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 2);
    Utf8::Append(out, static_cast<char32_t>(u_totitle(static_cast<UChar32>(cp))));
    out.append(text.substr(n));
    return out;
}

} // namespace Unicode
