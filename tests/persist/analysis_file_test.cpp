// The .cool analysis file: its exact bytes, reading what other writers and
// damaged disks produce, and saving without ever losing the previous file.
#include "archive/FileInput.h"
#include "persist/AnalysisFile.h"

#include "archive/Archive.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/LargestAllocation.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <set>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// The largest single allocation while tracking is on: a damaged count or
// length must be refused before anything is reserved for it.

namespace fs = std::filesystem;

namespace {

// The analysis of 'The cat. The end' split into 'The cat.' and the terminator,
// with 'The' and 'cat' counted once each and a total of 1: 77 bytes. Parts can
// be swapped for damaged ones.
struct Example {
    // The number of word entries, in the short two-byte form; a larger count is written as 0xFFFF
    // followed by four bytes.
    Bytes pairCount = ByteWriter{}.U16(2).bytes;
    // The first entry carries the whole class description, 14 bytes: tag, schema, name length and
    // the 8 letters of "WordData". The description takes index 1 and the entry itself index 2.
    Bytes firstClass = ByteWriter{}.WordDataClass().bytes;
    // Later entries only point back at the class: the high bit marks a class index and the low
    // bits give it, so 0x8001 is class 1.
    Bytes secondTag = ByteWriter{}.U16(0x8001).bytes;
    Bytes firstKey = ByteWriter{}.Str("The").bytes;
    // Two, because the empty terminator is counted along with "The cat.".
    Bytes sentenceCount = ByteWriter{}.U16(2).bytes;
    Bytes text = ByteWriter{}.Str("The cat. The end").bytes;

    // Lays the parts out in file order: entry count, then for each entry its key, class tag and
    // fields (word, translation, count), then the sentences, the text and the total. The sizes are
    // 2 + (4+14+9) + (4+2+9) + 2 + (9+1) + 17 + 4 = 77. A swapped part shifts everything behind
    // it, which is how one wrong count makes later bytes be read as something else.
    Bytes Build() const
    {
        return ByteWriter{}
            .Append(pairCount)
            .Append(firstKey)
            .Append(firstClass)
            .Fields("The", "", 1)
            .Str("cat")
            .Append(secondTag)
            .Fields("cat", "", 1)
            .Append(sentenceCount)
            .Str("The cat.")
            .Str("")
            .Append(text)
            .U32(1)
            .bytes;
    }
};

// Builds by hand the list that Example describes in bytes. Entries go in as "The", "cat" because
// the file keeps the order of the list. The total is 1 although the two counts add up to 2, so a
// writer or reader that recomputed it from the entries would be noticed.
void MakeExampleList(WordDataList& list)
{
    list.Sample().m_text = "The cat. The end";
    list.Sample().m_sentences = {"The cat.", ""};
    list.InsertEntry(WordData("The", 1));
    list.InsertEntry(WordData("cat", 1));
    list.SetTotal(1);
}

// Something in the list, so that a failed load is seen to empty it.
void Prefill(WordDataList& list)
{
    // Goes through the real splitting and extraction, so that words, sentences and text are all
    // present before a load is tried.
    list.Sample().m_text = "Old text. Here";
    list.Sample().SplitIntoSentences();
    NullProgress progress;
    list.ExtractWords(progress);
}

// A failed load and a load of an empty analysis must both end in this state. The split flag is
// checked too, since it could stay set after the sentences are gone.
void ExpectEmpty(const WordDataList& list)
{
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTotal(), 0);
    EXPECT_EQ(list.Sample().m_text, "");
    EXPECT_TRUE(list.Sample().m_sentences.empty());
    EXPECT_FALSE(list.Sample().m_split);
}

using Entries = std::vector<std::tuple<std::string, std::string, int>>;

// Lists word, translation and count in the order the list holds them, so comparing two results
// also compares their order.
Entries Contents(const WordDataList& list)
{
    Entries out;
    for (const WordEntry e : list.Words()) {
        // Looking each word up again must lead to the same entry. A word held twice would fail
        // here, as one lookup cannot return two ids.
        EXPECT_EQ(list.Words().Find(e.word), e.id);
        out.emplace_back(std::string(e.word), std::string(e.translation), e.count);
    }
    return out;
}

Bytes ToBytes(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// Reads from memory without touching the disk; "test.cool" is only the name that comes back in the
// result's path.
FileResult LoadFrom(const Bytes& bytes, WordDataList& list)
{
    return AnalysisFile::LoadBytes(bytes, "test.cool", list);
}

// Gives the bytes a save would produce, without a file, so tests can compare them directly.
Bytes Written(WordDataList& list)
{
    MemoryOutput out;
    AnalysisFile::Write(out, list);
    return out.Bytes();
}

} // namespace

// ---------------------------------------------------------------- the exact bytes

TEST(AnalysisFileFormat, EmptyAnalysisIsNineBytes)
{
    WordDataList list;
    // Two zero bytes for the entry count, two for the sentence count, one for the length of the
    // empty text and four for the total.
    EXPECT_EQ(Written(list), Bytes(9, 0x00));

    WordDataList read;
    Prefill(read);
    ASSERT_TRUE(LoadFrom(Bytes(9, 0x00), read).ok());
    ExpectEmpty(read);
}

