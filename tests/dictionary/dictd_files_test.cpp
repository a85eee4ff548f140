// The dictd files read directly: dictzip chunks against zlib's own gunzip of
// the whole file, across chunk boundaries, and damaged copies of a real
// dictionary (cut short, chunk table altered, index pointing past the text),
// each with its kind of damage and never a wrong text or a crash.
#include "dictionary/DictdBody.h"
#include "dictionary/DictdIndex.h"
#include "dictionary/Dictionary.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

const std::string kIndex = "/usr/share/dictd/freedict-spa-eng.index";
const std::string kData = "/usr/share/dictd/freedict-spa-eng.dict.dz";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole text through zlib's gzip reader, the independent way.
std::string Gunzip(const std::string& bytes)
{
    z_stream stream{};
    inflateInit2(&stream, 16 + MAX_WBITS);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return out;
}

std::vector<DictdIndex::Entry> Entries(const DictdIndex& index)
{
    std::vector<DictdIndex::Entry> entries;
    index.ForEach([&](const DictdIndex::Entry& entry) { entries.push_back(entry); });
    return entries;
}

class RealDictionaryTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kData))
            GTEST_SKIP() << "needs Debian's dict-freedict-spa-eng";
        m_index = ReadAll(kIndex);
        m_data = ReadAll(kData);
        m_text = Gunzip(m_data);
    }
    std::string m_index, m_data, m_text;
};

TEST_F(RealDictionaryTest, ReadsEveryEntryAsGunzipDoesAcrossChunkBoundaries)
{
    DictdBody body;
    ASSERT_EQ(body.Open(m_data), DictionaryDamage::None);
    ASSERT_GT(body.ChunkCount(), 1u);
    const DictdIndex index(m_index);
    std::size_t across = 0;
    std::string text;
    for (const DictdIndex::Entry& entry : Entries(index)) {
        ASSERT_EQ(body.Read(entry.offset, entry.length, text), DictionaryDamage::None) << entry.headword;
        ASSERT_EQ(text, m_text.substr(entry.offset, entry.length)) << entry.headword;
        if (entry.length > 0 &&
            entry.offset / body.ChunkLength() != (entry.offset + entry.length - 1) / body.ChunkLength())
            ++across;
    }
    EXPECT_GT(across, 0u);
    // Exactly up to a boundary, exactly from one, and the last byte of the text.
    const std::uint64_t boundary = body.ChunkLength();
    for (auto [offset, length] : {std::pair<std::uint64_t, std::uint64_t>{boundary - 10, 10},
                                  {boundary, 10},
                                  {boundary - 1, 2},
                                  {m_text.size() - 1, 1},
                                  {0, m_text.size()}}) {
        ASSERT_EQ(body.Read(offset, length, text), DictionaryDamage::None) << offset;
        EXPECT_EQ(text, m_text.substr(offset, length)) << offset;
    }
    EXPECT_EQ(body.Read(m_text.size(), 1, text), DictionaryDamage::PastEnd);
}

TEST_F(RealDictionaryTest, ReadsAPlainDictAndAGzipWithoutTable)
{
    DictdBody plain;
    ASSERT_EQ(plain.Open(m_text), DictionaryDamage::None);
    EXPECT_FALSE(plain.Compressed());
    std::string text;
    ASSERT_EQ(plain.Read(100, 50, text), DictionaryDamage::None);
    EXPECT_EQ(text, m_text.substr(100, 50));

    // A gzip file of the same text written by zlib, with no chunk table.
    std::string gzip(compressBound(static_cast<uLong>(m_text.size())) + 64, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(m_text.data());
    stream.avail_in = static_cast<uInt>(m_text.size());
    stream.next_out = reinterpret_cast<Bytef*>(gzip.data());
    stream.avail_out = static_cast<uInt>(gzip.size());
    ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    gzip.resize(stream.total_out);
    deflateEnd(&stream);
    DictdBody whole;
    ASSERT_EQ(whole.Open(gzip), DictionaryDamage::None);
    ASSERT_EQ(whole.Read(m_text.size() - 30, 30, text), DictionaryDamage::None);
    EXPECT_EQ(text, m_text.substr(m_text.size() - 30));
}

// A damaged copy and what reading every entry of the real index from it gives.
struct Damage {
    const char* name;
    std::function<void(std::string& data, std::string& index)> spoil;
    DictionaryDamage atOpen;   // what opening says
    DictionaryDamage expected; // what reading may say (None: opening already refused it)
    // A chunk size changed moves every chunk after it: a chunk then fails
    // to inflate, or lies past the end of the file.
    DictionaryDamage orElse = DictionaryDamage::None;
};

// Where dictzip's table of chunk sizes starts: after the gzip header's 10
// bytes, XLEN, the subfield's id and length, VER, CHLEN and CHCNT.
constexpr std::size_t kFirstChunkSize = 10 + 2 + 4 + 6;

class DamagedDictionaryTest : public RealDictionaryTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedDictionaryTest, SaysSoAndNeverGivesAWrongText)
{
    std::string data = m_data;
    std::string index = m_index;
    GetParam().spoil(data, index);
    DictionaryDamage damage = DictionaryDamage::None;
    auto dictionary = Dictionary::FromBytes(index, data, damage);
    ASSERT_EQ(damage, GetParam().atOpen);
    if (!dictionary)
        return;
    const DictdIndex real(m_index);
    std::size_t damaged = 0;
    for (const DictdIndex::Entry& entry : Entries(real)) {
        std::vector<Dictionary::Definition> definitions;
        const DictionaryDamage read = dictionary->Define(entry.headword, definitions);
        if (read != DictionaryDamage::None) {
            EXPECT_TRUE(read == GetParam().expected || read == GetParam().orElse) << entry.headword;
            ++damaged;
        }
        // What is read is the true text of some entry of the headword.
        bool ignored = false;
        for (const Dictionary::Definition& definition : definitions) {
            bool genuine = false;
            for (const DictdIndex::Entry& same : real.Find(entry.headword, ignored))
                genuine = genuine || definition.text == m_text.substr(same.offset, same.length);
            EXPECT_TRUE(genuine) << entry.headword;
        }
    }
    EXPECT_GT(damaged, 0u);
}

