// Plain values, strings, counts and buffering of the archive: the byte forms
// existing files and Recallio depend on, and how a reader copes with bytes that
// promise more than the file holds.
#include "archive/Archive.h"
#include "archive/Parallel.h"
#include "archive/Utf8.h"
#include "archive/Windows1252.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/LargestAllocation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
namespace {

const ClassRegistry kNoClasses;

// Runs read on a loading archive; the error kind it threw, if any.
std::optional<ArchiveErrorKind> LoadError(const Bytes& bytes, const std::function<void(Archive&)>& read)
{
    try {
        Archive ar(bytes, kNoClasses);
        read(ar);
    } catch (const ArchiveException& e) {
        return e.Kind();
    }
    return std::nullopt;
}

std::string Repeat(std::size_t n, char c = 'x')
{
    return std::string(n, c);
}

} // namespace

// ---------------------------------------------------------------- numbers

TEST(ArchiveValues, NumbersAreLittleEndianAndReadBack)
{
    const Bytes bytes = Store([](Archive& ar) {
        ar.WriteU8(0xAB);
        ar.WriteU16(0x1234);
        ar.WriteU32(0x89ABCDEFu);
        ar.WriteI32(-2);
        ar.WriteFloat(1.0f);
        ar.WriteFloat(-0.5f);
    });
    const Bytes expected = {0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF,
                            0xFF, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xBF};
    EXPECT_EQ(bytes, expected);

    Archive ar(bytes, kNoClasses);
    EXPECT_TRUE(ar.IsLoading());
    EXPECT_EQ(ar.ReadU8(), 0xAB);
    EXPECT_EQ(ar.ReadU16(), 0x1234);
    EXPECT_EQ(ar.ReadU32(), 0x89ABCDEFu);
    EXPECT_EQ(ar.ReadI32(), -2);
    EXPECT_EQ(ar.ReadFloat(), 1.0f);
    EXPECT_EQ(ar.ReadFloat(), -0.5f);
    EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(ArchiveValues, ReadingPastTheEndIsEndOfFile)
{
    const Bytes three = {1, 2, 3};
    EXPECT_EQ(LoadError(three, [](Archive& ar) { ar.ReadU32(); }), ArchiveErrorKind::EndOfFile);
    EXPECT_EQ(LoadError(three, [](Archive& ar) { ar.ReadFloat(); }), ArchiveErrorKind::EndOfFile);
    EXPECT_EQ(LoadError(three,
                        [](Archive& ar) {
                            ar.ReadU16();
                            ar.ReadU16();
                        }),
              ArchiveErrorKind::EndOfFile);
    EXPECT_EQ(LoadError({}, [](Archive& ar) { ar.ReadU8(); }), ArchiveErrorKind::EndOfFile);
    EXPECT_EQ(LoadError(three,
                        [](Archive& ar) {
                            ar.ReadU16();
                            ar.ReadU8();
                        }),
              std::nullopt);
}

// ---------------------------------------------------------------- strings

struct StringPrefixCase {
    std::size_t length;
    Bytes prefix;
};

class ArchiveStringPrefix : public testing::TestWithParam<StringPrefixCase> {};

TEST_P(ArchiveStringPrefix, WritesTheShortestPrefixAndReadsBack)
{
    const StringPrefixCase& c = GetParam();
    const std::string text = Repeat(c.length, 'q');
    const Bytes bytes = Store([&](Archive& ar) { ar.WriteString(text); });
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix);

    Archive ar(bytes, kNoClasses);
    EXPECT_EQ(ar.ReadString(), text);
    EXPECT_EQ(ar.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ArchiveStringPrefix,
                         testing::Values(StringPrefixCase{0, {0x00}}, StringPrefixCase{1, {0x01}},
                                         StringPrefixCase{254, {0xFE}}, StringPrefixCase{255, {0xFF, 0xFF, 0x00}},
                                         StringPrefixCase{256, {0xFF, 0x00, 0x01}},
                                         StringPrefixCase{65533, {0xFF, 0xFD, 0xFF}},
                                         StringPrefixCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                                         StringPrefixCase{65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                                         StringPrefixCase{100000, {0xFF, 0xFF, 0xFF, 0xA0, 0x86, 0x01, 0x00}}));

TEST(ArchiveValues, EveryCodePageByteReadsAndWritesBackAsItself)
{
    // Every byte value, NUL and the code page's upper half included, is text,
    // and an 8-bit string of them is saved again as the very same bytes.
    Bytes stored = ByteWriter{}.U8(0xFF).U16(256).bytes;
    for (int c = 0; c < 256; ++c)
        stored.push_back(static_cast<std::uint8_t>(c));
    Archive ar(stored, kNoClasses);
    const std::string text = ar.ReadString();
    EXPECT_EQ(text.substr(0, 4), std::string("\0\x01\x02\x03", 4));
    EXPECT_EQ(text.substr(text.size() - 4), "\xC3\xBE\xC3\xBF"); // "þÿ" in UTF-8
    EXPECT_EQ(Store([&](Archive& out) { out.WriteString(text); }), stored);
}

// Other writers may use a longer prefix than needed; it reads the same.
TEST(ArchiveValues, LongerPrefixesThanNeededAreRead)
{
    const Bytes sixteen = ByteWriter{}.U8(0xFF).U16(3).Raw("abc").bytes;
    const Bytes thirtyTwo = ByteWriter{}.U8(0xFF).U16(0xFFFF).U32(3).Raw("abc").bytes;
    for (const Bytes& bytes : {sixteen, thirtyTwo}) {
        Archive ar(bytes, kNoClasses);
        EXPECT_EQ(ar.ReadString(), "abc");
        EXPECT_EQ(ar.Remaining(), 0u);
    }
}

// ---------------------------------------------------------------- 16-bit strings

namespace {
Bytes Wide(std::u16string_view text, int prefixForm)
{
    ByteWriter w;
    w.U8(0xFF).U16(0xFFFE);
    if (prefixForm == 1)
        w.U8(static_cast<std::uint8_t>(text.size()));
    else if (prefixForm == 2)
        w.U8(0xFF).U16(static_cast<std::uint16_t>(text.size()));
    else
        w.U8(0xFF).U16(0xFFFF).U32(static_cast<std::uint32_t>(text.size()));
    for (char16_t c : text)
        w.U16(c);
    return w.bytes;
}
const std::u16string kLongWide(300, u'\u00E9');
const std::string kLongWideUtf8 = [] {
    std::string s;
    for (int i = 0; i < 300; ++i)
        s += "\xC3\xA9";
    return s;
}();
} // namespace

struct WideCase {
    const char* name;
    Bytes bytes;
    std::string utf8;
};

class ArchiveWideString : public testing::TestWithParam<WideCase> {};

TEST_P(ArchiveWideString, ReadsAsUtf8)
{
    const WideCase& c = GetParam();
    Archive ar(c.bytes, kNoClasses);
    EXPECT_EQ(ar.ReadString(), c.utf8);
    EXPECT_EQ(ar.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Forms, ArchiveWideString,
                         testing::Values(WideCase{"Empty", Wide(u"", 1), ""}, WideCase{"Ascii", Wide(u"hi", 1), "hi"},
                                         WideCase{"SixteenBitLength", Wide(kLongWide, 2), kLongWideUtf8},
                                         WideCase{"ThirtyTwoBitLength", Wide(u"abc", 4), "abc"},
                                         // An unpaired half of a pair has no character: it reads
                                         // as U+FFFD, which the next save keeps.
                                         WideCase{"UnpairedSurrogates",
                                                  Wide(u"a\xD800"
                                                       u"b\xDC00",
                                                       1),
                                                  "a\xEF\xBF\xBD"
                                                  "b\xEF\xBF\xBD"},
                                         WideCase{"Pair", Wide(u"\xD83D\xDE00", 1), "\xF0\x9F\x98\x80"},
                                         WideCase{"Cyrillic", Wide(u"\u043C\u0438\u0440", 1),
                                                  "\xD0\xBC\xD0\xB8\xD1\x80"}),
                         [](const testing::TestParamInfo<WideCase>& info) { return std::string(info.param.name); });

// Each string takes the 8-bit form when the code page holds every character
// of it, so Western documents keep their bytes, and the 16-bit form otherwise.
struct FormCase {
    const char* name;
    std::string utf8;
    Bytes bytes;
};

class ArchiveStringForm : public testing::TestWithParam<FormCase> {};

TEST_P(ArchiveStringForm, IsChosenByTheCharactersAndReadsBack)
{
    const FormCase& c = GetParam();
    const Bytes bytes = Store([&](Archive& ar) { ar.WriteString(c.utf8); });
    EXPECT_EQ(bytes, c.bytes);
    Archive ar(bytes, kNoClasses);
    EXPECT_EQ(ar.ReadString(), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, ArchiveStringForm,
    testing::Values(
        FormCase{"Ascii", "cat", {3, 'c', 'a', 't'}}, FormCase{"Latin1", "caf\xC3\xA9", {4, 'c', 'a', 'f', 0xE9}},
        FormCase{"EuroAndQuotes", "\xE2\x82\xAC\xE2\x80\x9C", {2, 0x80, 0x93}},
        // The five bytes the code page leaves open read as C1
        // controls and go back to the same bytes.
        FormCase{"UndefinedBytes", "\xC2\x81\xC2\x9D", {2, 0x81, 0x9D}},
        FormCase{"Cyrillic", "\xD0\xBC\xD0\xB8\xD1\x80", {0xFF, 0xFE, 0xFF, 3, 0x3C, 0x04, 0x38, 0x04, 0x40, 0x04}},
        FormCase{"MixedTakesTheWideForm", "a\xC5\x82", {0xFF, 0xFE, 0xFF, 2, 'a', 0, 0x42, 0x01}},
        FormCase{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80", {0xFF, 0xFE, 0xFF, 2, 0x3D, 0xD8, 0x00, 0xDE}}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- counts

struct CountCase {
    std::size_t count;
    Bytes bytes;
};

class ArchiveCount : public testing::TestWithParam<CountCase> {};

TEST_P(ArchiveCount, WritesItsFormAndReadsBack)
{
    const CountCase& c = GetParam();
    const Bytes bytes = Store([&](Archive& ar) { ar.WriteCount(c.count); });
    EXPECT_EQ(bytes, c.bytes);

    // A count is only believed when the rest of the file can hold it.
    Bytes withElements = bytes;
    withElements.insert(withElements.end(), c.count, 0);
    Archive ar(withElements, kNoClasses);
    EXPECT_EQ(ar.ReadCount(1), c.count);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ArchiveCount,
                         testing::Values(CountCase{0, {0x00, 0x00}}, CountCase{1, {0x01, 0x00}},
                                         CountCase{65534, {0xFE, 0xFF}},
                                         CountCase{65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                                         CountCase{65536, {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}}));

TEST(ArchiveValues, CountIsCheckedAgainstTheSmallestElement)
{
    const Bytes twoFit = ByteWriter{}.U16(2).Fill(6, 0).bytes;
    const Bytes threeDoNot = ByteWriter{}.U16(3).Fill(6, 0).bytes;
    EXPECT_EQ(LoadError(twoFit, [](Archive& ar) { EXPECT_EQ(ar.ReadCount(3), 2u); }), std::nullopt);
    EXPECT_EQ(LoadError(threeDoNot, [](Archive& ar) { ar.ReadCount(3); }), ArchiveErrorKind::EndOfFile);
    // An element of zero bytes still takes one.
    EXPECT_EQ(LoadError(ByteWriter{}.U16(1).bytes, [](Archive& ar) { ar.ReadCount(0); }), ArchiveErrorKind::EndOfFile);
}

// ---------------------------------------------------------------- hostile lengths

struct HostileCase {
    const char* name;
    Bytes bytes;
    std::function<void(Archive&)> read;
};

class ArchiveHostile : public testing::TestWithParam<HostileCase> {};

// A length or count of billions in a file of a few bytes fails at once, and
// never asks for memory anywhere near the announced size.
TEST_P(ArchiveHostile, FailsAsEndOfFileWithoutAllocating)
{
    const HostileCase& c = GetParam();
    ASSERT_LE(c.bytes.size(), 20u);
    std::optional<ArchiveErrorKind> error;
    std::size_t largest = 0;
    {
        LargestAllocation tracker;
        try {
            Archive ar(c.bytes, kNoClasses);
            c.read(ar);
        } catch (const ArchiveException& e) {
            error = e.Kind();
        }
        largest = tracker.Largest();
    }
    EXPECT_EQ(error, ArchiveErrorKind::EndOfFile);
    EXPECT_LT(largest, 4096u);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, ArchiveHostile,
    testing::Values(
        HostileCase{"StringOf4Billion", ByteWriter{}.U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFFu).Raw("abcdefghijkl").bytes,
                    [](Archive& ar) { ar.ReadString(); }},
        HostileCase{"StringOf65533", ByteWriter{}.U8(0xFF).U16(0xFFFD).Raw("abcdefghijklmnop").bytes,
                    [](Archive& ar) { ar.ReadString(); }},
        HostileCase{"OneByteLengthTooLong", ByteWriter{}.U8(20).Raw("abc").bytes, [](Archive& ar) { ar.ReadString(); }},
        HostileCase{"WideOf2Billion",
                    ByteWriter{}.U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(0x7FFFFFFFu).Raw("abcdefgh").bytes,
                    [](Archive& ar) { ar.ReadString(); }},
        HostileCase{"WideOf4Billion",
                    ByteWriter{}.U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFFu).Raw("abcdefgh").bytes,
                    [](Archive& ar) { ar.ReadString(); }},
        HostileCase{"WideHalfCharacterShort",
                    ByteWriter{}.U8(0xFF).U16(0xFFFE).U8(3).Raw(std::string_view("a\0b\0c", 5)).bytes,
                    [](Archive& ar) { ar.ReadString(); }},
        HostileCase{"WideMarkerCutOff", ByteWriter{}.U8(0xFF).U16(0xFFFE).bytes, [](Archive& ar) { ar.ReadString(); }},
        HostileCase{"CountOf4Billion", ByteWriter{}.U16(0xFFFF).U32(0xFFFFFFFFu).Fill(14, 0).bytes,
                    [](Archive& ar) { ar.ReadCount(1); }},
        HostileCase{"CountOf65534", ByteWriter{}.U16(0xFFFE).Fill(18, 0).bytes, [](Archive& ar) { ar.ReadCount(1); }},
        HostileCase{"CountCutOff", ByteWriter{}.U16(0xFFFF).U16(1).bytes, [](Archive& ar) { ar.ReadCount(1); }}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- buffering

namespace {

// Records the size of every chunk it receives and refuses the chunk numbered
// failAt (1-based; 0 never fails).
class ChunkOutput : public ArchiveOutput {
public:
    explicit ChunkOutput(int failAt = 0) : m_failAt(failAt) {}
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        if (++m_calls == m_failAt)
            return false;
        m_sizes.push_back(size);
        m_bytes.insert(m_bytes.end(), data, data + size);
        return true;
    }
    std::vector<std::size_t> m_sizes;
    Bytes m_bytes;

private:
    int m_failAt;
    int m_calls = 0;
};

} // namespace

TEST(ArchiveBuffer, SendsFullChunksThenTheRestOnFlush)
{
    ChunkOutput out;
    Archive ar(out);
    ASSERT_TRUE(ar.IsStoring());
    ar.WriteString(Repeat(9997)); // 3 prefix bytes: 10000 bytes in all
    EXPECT_EQ(out.m_sizes, (std::vector<std::size_t>{4096, 4096}));
    ar.Flush();
    EXPECT_EQ(out.m_sizes, (std::vector<std::size_t>{4096, 4096, 1808}));
    ar.Flush(); // nothing left to send
    EXPECT_EQ(out.m_sizes.size(), 3u);
    EXPECT_EQ(out.m_bytes.size(), 10000u);
    EXPECT_EQ(out.m_bytes[0], 0xFF);
    EXPECT_EQ(out.m_bytes.back(), 'x');
}

TEST(ArchiveBuffer, NothingWrittenSendsNothing)
{
    ChunkOutput out;
    Archive ar(out);
    ar.Flush();
    EXPECT_TRUE(out.m_sizes.empty());
}

TEST(ArchiveBuffer, RefusedChunkIsWriteFailed)
{
    for (int failAt = 1; failAt <= 3; ++failAt) {
        SCOPED_TRACE(failAt);
        ChunkOutput out(failAt);
        std::optional<ArchiveErrorKind> error;
        try {
            Archive ar(out);
            ar.WriteString(Repeat(9997));
            ar.Flush();
        } catch (const ArchiveException& e) {
            error = e.Kind();
        }
        EXPECT_EQ(error, ArchiveErrorKind::WriteFailed);
        EXPECT_EQ(out.m_sizes.size(), static_cast<std::size_t>(failAt - 1));
    }
}

// The allocation bound above would hold vacuously if the tracker saw nothing.
TEST(LargestAllocationTracker, SeesAnAllocation)
{
    LargestAllocation tracker;
    auto block = std::make_unique<std::vector<char>>(100000);
    EXPECT_GE(tracker.Largest(), 100000u);
}

// ----------------------------------------------------- strings of megabytes

// The text of a book is encoded and decoded in pieces on several threads.
// Whatever the pieces, the bytes must be those of the plain encoding, built
// here by the code page and UTF-16 conversions one whole string at a time.
namespace {

Bytes PlainForm(const std::string& utf8)
{
    Bytes bytes;
    auto length = [&](std::size_t n) {
        bytes.push_back(0xFF);
        bytes.push_back(0xFF);
        bytes.push_back(0xFF);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    };
    std::string narrow;
    if (Windows1252::Encode(utf8, narrow)) {
        length(narrow.size());
        bytes.insert(bytes.end(), narrow.begin(), narrow.end());
        return bytes;
    }
    const std::u16string wide = Utf8::ToUtf16(utf8);
    bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF}); // the 16-bit form, then its length
    length(wide.size());
    for (const char16_t unit : wide) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// n bytes or a little more of unit repeated, with special put at every
// step bytes (so it falls on piece bounds somewhere).
std::string Book(const std::string& unit, std::size_t n, const std::string& special = {}, std::size_t step = 0)
{
    std::string text;
    text.reserve(n + unit.size() + special.size());
    while (text.size() < n) {
        text += unit;
        if (step && text.size() % step < unit.size())
            text += special;
    }
    return text;
}

struct BulkCase {
    const char* name;
    std::string utf8;
};

class ArchiveBulkString : public testing::TestWithParam<BulkCase> {};

} // namespace

TEST_P(ArchiveBulkString, HasThePlainBytesAndReadsBack)
{
    const std::string& text = GetParam().utf8;
    ASSERT_GT(text.size(), std::size_t{3} << 20);
    const Bytes bytes = Store([&](Archive& ar) { ar.WriteString(text); });
    ASSERT_EQ(bytes, PlainForm(text));
    Archive ar(bytes, kNoClasses);
    const Archive::StringSpan span = ar.ReadStringSpan();
    EXPECT_EQ(ar.DecodeBulk(span), Archive::Decode(span));
    EXPECT_EQ(ar.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ArchiveBulkString,
    testing::Values(BulkCase{"Ascii", Book("In the beginning God created. ", 3u << 20)},
                    BulkCase{"CodePage", Book("caf\u00e9 \u201cna\u00efve\u201d \u20ac ", 3u << 20)},
                    BulkCase{"CodePageThenOneCyrillicLetter", Book("caf\u00e9 ", 3u << 20) + "\u043c"},
                    BulkCase{"Cyrillic", Book("\u043c\u0438\u0440 \u0434\u043e\u043c ", 3u << 20)},
                    // Pairs everywhere, so that piece bounds fall between halves.
                    BulkCase{"Pairs", Book("\U0001F600a\U0001F601", 3u << 20)},
                    BulkCase{"Chinese", Book("\u4f60\u597d\u3002", 3u << 20)},
                    // Bytes that are no UTF-8 take the wide form, as U+FFFD.
                    BulkCase{"BadBytes", Book("abc ", 3u << 20, "\xC3(\xFF", 4097)}),
    [](const testing::TestParamInfo<BulkCase>& info) { return std::string(info.param.name); });

// A string of more pieces than the machine has threads is encoded and sent
// in rounds, each sent while the next is encoded; the last round holds
// fewer pieces than the others, and nothing of an earlier round may follow.
TEST(ArchiveBulkString, EncodedInRoundsHasThePlainBytes)
{
    const std::size_t size = (std::size_t{Parallel::HardwareThreads()} + 2) * (std::size_t{1} << 20) + 12345;
    for (const std::string& text : {Book("caf\u00e9 \u201cna\u00efve\u201d ", size),
                                    Book("\u043c\u0438\u0440 \u0434\u043e\u043c ", size, "\U0001F600", 100003)}) {
        const Bytes bytes = Store([&](Archive& ar) { ar.WriteString(text); });
        ASSERT_EQ(bytes.size(), PlainForm(text).size());
        ASSERT_TRUE(bytes == PlainForm(text));
    }
}

TEST(ArchiveBulkString, UnpairedHalvesReadAsTheWholeWouldReadThem)
{
    // A wide span of a million units with lone halves and pairs at every
    // offset near the piece bounds.
    std::u16string units;
    for (std::size_t i = 0; units.size() < (std::size_t{3} << 20); ++i) {
        units += u"ab";
        switch (i % 5) {
        case 0: units += u'\xD800'; break;
        case 1: units += u'\xDC00'; break;
        case 2: units += u"\xD83D\xDE00"; break;
        case 3: units += u"\xDBFF"; break;
        // A first half before a pair, and a second half after one.
        default: units += u"\xD800\xD83D\xDE00\xDC00"; break;
        }
    }
    Bytes bytes = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(units.size() >> (8 * i)));
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    Archive ar(bytes, kNoClasses);
    const Archive::StringSpan span = ar.ReadStringSpan();
    ASSERT_TRUE(span.wide);
    EXPECT_EQ(ar.DecodeBulk(span), Utf8::FromUtf16(units));
}

// Strings written together (a book's sentences, on several threads) give
// the bytes and the chunks of the same strings written one by one: ASCII,
// the code page, the 16-bit form with pairs and a lone half's U+FFFD, empty
// ones, and one of a bulk string's size in the middle of a batch.
TEST(ArchiveStrings, WrittenTogetherAsOneByOne)
{
    const std::string kinds[] = {"The cat sat.",
                                 "caf\u00e9 \u201cna\u00efve\u201d",
                                 "\u041c\u0438\u0440 \u0434\u043e\u043c.",
                                 "\U0001F600 and \u4f60\u597d",
                                 "bad \xC3( byte",
                                 ""};
    struct Case {
        const char* name;
        std::size_t count;
        bool bulkInside;
    };
    const Case cases[] = {
        {"a few, one thread", 40, false},
        {"a book's worth, batches on threads", 200000, false},
        {"a bulk string among them", 120000, true},
    };
    std::mt19937 rng(1219);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> strings;
        for (std::size_t i = 0; i < c.count; ++i) {
            std::string s = kinds[rng() % std::size(kinds)];
            s += std::string(rng() % 30, 'x');
            strings.push_back(std::move(s));
        }
        if (c.bulkInside)
            strings[c.count / 2] = std::string(3u << 20, 'y') + "\u041c";
        ChunkOutput oneByOne;
        {
            Archive ar(oneByOne);
            for (const std::string& s : strings)
                ar.WriteString(s);
            ar.Flush();
        }
        ChunkOutput together;
        {
            Archive ar(together);
            ar.WriteStrings(strings.size(), [&](std::size_t i) { return std::string_view(strings[i]); });
            ar.Flush();
        }
        ASSERT_EQ(together.m_bytes, oneByOne.m_bytes);
        EXPECT_EQ(together.m_sizes, oneByOne.m_sizes);
    }
}