TEST(AnalysisFileFormat, TwoWordDocumentIs77Bytes)
{
    // The same bytes are used in both directions: writing the list must give them and reading them
    // must give the list back. An error made alike in writer and reader would pass a mere round
    // trip but not this.
    const Bytes expected = Example{}.Build();
    ASSERT_EQ(expected.size(), 77u);

    WordDataList list;
    MakeExampleList(list);
    EXPECT_EQ(Written(list), expected);

    WordDataList read;
    Prefill(read);
    const FileResult r = LoadFrom(expected, read);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(Contents(read), (Entries{{"The", "", 1}, {"cat", "", 1}}));
    EXPECT_EQ(read.Sample().m_text, "The cat. The end");
    EXPECT_EQ(read.Sample().m_sentences, (std::vector<std::string>{"The cat.", ""}));
    // The flag was never set by MakeExampleList; the reader sets it because the file holds a
    // sentence besides the terminator.
    EXPECT_TRUE(read.Sample().m_split);
    EXPECT_EQ(read.GetTotal(), 1);
}

TEST(AnalysisFileFormat, EmptyFileIsAnEmptyAnalysis)
{
    // Zero bytes is the one length short of nine that opens; a file cut after its first byte is
    // damaged, as the cut test below shows.
    WordDataList list;
    Prefill(list);
    ASSERT_TRUE(LoadFrom({}, list).ok());
    ExpectEmpty(list);
}

// ---------------------------------------------------------------- other writers

TEST(AnalysisFileFormat, ReadsEntriesInTheFilesOrder)
{
    // The keys are neither in alphabetical order nor in its reverse, so any sorting on the way in
    // or out would show. Only the first entry spells out the class; the other two refer to it by
    // 0x8001.
    const Bytes bytes = ByteWriter{}
                            .U16(3)
                            .Str("zeta")
                            .WordDataClass()
                            .Fields("zeta", "z", 4)
                            .Str("alpha")
                            .U16(0x8001)
                            .Fields("alpha", "\xE0", 2)
                            .Str("Mid")
                            .U16(0x8001)
                            .Fields("Mid", "", 7)
                            .U16(1)
                            .Str("")
                            .Str("")
                            .U32(13)
                            .bytes;
    WordDataList list;
    ASSERT_TRUE(LoadFrom(bytes, list).ok());
    // The 8-bit strings are Windows-1252, and read as UTF-8.
    EXPECT_EQ(Contents(list), (Entries{{"zeta", "z", 4}, {"alpha", "\u00e0", 2}, {"Mid", "", 7}}));
    // The stored total, which here also equals 4 + 2 + 7.
    EXPECT_EQ(list.GetTotal(), 13);
    // A sample with only the terminator reads as not split.
    EXPECT_FALSE(list.Sample().m_split);
    // Written again, it gives the same bytes.
    EXPECT_EQ(Written(list), bytes);
}

TEST(AnalysisFileFormat, TheKeyWinsOverTheEntrysWord)
{
    // The first entry is filed under "cat" but calls itself "dog". The second one is consistent
    // and shows that reading carries on correctly after the mismatch.
    const Bytes bytes = ByteWriter{}
                            .U16(2)
                            .Str("cat")
                            .WordDataClass()
                            .Fields("dog", "gatto", 3)
                            .Str("sun")
                            .U16(0x8001)
                            .Fields("sun", "", 1)
                            .U16(0)
                            .Str("")
                            .U32(0)
                            .bytes;
    WordDataList list;
    ASSERT_TRUE(LoadFrom(bytes, list).ok());
    // The translation and count of the mismatched entry are kept under the key, and its own word
    // is dropped, so looking up "dog" must find nothing.
    EXPECT_EQ(Contents(list), (Entries{{"cat", "gatto", 3}, {"sun", "", 1}}));
    EXPECT_EQ(list.Words().Find("dog"), WordMap::kNone);
}

TEST(AnalysisFileFormat, ARepeatedKeyIsDamage)
{
    const Bytes bytes = ByteWriter{}
                            .U16(3)
                            .Str("a")
                            .WordDataClass()
                            .Fields("a", "first", 1)
                            .Str("b")
                            .U16(0x8001)
                            .Fields("b", "", 2)
                            .Str("a")
                            .U16(0x8001)
                            .Fields("a", "second", 5)
                            .U16(0)
                            .Str("")
                            .U32(8)
                            .bytes;
    // Keeping either entry would drop the other's translation without a word.
    WordDataList list;
    // Both entries called "a" are well formed by themselves; only the second use of the key makes
    // the file damaged. By then "a" and "b" have been read, so the list has to be emptied again.
    const FileResult r = LoadFrom(bytes, list);
    EXPECT_EQ(r.status, FileResult::Status::Damaged);
    EXPECT_EQ(r.archiveError, ArchiveErrorKind::DuplicateKey);
    ExpectEmpty(list);
}

