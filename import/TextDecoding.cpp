#include "import/TextDecoding.h"

#include "import/ImportJob.h"
#include "import/Utf8Text.h"

#include <uchardet.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Bytes converted between two looks at the cancel button.
constexpr std::size_t kConvertChunk = std::size_t{1} << 20;
// How much of a file uchardet and the UTF-16 guess look at: enough to be
// sure, little enough to stay fast on a large book.
constexpr std::size_t kDetectBytes = std::size_t{1} << 20;
constexpr std::size_t kUtf16SampleBytes = std::size_t{64} << 10;

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Writes U+FFFD for every byte sequence that stands for no character (also
// where ICU would write the SUB control character) and counts them.
void CountingSubstitute(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                        UConverterCallbackReason reason, UErrorCode* error)
{
    if (reason > UCNV_IRREGULAR)
        return;
    ++*static_cast<std::size_t*>(const_cast<void*>(context));
    static const UChar kReplacement = 0xFFFD;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, error);
}

// ICU's IANA name for an open converter ("windows-1251", "KOI8-R").
std::string StandardName(UConverter* converter, const char* fallback)
{
    UErrorCode error = U_ZERO_ERROR;
    const char* internal = ucnv_getName(converter, &error);
    if (U_FAILURE(error) || !internal)
        return fallback;
    // The MIME name where there is one ("ISO-8859-2" rather than IANA's
    // "ISO_8859-2:1987"), as files and web pages write it.
    for (const char* standard : {"MIME", "IANA"}) {
        error = U_ZERO_ERROR;
        const char* name = ucnv_getStandardName(internal, standard, &error);
        if (U_SUCCESS(error) && name)
            return name;
    }
    return internal;
}

// Names that uchardet gives and ICU knows by another one.
const char* IcuAlias(std::string_view name)
{
    if (name == "MAC-CYRILLIC")
        return "x-mac-cyrillic";
    if (name == "MAC-CENTRALEUROPE")
        return "x-mac-centraleurroman";
    if (name == "UHC")
        return "windows-949";
    return nullptr;
}

Converter OpenConverter(const char* name)
{
    UErrorCode error = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &error));
    if (U_FAILURE(error))
        converter.reset();
    if (!converter)
        if (const char* alias = IcuAlias(name)) {
            error = U_ZERO_ERROR;
            converter.reset(ucnv_open(alias, &error));
            if (U_FAILURE(error))
                converter.reset();
        }
    return converter;
}

// The encodings a web page names that browsers read as another.
std::string NormalisedCharset(std::string_view declared)
{
    std::string name;
    for (char c : LowerAscii(declared))
        if (c != ' ' && c != '\t' && c != '"' && c != '\'')
            name += c;
    if (name == "iso-8859-1" || name == "latin1" || name == "us-ascii" || name == "ascii" || name == "iso8859-1" ||
        name == "l1")
        name.assign("windows-1252");
    else if (name == "utf8")
        name.assign("utf-8");
    return name;
}

DecodedText AsUtf8(std::string bytes, bool detected, const Utf8Scan& scan)
{
    DecodedText out;
    out.encoding = "UTF-8";
    out.detected = detected;
    out.characters = scan.characters;
    out.replaced = scan.bad;
    out.text = scan.Valid() ? std::move(bytes) : RepairUtf8(bytes);
    out.inNfc = scan.Valid() && scan.nfcStarters;
    out.hasNonStarters = !scan.nfcStarters;
    return out;
}

} // namespace

ByteOrderMark FindByteOrderMark(std::string_view b)
{
    if (b.starts_with("\xEF\xBB\xBF"))
        return {"UTF-8", 3};
    if (b.starts_with(std::string_view("\xFF\xFE\x00\x00", 4)))
        return {"UTF-32LE", 4};
    if (b.starts_with(std::string_view("\x00\x00\xFE\xFF", 4)))
        return {"UTF-32BE", 4};
    if (b.starts_with("\xFF\xFE"))
        return {"UTF-16LE", 2};
    if (b.starts_with("\xFE\xFF"))
        return {"UTF-16BE", 2};
    return {};
}