const Damage kDamages[] = {
    {"CutInTheLastChunk", [](std::string& data, std::string&) { data.resize(data.size() - 2000); },
     DictionaryDamage::None, DictionaryDamage::Truncated},
    {"CutInHalf", [](std::string& data, std::string&) { data.resize(data.size() / 2); }, DictionaryDamage::None,
     DictionaryDamage::Truncated},
    {"FirstChunkSizeFlipped", [](std::string& data, std::string&) { data[kFirstChunkSize] ^= 0x5a; },
     DictionaryDamage::None, DictionaryDamage::BadChunk, DictionaryDamage::Truncated},
    {"SecondChunkSizeFlipped", [](std::string& data, std::string&) { data[kFirstChunkSize + 3] ^= 0x01; },
     DictionaryDamage::None, DictionaryDamage::BadChunk, DictionaryDamage::Truncated},
    {"CompressedBytesFlipped",
     [](std::string& data, std::string&) {
         for (std::size_t i = 0; i < 64; ++i)
             data[data.size() / 2 + i] ^= 0xff;
     },
     DictionaryDamage::None, DictionaryDamage::BadChunk},
    {"IndexPastTheEnd",
     [](std::string&, std::string& index) {
         // "abajo" points far beyond the text.
         const std::size_t at = index.find("\nabajo\t");
         index.replace(at + 7, index.find('\t', at + 7) - at - 7, "zzzzz");
     },
     DictionaryDamage::None, DictionaryDamage::PastEnd},
    {"IndexLineWithoutLength",
     [](std::string&, std::string& index) {
         const std::size_t at = index.find("\nabajo\t");
         index.replace(index.find('\t', at + 7), 1, " ");
     },
     DictionaryDamage::None, DictionaryDamage::BadIndexLine},
    {"HeaderCutShort", [](std::string& data, std::string&) { data.resize(14); }, DictionaryDamage::BadHeader,
     DictionaryDamage::None},
    {"ChunkTableVersion", [](std::string& data, std::string&) { data[16] = 7; }, DictionaryDamage::BadChunkTable,
     DictionaryDamage::None},
    {"ChunkTableLongerThanItsField", [](std::string& data, std::string&) { data[20] = '\xff', data[21] = '\x7f'; },
     DictionaryDamage::BadChunkTable, DictionaryDamage::None},
};

INSTANTIATE_TEST_SUITE_P(Copies, DamagedDictionaryTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// An index sorted by a collating locale ("Äpfel" among the a's, capitals with
// their small letters) is not in byte order; every headword is found all the
// same, through the table of its lines.
TEST(DictdIndexTest, FindsEveryHeadwordOfAnIndexOutOfByteOrder)
{
    const std::vector<std::string> headwords = {"apfel", "\xc3\xa4pfel", "arm",  "b",  "\xc3\xa4rger",
                                                "zebra", "\xc3\xb6l",    "ober", "zug"};
    std::string index;
    for (std::size_t i = 0; i < headwords.size(); ++i)
        index += headwords[i] + "\t" + std::string(1, static_cast<char>('A' + i)) + "\tB\n";
    const DictdIndex sorted(index);
    EXPECT_FALSE(sorted.InByteOrder());
    for (std::size_t i = 0; i < headwords.size(); ++i) {
        bool damaged = false;
        const auto found = sorted.Find(headwords[i], damaged);
        ASSERT_EQ(found.size(), 1u) << headwords[i];
        EXPECT_EQ(found[0].offset, i);
        EXPECT_FALSE(damaged);
    }
}

TEST(DictdIndexTest, DecodesDictdsBase64)
{
    struct Case {
        const char* digits;
        bool ok;
        std::uint64_t value;
    };
    for (const Case& c : {Case{"A", true, 0}, Case{"B", true, 1}, Case{"/", true, 63}, Case{"BA", true, 64},
                          Case{"vYRe", true, ((47ull * 64 + 24) * 64 + 17) * 64 + 30}, Case{"", false, 0},
                          Case{"A-", false, 0}, Case{"AAAAAAAAAAA", false, 0}}) {
        std::uint64_t value = 0;
        EXPECT_EQ(DictdIndex::DecodeNumber(c.digits, value), c.ok) << c.digits;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.digits;
    }
}

} // namespace