// 16-bit strings read as every character they hold; an unpaired half of a
// surrogate pair becomes U+FFFD.
TEST(AnalysisFileFormat, SixteenBitStringsKeepEveryCharacter)
{
    // Builds a string in the 16-bit form: the bytes 0xFF and 0xFFFE as marker, a length counted in
    // 16-bit units rather than bytes, then the units.
    auto wide = [](std::u16string_view text) {
        ByteWriter w;
        // One length byte is enough only below 255 units, since 0xFF announces a longer length.
        // The longest string here has 6.
        w.U8(0xFF).U16(0xFFFE).U8(static_cast<std::uint8_t>(text.size()));
        for (char16_t c : text)
            w.U16(c);
        return w.bytes;
    };
    // The word would also fit the 8-bit form, so the reader has to go by the marker and not by the
    // characters. In the translation the half pair 0xD800 is followed by "x", which cannot
    // complete it: the half becomes U+FFFD and the "x" must survive.
    const Bytes bytes = ByteWriter{}
                            .U16(1)
                            .Append(wide(u"\u00E9t\u00E9"))
                            .WordDataClass()
                            .Append(wide(u"\u00E9t\u00E9"))
                            .Append(wide(u"\u20AC\xD800x"))
                            .U32(2)
                            .U16(1)
                            .Str("")
                            .Append(wide(u"caf\u00E9 \u03A9"))
                            .U32(2)
                            .bytes;
    WordDataList list;
    ASSERT_TRUE(LoadFrom(bytes, list).ok());
    EXPECT_EQ(Contents(list), (Entries{{"\u00e9t\u00e9", "\u20ac\uFFFDx", 2}}));
    EXPECT_EQ(list.Sample().m_text, "caf\u00e9 \u03a9");
}

// Keys that a 16-bit form tells apart stay apart: Cyrillic words are no
// longer three equal strings of replacement bytes.
TEST(AnalysisFileFormat, CyrillicKeysStayApartAndKeepTheirTranslations)
{
    // All three words have three letters, so if their characters were replaced on saving the keys
    // would become equal and the file would be refused for a repeated key.
    WordDataList list;
    for (const char* word : {"\u043c\u0438\u0440", "\u0434\u043e\u043c", "\u043a\u043e\u0442"}) {
        WordData entry(word, 1);
        // Each translation contains its own word, so one that ends up under the wrong key is
        // noticed.
        entry.m_translation = std::string("tr ") + word;
        list.InsertEntry(entry);
    }
    const Bytes bytes = Written(list);
    WordDataList read;
    ASSERT_TRUE(LoadFrom(bytes, read).ok());
    EXPECT_EQ(Contents(read), (Entries{{"\u043c\u0438\u0440", "tr \u043c\u0438\u0440", 1},
                                       {"\u0434\u043e\u043c", "tr \u0434\u043e\u043c", 1},
                                       {"\u043a\u043e\u0442", "tr \u043a\u043e\u0442", 1}}));
    EXPECT_EQ(Written(read), bytes);
}

// ---------------------------------------------------------------- damaged files

TEST(AnalysisFileDamage, CutAtEveryByteIsEndOfFileAndLeavesNothing)
{
    // Every proper prefix is tried, from 1 to 76 bytes. Length 0 is left out because an empty file
    // opens as an empty analysis.
    const Bytes full = Example{}.Build();
    for (std::size_t n = 1; n < full.size(); ++n) {
        SCOPED_TRACE(n);
        WordDataList list;
        Prefill(list);
        const FileResult r = LoadFrom(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)), list);
        EXPECT_EQ(r.status, FileResult::Status::Damaged);
        EXPECT_EQ(r.archiveError, ArchiveErrorKind::EndOfFile);
        ExpectEmpty(list);
    }
}

// One damaged file and the kind of error it must be refused with; the name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct DamageCase {
    const char* name;
    Bytes bytes;
    ArchiveErrorKind error;
};

class AnalysisFileDamaged : public testing::TestWithParam<DamageCase> {};

TEST_P(AnalysisFileDamaged, IsRejectedWithItsKindAndLeavesNothing)
{
    const DamageCase& c = GetParam();
    // The files must be small for the allocation limit below to mean anything: a buffer of 4096
    // bytes or more could then only come from a false count or length.
    ASSERT_LT(c.bytes.size(), 200u);
    WordDataList list;
    Prefill(list);
    std::size_t largest = 0;
    FileResult r;
    {
        // The tracker lives only around the load, and its result is taken before the checks below
        // allocate memory of their own.
        LargestAllocation tracker;
        r = LoadFrom(c.bytes, list);
        largest = tracker.Largest();
    }
    EXPECT_EQ(r.status, FileResult::Status::Damaged);
    EXPECT_EQ(r.archiveError, c.error);
    EXPECT_EQ(r.path, "test.cool");
    ExpectEmpty(list);
    // A reader that reserved room for a claimed 4 billion entries before comparing the claim with
    // the bytes left would fail here, even if it reported the right error afterwards.
    EXPECT_LT(largest, 4096u);
}

namespace {
// Returns the sound example with one part changed, ready for Build(). The parameter is a plain
// function pointer, so only lambdas without captures can be passed.
Example With(void (*change)(Example&))
{
    Example e;
    change(e);
    return e;
}
} // namespace