const char* GuessUtf16(std::string_view bytes)
{
    const std::size_t n = std::min(bytes.size(), kUtf16SampleBytes) / 2;
    if (n < 2 || !std::memchr(bytes.data(), 0, n * 2))
        return nullptr;
    std::size_t zeroFirst = 0;  // zero in the first byte of a pair: big endian
    std::size_t zeroSecond = 0; // zero in the second byte: little endian
    for (std::size_t i = 0; i < n; ++i) {
        zeroFirst += bytes[2 * i] == 0;
        zeroSecond += bytes[2 * i + 1] == 0;
    }
    // Spaces, digits and punctuation alone are a tenth of any text; the other
    // half of the pairs is hardly ever zero.
    const std::size_t enough = std::max<std::size_t>(n / 20, 1);
    if (zeroSecond >= enough && zeroFirst * 20 <= zeroSecond)
        return "UTF-16LE";
    if (zeroFirst >= enough && zeroSecond * 20 <= zeroFirst)
        return "UTF-16BE";
    return nullptr;
}

bool LooksBinary(std::string_view bytes)
{
    const std::string_view sample = bytes.substr(0, kUtf16SampleBytes);
    const std::size_t zeros = static_cast<std::size_t>(std::count(sample.begin(), sample.end(), '\0'));
    // A stray NUL is tolerated; one byte in a hundred is no text.
    return zeros > 0 && zeros * 100 >= sample.size() && !GuessUtf16(bytes) &&
           !(FindByteOrderMark(bytes).encoding && bytes[0] != '\xEF');
}

std::string DetectLegacyEncoding(std::string_view bytes)
{
    uchardet_t detector = uchardet_new();
    if (!detector)
        return {};
    const std::string_view sample = bytes.substr(0, kDetectBytes);
    std::string name;
    if (uchardet_handle_data(detector, sample.data(), sample.size()) == 0) {
        uchardet_data_end(detector);
        if (const char* charset = uchardet_get_charset(detector))
            name = charset;
    }
    uchardet_delete(detector);
    return name;
}

std::optional<bool> ConvertToUtf8(std::string_view bytes, const char* encoding, ImportJob& job, DecodedText& out)
{
    Converter converter = OpenConverter(encoding);
    if (!converter)
        return false;
    std::size_t replaced = 0;
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), CountingSubstitute, &replaced, nullptr, nullptr, &error);
    if (U_FAILURE(error))
        return false;

    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    std::size_t characters = 0;
    std::vector<UChar> units(std::min(bytes.size(), kConvertChunk) + 16);
    UChar pendingLead = 0; // a lead surrogate whose trail comes in the next batch
    const char* source = bytes.data();
    const char* const end = bytes.data() + bytes.size();
    bool flushed = false;
    while (!flushed) {
        const char* const chunkEnd =
            end - source > static_cast<std::ptrdiff_t>(kConvertChunk) ? source + kConvertChunk : end;
        const bool last = chunkEnd == end;
        for (;;) {
            UChar* target = units.data();
            if (pendingLead)
                *target++ = pendingLead;
            pendingLead = 0;
            error = U_ZERO_ERROR;
            ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source, chunkEnd, nullptr, last,
                           &error);
            if (U_FAILURE(error) && error != U_BUFFER_OVERFLOW_ERROR)
                return false;
            std::size_t count = static_cast<std::size_t>(target - units.data());
            if (count > 0 && U16_IS_LEAD(units[count - 1]) && !(last && error != U_BUFFER_OVERFLOW_ERROR)) {
                pendingLead = units[count - 1];
                --count;
            }
            if (count > 0) {
                // ICU's own UTF-8 writer, a batch at a time; a lone
                // surrogate left at the very end becomes U+FFFD.
                const std::size_t at = text.size();
                text.resize(at + 3 * count);
                int32_t written = 0;
                UErrorCode utf8Error = U_ZERO_ERROR;
                u_strToUTF8WithSub(text.data() + at, static_cast<int32_t>(3 * count), &written, units.data(),
                                   static_cast<int32_t>(count), 0xFFFD, nullptr, &utf8Error);
                if (U_FAILURE(utf8Error))
                    return false;
                text.resize(at + static_cast<std::size_t>(written));
                // Every unit is a character but for the second half of a
                // surrogate pair.
                std::size_t trails = 0;
                for (std::size_t i = 0; i < count; ++i)
                    trails += (units[i] & 0xFC00) == 0xDC00;
                characters += count - trails;
            }
            if (error != U_BUFFER_OVERFLOW_ERROR)
                break;
        }
        flushed = last;
        job.BytesDone(static_cast<std::uint64_t>(source - bytes.data()), bytes.size());
        if (!last && job.CancelRequested())
            return std::nullopt;
    }
    // A lone surrogate that reached the output is no character either.
    out.text = std::move(text);
    out.encoding = StandardName(converter.get(), encoding);
    out.replaced = replaced;
    out.characters = characters;
    return true;
}