// The class has index 1 and the first entry index 2. For the second entry that rules out 5 (not
// handed out yet), 2 (an entry already read), 0 (no object), 0x8002 (an entry's index used as a
// class) and 0x8000 (class zero). SmallFileHugeCount must fail on its count alone: if its zeros
// were read as an entry, the zero tag would give BadIndex instead of EndOfFile.
// PairCountOneTooMany reads the bytes 02 00 08 as a two-byte key, then "Th" as the tag 0x6854, an
// index never handed out.
INSTANTIATE_TEST_SUITE_P(
    Files, AnalysisFileDamaged,
    testing::Values(
        DamageCase{"SecondTagNotHandedOut", With([](Example& e) { e.secondTag = ByteWriter{}.U16(5).bytes; }).Build(),
                   ArchiveErrorKind::BadIndex},
        DamageCase{"SecondIsTheFirstAgain", With([](Example& e) { e.secondTag = ByteWriter{}.U16(2).bytes; }).Build(),
                   ArchiveErrorKind::BadIndex},
        DamageCase{"SecondIsNull", With([](Example& e) { e.secondTag = ByteWriter{}.U16(0).bytes; }).Build(),
                   ArchiveErrorKind::BadIndex},
        DamageCase{"ClassIndexOfAnObject",
                   With([](Example& e) { e.secondTag = ByteWriter{}.U16(0x8002).bytes; }).Build(),
                   ArchiveErrorKind::BadIndex},
        DamageCase{"ClassIndexZero", With([](Example& e) { e.secondTag = ByteWriter{}.U16(0x8000).bytes; }).Build(),
                   ArchiveErrorKind::BadIndex},
        DamageCase{"UnknownClass",
                   With([](Example& e) { e.firstClass = ByteWriter{}.WordDataClass(1, "WordDatX").bytes; }).Build(),
                   ArchiveErrorKind::BadClass},
        // The quiz record is a class of the program, but never of an analysis.
        DamageCase{"QuizRecordClass",
                   With([](Example& e) { e.firstClass = ByteWriter{}.WordDataClass(8, "Word").bytes; }).Build(),
                   ArchiveErrorKind::BadClass},
        DamageCase{"TextSampleClass",
                   With([](Example& e) { e.firstClass = ByteWriter{}.WordDataClass(1, "TextSample").bytes; }).Build(),
                   ArchiveErrorKind::BadClass},
        DamageCase{"ClassNameOf64Bytes", With([](Example& e) {
                                             // 56 letters and the 8 of "WordData" make 64 bytes.
                                             // The name ends like the right one, so it must be
                                             // compared as a whole.
                                             e.firstClass =
                                                 ByteWriter{}.WordDataClass(1, std::string(56, 'X') + "WordData").bytes;
                                         }).Build(),
                   ArchiveErrorKind::BadClass},
        DamageCase{"SchemaTwo", With([](Example& e) { e.firstClass = ByteWriter{}.WordDataClass(2).bytes; }).Build(),
                   ArchiveErrorKind::BadSchema},
        DamageCase{"SchemaZero", With([](Example& e) { e.firstClass = ByteWriter{}.WordDataClass(0).bytes; }).Build(),
                   ArchiveErrorKind::BadSchema},
        DamageCase{"PairCountOf4Billion",
                   With([](Example& e) { e.pairCount = ByteWriter{}.U16(0xFFFF).U32(0xFFFFFFFFu).bytes; }).Build(),
                   ArchiveErrorKind::EndOfFile},
        DamageCase{"PairCountOf65534", With([](Example& e) { e.pairCount = ByteWriter{}.U16(0xFFFE).bytes; }).Build(),
                   ArchiveErrorKind::EndOfFile},
        // The sentences are then taken for a third pair, whose "tag" is text.
        DamageCase{"PairCountOneTooMany", With([](Example& e) { e.pairCount = ByteWriter{}.U16(3).bytes; }).Build(),
                   ArchiveErrorKind::BadIndex},
        DamageCase{"SentenceCountOf4Billion",
                   With([](Example& e) { e.sentenceCount = ByteWriter{}.U16(0xFFFF).U32(0xFFFFFFFFu).bytes; }).Build(),
                   ArchiveErrorKind::EndOfFile},
        DamageCase{"KeyOf4Billion", With([](Example& e) {
                                        // The length climbs through all its forms: 0xFF says two
                                        // bytes follow, 0xFFFF says four follow, and those claim
                                        // 4294967295 bytes.
                                        e.firstKey = ByteWriter{}.U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFFu).bytes;
                                    }).Build(),
                   ArchiveErrorKind::EndOfFile},
        DamageCase{"TextOf65533",
                   With([](Example& e) { e.text = ByteWriter{}.U8(0xFF).U16(0xFFFD).Raw("The cat").bytes; }).Build(),
                   ArchiveErrorKind::EndOfFile},
        DamageCase{"WideTextOf2Billion",
                   With([](Example& e) {
                       // The marker for 16-bit text is followed by a length of 2147483647 units.
                       // At two bytes each that is 4294967294 bytes, more than a signed 32-bit
                       // number holds, so the check against the remaining bytes must not be done
                       // in one.
                       e.text = ByteWriter{}.U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(0x7FFFFFFFu).bytes;
                   }).Build(),
                   ArchiveErrorKind::EndOfFile},
        DamageCase{"SmallFileHugeCount", ByteWriter{}.U16(0xFFFF).U32(0xFFFFFFFFu).U32(0).U32(0).U32(0).U16(0).bytes,
                   ArchiveErrorKind::EndOfFile}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- files on disk

namespace {

// Gives each test a new folder of its own. Because nothing else writes there, the tests can
// compare its complete contents and so notice a temporary file left behind.
class AnalysisFileOnDisk : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the finished name
        // is read back from the same string.
        std::string pattern = (fs::temp_directory_path() / "lexivore-persist-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        // With an error code, a folder that cannot be removed does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    // Every name directly in the folder, hidden ones included. A set is used because a directory
    // is listed in no particular order.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.insert(e.path().filename().string());
        return names;
    }

    // Returns an empty string for a file that cannot be opened, so an expectation of some content
    // also fails when the file is missing.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Puts bytes on disk without going through AnalysisFile. The stream closes on return, so the
    // file is complete when the test goes on.
    static void WriteRaw(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    fs::path m_dir;
};

// An analysis large enough to need several 4096-byte chunks.
void MakeBigList(WordDataList& list)
{
    std::string text;
    for (int i = 0; i < 1500; ++i) {
        std::string word = "Word";
        // Writes i in base 26 with the lowest digit first, to make each word different: 0 adds
        // nothing and gives "Word", 1 gives "Wordb" and 26 gives "Wordab".
        for (int n = i; n; n /= 26)
            word.push_back(static_cast<char>('a' + n % 26));
        text += word;
        text += " and more. ";
    }
    list.Sample().m_text = text;
    list.Sample().SplitIntoSentences();
    NullProgress progress;
    list.ExtractWords(progress);
}

// Lets the first failAt - 1 chunks through to the file and refuses the next.
class FailingOutput : public ArchiveOutput {
public:
    explicit FailingOutput(int failAt) : m_failAt(failAt) {}
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        // The refused call is counted as well, and every call after it is refused too. A caller
        // that stops at the first refusal therefore leaves m_calls equal to failAt.
        if (++m_calls >= m_failAt)
            return false;
        return m_file->Write(data, size);
    }
    // Places this device in front of the real output, which it borrows and does not own. It must
    // be called before the first chunk that is let through, since m_file is null until then.
    ArchiveOutput& Wrap(ArchiveOutput& file)
    {
        m_file = &file;
        return *this;
    }
    int m_calls = 0;

private:
    int m_failAt;
    ArchiveOutput* m_file = nullptr;
};

} // namespace

TEST_F(AnalysisFileOnDisk, SavesAndOpensTheExample)
{
    WordDataList list;
    MakeExampleList(list);
    std::string saved;
    const FileResult r = AnalysisFile::Save(PathOf("example"), list, &saved);
    ASSERT_TRUE(r.ok()) << r.detail;
    // The caller gave no suffix, so it learns the real name of the file only from this string.
    EXPECT_EQ(saved, PathOf("example.cool"));
    EXPECT_EQ(ToBytes(Read(saved)), Example{}.Build());
    // Nothing but the finished file may remain; a temporary name would show up here.
    EXPECT_EQ(Names(), (std::set<std::string>{"example.cool"}));

    WordDataList read;
    Prefill(read);
    ASSERT_TRUE(AnalysisFile::Load(saved, read).ok());
    EXPECT_EQ(Contents(read), (Entries{{"The", "", 1}, {"cat", "", 1}}));
    EXPECT_EQ(read.Sample().m_text, "The cat. The end");
}

TEST_F(AnalysisFileOnDisk, NewDocumentSavesNineBytesAndEmptyFileOpens)
{
    WordDataList list;
    ASSERT_TRUE(AnalysisFile::Save(PathOf("new.cool"), list).ok());
    EXPECT_EQ(Read(PathOf("new.cool")), std::string(9, '\0'));

    WriteRaw(PathOf("zero.cool"), "");
    WordDataList read;
    Prefill(read);
    EXPECT_TRUE(AnalysisFile::Load(PathOf("zero.cool"), read).ok());
    ExpectEmpty(read);
}

TEST_F(AnalysisFileOnDisk, BigAnalysisRoundTrips)
{
    WordDataList list;
    MakeBigList(list);
    // Gives the big analysis one translation that is not empty, so that field is tested across
    // chunks too.
    list.SetTranslation("and", "e");
    ASSERT_TRUE(AnalysisFile::Save(PathOf("big.cool"), list).ok());
    // Makes sure the file really spans several chunks; a smaller one would not test the joins
    // between them.
    EXPECT_GT(fs::file_size(PathOf("big.cool")), 3u * 4096u);

    WordDataList read;
    ASSERT_TRUE(AnalysisFile::Load(PathOf("big.cool"), read).ok());
    EXPECT_EQ(Contents(read), Contents(list));
    EXPECT_EQ(read.Sample().m_sentences, list.Sample().m_sentences);
    EXPECT_EQ(read.Sample().m_text, list.Sample().m_text);
    EXPECT_EQ(read.GetTotal(), list.GetTotal());
}