std::optional<DecodedText> DecodeText(std::string bytes, std::string_view declaredCharset, ImportJob& job)
{
    const ByteOrderMark bom = FindByteOrderMark(bytes);
    if (bom.encoding && std::strcmp(bom.encoding, "UTF-8") == 0) {
        bytes.erase(0, bom.length);
        const Utf8Scan scan = ScanUtf8(bytes);
        return AsUtf8(std::move(bytes), false, scan);
    }
    DecodedText out;
    if (bom.encoding) {
        const std::optional<bool> done =
            ConvertToUtf8(std::string_view(bytes).substr(bom.length), bom.encoding, job, out);
        if (!done)
            return std::nullopt;
        return out;
    }
    if (const char* utf16 = GuessUtf16(bytes)) {
        const std::optional<bool> done = ConvertToUtf8(bytes, utf16, job, out);
        if (!done)
            return std::nullopt;
        out.detected = true;
        return out;
    }
    if (!declaredCharset.empty()) {
        const std::string name = NormalisedCharset(declaredCharset);
        if (name == "utf-8") {
            const Utf8Scan scan = ScanUtf8(bytes);
            return AsUtf8(std::move(bytes), false, scan);
        }
        // A page that calls itself UTF-16 has no byte-order mark and no
        // zero bytes: it is not UTF-16, whatever it says.
        if (!name.starts_with("utf-16") && !name.starts_with("utf-32")) {
            const std::optional<bool> done = ConvertToUtf8(bytes, name.c_str(), job, out);
            if (!done)
                return std::nullopt;
            if (*done)
                return out;
        }
    }
    const Utf8Scan scan = ScanUtf8(bytes);
    if (scan.Valid() || scan.multibyte >= 10 * scan.bad)
        return AsUtf8(std::move(bytes), false, scan);

    std::string guess = DetectLegacyEncoding(bytes);
    if (guess == "UTF-8" || guess == "ASCII")
        return AsUtf8(std::move(bytes), true, scan);
    // Latin-1 has only control codes where Windows-1252 has Š, €, quotes
    // and dashes; a file that uses those bytes was written as Windows-1252,
    // which is how browsers read every Latin-1 label too.
    if (guess == "ISO-8859-1")
        guess = "WINDOWS-1252";
    if (!guess.empty()) {
        const std::optional<bool> done = ConvertToUtf8(bytes, guess.c_str(), job, out);
        if (!done)
            return std::nullopt;
        if (*done) {
            out.detected = true;
            return out;
        }
    }
    // No guess: the code page most legacy files of Western Europe use.
    const std::optional<bool> done = ConvertToUtf8(bytes, "windows-1252", job, out);
    if (!done)
        return std::nullopt;
    out.detected = true;
    return out;
}