// Past 65534 entries the counts take their long form, and the object indices
// of the entries pass 0x7FFF; both must read back.
TEST_F(AnalysisFileOnDisk, VeryManyEntriesAndSentencesRoundTrip)
{
    // More than the 65534 that fit a short count. With the class as index 1 and the first entry as
    // 2, the entries run up to index 70001.
    constexpr std::uint32_t kEntries = 70000;
    WordDataList list;
    for (std::uint32_t i = 0; i < kEntries; ++i) {
        std::string word;
        // Letters in base 26, lowest digit first, with at least one letter: 0 gives "a", 25 gives
        // "z" and 26 gives "ab". No two numbers give the same word, which matters because a
        // repeated key would make the file unreadable.
        for (std::uint32_t n = i;; n /= 26) {
            word.push_back(static_cast<char>('a' + n % 26));
            if (n < 26)
                break;
        }
        list.InsertEntry(WordData(word, static_cast<std::int32_t>(i)));
        // The text stays empty, so these sentences are no pieces of it and the list has to own
        // them.
        list.Sample().m_sentences.AddOwned(word);
    }
    list.Sample().m_sentences.AddOwned("");
    list.SetTotal(static_cast<std::int32_t>(kEntries));
    ASSERT_TRUE(AnalysisFile::Save(PathOf("many.cool"), list).ok());
    const std::string bytes = Read(PathOf("many.cool"));
    ASSERT_GE(bytes.size(), 6u);
    // 0xFFFF announces the long count; 70000 is 0x11170, stored with the lowest byte first as 70
    // 11 01 00.
    EXPECT_EQ(ToBytes(bytes.substr(0, 6)), (Bytes{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));

    WordDataList read;
    ASSERT_TRUE(AnalysisFile::Load(PathOf("many.cool"), read).ok());
    EXPECT_EQ(read.GetCount(), static_cast<int>(kEntries));
    EXPECT_EQ(Contents(read), Contents(list));
    EXPECT_EQ(read.Sample().m_sentences, list.Sample().m_sentences);
    EXPECT_EQ(read.GetTotal(), static_cast<int>(kEntries));
}

TEST_F(AnalysisFileOnDisk, SuffixIsAddedUnlessThePathEndsInDotCool)
{
    // The suffix is compared exactly and only at the very end: ".COOL" in capitals and a ".cool"
    // in the middle both get another one.
    const std::pair<std::string, std::string> cases[] = {
        {"notes", "notes.cool"},           {"notes.cool", "notes.cool"},    {"notes.COOL", "notes.COOL.cool"},
        {"x.cool.txt", "x.cool.txt.cool"}, {"plain.coo", "plain.coo.cool"},
    };
    for (const auto& [given, written] : cases) {
        SCOPED_TRACE(given);
        EXPECT_EQ(AnalysisFile::ApplyCoolSuffix(PathOf(given)), PathOf(written));
        WordDataList list;
        MakeExampleList(list);
        std::string saved;
        ASSERT_TRUE(AnalysisFile::Save(PathOf(given), list, &saved).ok());
        EXPECT_EQ(saved, PathOf(written));
        EXPECT_TRUE(fs::exists(PathOf(written)));
        // Where a suffix was added, the name as given must not have been created as well.
        if (given != written) {
            EXPECT_FALSE(fs::exists(PathOf(given)));
        }
    }
}

// The temporary file beside the target must not need a longer name than the
// target itself: a name at the file system's limit is still saved.
TEST_F(AnalysisFileOnDisk, NameAtTheLengthLimitIsSaved)
{
    // The five characters of ".cool" bring the name to exactly NAME_MAX. A temporary name made by
    // adding to the target's name would be too long to create.
    const std::string name = std::string(NAME_MAX - 5, 'n') + ".cool";
    WriteRaw(PathOf(name), "old");
    WordDataList list;
    MakeExampleList(list);
    const FileResult r = AnalysisFile::Save(PathOf(name), list);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(ToBytes(Read(PathOf(name))), Example{}.Build());
    EXPECT_EQ(Names(), (std::set<std::string>{name}));
}

namespace {

// Saves onto a write-protected file in a folder of its own and returns 0 when
// the save was refused and the file kept, else a code saying what went wrong.
// Root may write to any file, so as root it first becomes an ordinary user;
// it runs in a child process for that reason.
int SaveOntoWriteProtectedFile()
{
    // The group has to change first: once the user is no longer root, the process may not change
    // its group any more.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 10;
    // The folder is made after the change of user, so it belongs to that user and only the file
    // inside is protected.
    char folder[] = "/tmp/lexivore-protected-XXXXXX";
    if (!::mkdtemp(folder))
        return 11;
    const std::string path = std::string(folder) + "/doc.cool";
    {
        // The unnamed stream is destroyed at the end of the statement, so "old" is on disk before
        // the mode changes.
        std::ofstream(path, std::ios::binary) << "old";
    }
    // The folder itself stays writable. Renaming a new file over this one would therefore succeed,
    // and the save has to refuse because of the target's own mode.
    if (::chmod(path.c_str(), 0444) != 0)
        return 12;
    WordDataList list;
    MakeExampleList(list);
    const FileResult r = AnalysisFile::Save(path, list);
    std::string after;
    (void)FileInput::ReadFile(path, after);
    // The entries are counted, and the file read back, before the folder is removed; the codes
    // below are worked out from these saved results.
    const auto entries = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    fs::remove_all(folder);
    if (r.status != FileResult::Status::CannotOpen)
        return 1;
    if (r.path != path || r.systemError != EACCES)
        return 2;
    if (after != "old")
        return 3;
    // A single entry means only doc.cool is there; any other number means the refused save left
    // something behind.
    return entries == 1 ? 0 : 4;
}

} // namespace

TEST(AnalysisFileProtection, WriteProtectedFileIsRefusedAndKept)
{
    // The statement runs in a child process and its return value becomes the exit code. The change
    // of user ends with the child, so other tests keep their rights.
    EXPECT_EXIT(std::exit(SaveOntoWriteProtectedFile()), testing::ExitedWithCode(0), "");
}

TEST_F(AnalysisFileOnDisk, SavingReplacesTheWholeOldFile)
{
    // The old file is far longer than the new 77 bytes, so a save that wrote over it without
    // cutting it would leave a tail of o's.
    WriteRaw(PathOf("doc.cool"), std::string(100000, 'o'));
    WordDataList list;
    MakeExampleList(list);
    ASSERT_TRUE(AnalysisFile::Save(PathOf("doc.cool"), list).ok());
    EXPECT_EQ(ToBytes(Read(PathOf("doc.cool"))), Example{}.Build());
    EXPECT_EQ(Names(), (std::set<std::string>{"doc.cool"}));
}

TEST_F(AnalysisFileOnDisk, FileThatCannotBeCreatedIsReportedAndNothingWritten)
{
    WriteRaw(PathOf("regular"), "x");
    // Saving as "folder" becomes "folder.cool", which this directory already occupies.
    fs::create_directory(PathOf("folder.cool"));
    const std::pair<std::string, FileResult::Status> cases[] = {
        {PathOf("missing/notes"), FileResult::Status::CannotOpen}, // a folder that does not exist
        {PathOf("regular/notes"), FileResult::Status::CannotOpen}, // a "folder" that is a file
        {PathOf("folder"), FileResult::Status::NotAFile},          // the file would replace a folder
    };
    for (const auto& [path, status] : cases) {
        SCOPED_TRACE(path);
        WordDataList list;
        MakeExampleList(list);
        std::string saved;
        const FileResult r = AnalysisFile::Save(path, list, &saved);
        EXPECT_EQ(r.status, status);
        // The path reported is the one with the suffix, the file that was really tried, and the
        // caller gets it even though the save failed.
        EXPECT_EQ(r.path, path + ".cool");
        EXPECT_EQ(saved, path + ".cool");
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"regular", "folder.cool"}));
    EXPECT_TRUE(fs::is_empty(PathOf("folder.cool")));
    EXPECT_EQ(Read(PathOf("regular")), "x");
}

// A medium that fails at any chunk (a full disk) leaves the previous file
// exactly as it was and no temporary file behind.
TEST_F(AnalysisFileOnDisk, FailedWriteKeepsTheOldFile)
{
    WordDataList old;
    MakeExampleList(old);
    ASSERT_TRUE(AnalysisFile::Save(PathOf("doc.cool"), old).ok());
    const std::string before = Read(PathOf("doc.cool"));

    WordDataList big;
    MakeBigList(big);
    const std::size_t size = Written(big).size();
    // Rounds up to whole buffers: with 4096 bytes each, 12288 bytes make 3 chunks and 12289 make
    // 4.
    const int chunks = static_cast<int>((size + Archive::kBufferSize - 1) / Archive::kBufferSize);
    ASSERT_GE(chunks, 3);
    // The last chunk is included, where all earlier data has been accepted and only the end is
    // refused. That is the latest point at which the old file could still be replaced too early.
    for (int failAt = 1; failAt <= chunks; ++failAt) {
        SCOPED_TRACE(failAt);
        FailingOutput device(failAt);
        // The callback receives the output for the real file and returns the one to write to, so
        // the failure happens between the archive and the disk.
        const FileResult r = AnalysisFile::Save(
            PathOf("doc"), big, nullptr, [&](ArchiveOutput& file) -> ArchiveOutput& { return device.Wrap(file); });
        EXPECT_EQ(r.status, FileResult::Status::WriteFailed);
        EXPECT_FALSE(r.ok());
        // Shows that the save reached the chosen chunk and did not try again after the refusal.
        EXPECT_EQ(device.m_calls, failAt);
        EXPECT_EQ(Read(PathOf("doc.cool")), before);
        EXPECT_EQ(Names(), (std::set<std::string>{"doc.cool"}));
    }

    // The same save through a device that does not fail goes through.
    FailingOutput never(chunks + 1);
    // The limit is one more than the number of chunks, so it is never reached. This also proves
    // that the loop above covered every chunk, as a further write would have been refused here.
    ASSERT_TRUE(AnalysisFile::Save(PathOf("doc"), big, nullptr, [&](ArchiveOutput& file) -> ArchiveOutput& {
                    return never.Wrap(file);
                }).ok());
    EXPECT_EQ(ToBytes(Read(PathOf("doc.cool"))), Written(big));
    EXPECT_EQ(Names(), (std::set<std::string>{"doc.cool"}));
}

TEST_F(AnalysisFileOnDisk, OpeningWhatCannotBeReadFailsAndLeavesNothing)
{
    fs::create_directory(PathOf("dir.cool"));
    // A named pipe would block a plain open until someone writes to it.
    ASSERT_EQ(::mkfifo(PathOf("pipe.cool").c_str(), 0600), 0);
    // A pipe is refused without waiting for a writer that never comes.
    const std::pair<std::string, FileResult::Status> cases[] = {
        {PathOf("absent.cool"), FileResult::Status::CannotOpen},
        {PathOf("dir.cool"), FileResult::Status::NotAFile},
        {PathOf("pipe.cool"), FileResult::Status::NotAFile},
    };
    // The list must be emptied even when no byte was read, so that the previous document is not
    // taken for the one that failed to open.
    for (const auto& [path, status] : cases) {
        SCOPED_TRACE(path);
        WordDataList list;
        Prefill(list);
        const FileResult r = AnalysisFile::Load(path, list);
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.path, path);
        ExpectEmpty(list);
    }
}

TEST_F(AnalysisFileOnDisk, DamagedFileOnDiskIsRejected)
{
    Bytes cut = Example{}.Build();
    // Bytes 35 to 43 are the fields of the second entry: word, translation, count. Forty bytes end
    // just before its four-byte count, when the first entry has already been read in full.
    cut.resize(40); // in the middle of the second entry
    WriteRaw(PathOf("cut.cool"), std::string(cut.begin(), cut.end()));
    WordDataList list;
    Prefill(list);
    const FileResult r = AnalysisFile::Load(PathOf("cut.cool"), list);
    EXPECT_EQ(r.status, FileResult::Status::Damaged);
    EXPECT_EQ(r.archiveError, ArchiveErrorKind::EndOfFile);
    ExpectEmpty(list);
}

// A book is saved in large chunks straight from its text, read on several
// threads, and opened from the file's own memory. Whatever the script of the
// text, the file must have the bytes of the plain archive (written 4 KB at a
// time through a device that only passes them on), and opening it must give
// what reading the same bytes from borrowed memory gives.
struct BookCase {
    const char* name;
    std::string sentence; // repeated to a few megabytes
};

// The base class is already a test fixture, so only the parameter part is added; TestWithParam
// would bring in a second testing::Test.
class AnalysisFileBook : public AnalysisFileOnDisk, public testing::WithParamInterface<BookCase> {};

TEST_P(AnalysisFileBook, SavesThePlainBytesAndOpensFromItsOwnMemory)
{
    WordDataList list;
    std::string text;
    // Over 4 MB of text: a file of more than 8 MB, read in pieces.
    for (int i = 0; text.size() < (std::size_t{9} << 19); ++i)
        text += GetParam().sentence + std::to_string(i % 97) + ". ";
    // The text is at least 9 << 19 = 4718592 bytes long. The file holds it twice, once in
    // sentences and once whole, which comes to about 9 MB for the ASCII case.
    list.Sample().m_text = text;
    list.Sample().SplitIntoSentences();
    // One sentence that is no piece of the text, as an older file may hold.
    list.Sample().m_sentences.AddOwned("Not in the text.");
    NullProgress progress;
    list.ExtractWords(progress);
    // Gives the first word a translation with accents, whatever the script of the book, so the
    // file holds a translation that is not plain ASCII.
    list.SetTranslation((*list.Words().begin()).word, "\u00e9t\u00e9");

    ASSERT_TRUE(AnalysisFile::Save(PathOf("book.cool"), list).ok());
    // The callback returns the file unchanged. Merely passing one makes the save take the plain
    // route, so the two files compare two ways of writing the same list.
    ASSERT_TRUE(AnalysisFile::Save(PathOf("plain.cool"), list, nullptr, [](ArchiveOutput& file) -> ArchiveOutput& {
                    return file;
                }).ok());
    const std::string bytes = Read(PathOf("book.cool"));
    ASSERT_EQ(bytes, Read(PathOf("plain.cool")));
    // A third way, into memory, must agree as well; otherwise both files could share the same
    // mistake.
    ASSERT_EQ(ToBytes(bytes), Written(list));

    WordDataList owned;
    ASSERT_TRUE(AnalysisFile::Load(PathOf("book.cool"), owned).ok());
    WordDataList borrowed;
    // The bytes are a temporary that is gone after this statement, while the list is compared
    // below. Whatever the list keeps must therefore be its own by the time the load returns.
    ASSERT_TRUE(LoadFrom(ToBytes(bytes), borrowed).ok());
    for (const WordDataList* read : {&owned, &borrowed}) {
        EXPECT_EQ(Contents(*read), Contents(list));
        EXPECT_EQ(read->Sample().m_text, list.Sample().m_text);
        EXPECT_EQ(read->Sample().m_sentences, list.Sample().m_sentences);
        EXPECT_EQ(read->Sample().m_split, true);
        EXPECT_EQ(read->GetTotal(), list.GetTotal());
    }
}

// Each script is stored differently from its UTF-8 form: ASCII keeps its bytes, the accented
// letters and curly quotes shrink to one Windows-1252 byte each, and Cyrillic and Chinese need the
// 16-bit form.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AnalysisFileBook,
    testing::Values(BookCase{"Ascii", "In the beginning God created the heaven"},
                    BookCase{"CodePage", "\u00c9t\u00e9 \u00e0 la plage, \u201cna\u00eff\u201d"},
                    BookCase{"Cyrillic", "\u0412 \u043d\u0430\u0447\u0430\u043b\u0435 \u0431\u044b\u043b\u043e"},
                    BookCase{"Chinese", "\u4f60\u597d\u4e16\u754c\u3002\u6211\u4eec"}),
    [](const testing::TestParamInfo<BookCase>& info) { return std::string(info.param.name); });
