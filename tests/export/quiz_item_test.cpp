/*
 * Pins down the byte layout of one QuizItem record and the rules applied when it is read. Write
 * tests pass items through an Archive into memory and compare the result with bytes spelled out by
 * hand in QuizBytes. Read tests go the other way, from hand-made bytes through ReadOneWord or
 * ReadFailure to the fields or the error kind. The newest layout, schema 8, holds eleven fields,
 * and older schemas hold the first four to eleven of them. The count sum and the flag are not
 * stored, so tests check separately what they hold after a read.
 */
#include "quiz_bytes.h"

#include "archive/Archive.h"
#include "export/QuizItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

const ClassRegistry& WordRegistry()
{
    // Built on the first call and kept until the program ends, so it outlives each Archive that is
    // given it.
    static const ClassRegistry registry{&QuizItem::classInfo};
    return registry;
}

// Reads one tagged Word and insists that the reader used up every byte.
std::unique_ptr<QuizItem> ReadOneWord(const QuizBytes& data)
{
    Archive ar(data.Span(), WordRegistry());
    // A damaged record throws here, so the check for leftover bytes below runs only for records
    // that were read whole.
    std::unique_ptr<SerializableObject> object = ar.ReadNewObject(QuizItem::classInfo);
    EXPECT_EQ(ar.Remaining(), 0u) << "the record left bytes unread";
    // Ownership moves from the base class pointer to the returned one. The static cast checks
    // nothing at run time; it holds because QuizItem is the one class in the registry.
    return std::unique_ptr<QuizItem>(static_cast<QuizItem*>(object.release()));
}

// Returns the kind of the ArchiveException that reading raises. An exception of another type is
// not caught and fails the calling test by itself.
ArchiveErrorKind ReadFailure(const QuizBytes& data)
{
    try {
        ReadOneWord(data);
    } catch (const ArchiveException& e) {
        return e.Kind();
    }
    ADD_FAILURE() << "reading succeeded";
    // Reached only when reading succeeded. No caller expects WriteFailed, so the caller's own
    // comparison fails as well.
    return ArchiveErrorKind::WriteFailed;
}

// Sends the words through a single Archive, so they share its table of classes: the first carries
// the full class tag and later ones a short reference to it.
std::vector<std::uint8_t> WriteWords(const std::vector<const QuizItem*>& words)
{
    MemoryOutput out;
    Archive ar(out);
    for (const QuizItem* word : words)
        ar.WriteObject(word);
    // Must come before Bytes(), so that the output has received the whole record when it is
    // copied.
    ar.Flush();
    return out.Bytes();
}

TEST(WordRecord, ExportedItemIsWrittenAsTheNewestLayout)
{
    QuizItem word("house", "casa");
    // A value that is not positive makes the item work out the sum from its counters. Both are 0
    // here, hence the 0 expected at the end of the test.
    word.SetCountSum(-1);

    const QuizBytes expected = QuizBytes()
                                   .NewWordClass(8)
                                   .Str("house")
                                   .Str("casa")
                                   .Zeros(16) // number1, real 0.0, count1, count2
                                   .Zeros(3)  // text1, text2, text3
                                   .Zeros(4)  // number2
                                   .Zeros(1); // text4
    // The tag takes 10 bytes: marker 2, schema 2, name length 2 and the four letters of the name.
    // The fields take 35: "house" 6 and "casa" 5 with their length bytes, then 16 + 3 + 4 + 1
    // zeros.
    EXPECT_EQ(expected.bytes.size(), 10u + 35u);
    EXPECT_EQ(WriteWords({&word}), expected.bytes);
    EXPECT_EQ(word.m_countSum, 0);
}

TEST(WordRecord, FieldsAreWrittenInLayoutOrder)
{
    // The fields get values that differ from one another, so two swapped fields change the bytes.
    // The four bytes of 0x01020304 differ too, which exposes a wrong byte order.
    QuizItem word("q", "a");
    word.m_number1 = 0x01020304;
    word.SetReal(1.5f);
    word.SetCount1(7);
    word.SetCount2(-2);
    word.SetExtraText("one", 1);
    word.SetExtraText("two", 2);
    word.m_text3 = "three";
    word.m_number2 = -1;
    word.SetText4("four");

    const QuizBytes expected = QuizBytes()
                                   .NewWordClass(8)
                                   .Str("q")
                                   .Str("a")
                                   .I32(0x01020304)
                                   .F32(1.5f)
                                   .I32(7)
                                   .I32(-2)
                                   .Str("one")
                                   .Str("two")
                                   .Str("three")
                                   .I32(-1)
                                   .Str("four");
    EXPECT_EQ(WriteWords({&word}), expected.bytes);
}

TEST(WordRecord, LaterWordsReuseTheClassIndex)
{
    QuizItem first("a", "b");
    QuizItem second("c", "d");
    const std::vector<std::uint8_t> bytes = WriteWords({&first, &second});
    const std::size_t recordSize = 2 + 2 + 24; // two 1-letter strings and 24 bytes of zeros and empties
    // 10 + 28 + 2 + 28 = 68 bytes: only the first record has the 10-byte tag, the second has a
    // 2-byte one.
    ASSERT_EQ(bytes.size(), 10 + recordSize + 2 + recordSize);
    // The second tag starts at offset 38 and is 0x8001, low byte first: the high bit marks a class
    // seen before, and 1 is the index of the first class in the archive.
    EXPECT_EQ(bytes[10 + recordSize], 0x01);
    EXPECT_EQ(bytes[10 + recordSize + 1], 0x80);
}

TEST(WordRecord, WrittenRecordReadsBackWithEveryField)
{
    QuizItem word("question", "answer");
    word.m_number1 = 11;
    word.SetReal(-3.25f);
    word.SetCount1(5);
    word.SetCount2(6);
    word.SetExtraText("t1", 1);
    word.SetExtraText("t2", 2);
    word.m_text3 = "t3";
    word.m_number2 = 12;
    word.SetText4("t4");

    QuizBytes data;
    data.bytes = WriteWords({&word});
    const std::unique_ptr<QuizItem> read = ReadOneWord(data);
    EXPECT_EQ(read->m_question, "question");
    EXPECT_EQ(read->m_answer, "answer");
    EXPECT_EQ(read->m_number1, 11);
    EXPECT_EQ(read->m_real, -3.25f);
    EXPECT_EQ(read->m_count1, 5);
    EXPECT_EQ(read->m_count2, 6);
    // The sum is not in the record; reading works it out from the two counters, 5 + 6.
    EXPECT_EQ(read->m_countSum, 11);
    EXPECT_EQ(read->m_text1, "t1");
    EXPECT_EQ(read->m_text2, "t2");
    EXPECT_EQ(read->m_text3, "t3");
    EXPECT_EQ(read->m_number2, 12);
    EXPECT_EQ(read->m_text4, "t4");
    // The record has no place for the flag, so an item that was read has it at 0.
    EXPECT_EQ(read->GetFlag(), 0);
}

// Each older schema stores a prefix of the newest layout.
struct SchemaCase {
    std::uint16_t schema;
    int fieldsStored; // of the eleven
};

class WordSchemaRead : public testing::TestWithParam<SchemaCase> {};

TEST_P(WordSchemaRead, ReadsThePrefixAndDefaultsTheRest)
{
    const SchemaCase c = GetParam();
    // One writer per field, in layout order, so that running the first n of them gives the body of
    // a schema that stores n fields. For schema 2, n is 6 and the body ends after the second
    // counter.
    const std::vector<std::function<void(QuizBytes&)>> fields = {
        [](QuizBytes& b) { b.Str("house"); }, [](QuizBytes& b) { b.Str("casa"); }, [](QuizBytes& b) { b.I32(21); },
        [](QuizBytes& b) { b.F32(2.5f); },    [](QuizBytes& b) { b.I32(3); },      [](QuizBytes& b) { b.I32(4); },
        [](QuizBytes& b) { b.Str("one"); },   [](QuizBytes& b) { b.Str("two"); },  [](QuizBytes& b) { b.Str("three"); },
        [](QuizBytes& b) { b.I32(99); },      [](QuizBytes& b) { b.Str("four"); },
    };
    QuizBytes data;
    data.NewWordClass(c.schema);
    for (int i = 0; i < c.fieldsStored; ++i)
        fields[static_cast<std::size_t>(i)](data);

    const std::unique_ptr<QuizItem> word = ReadOneWord(data);
    const int n = c.fieldsStored;
    EXPECT_EQ(word->m_question, "house");
    EXPECT_EQ(word->m_answer, "casa");
    EXPECT_EQ(word->m_number1, 21);
    EXPECT_EQ(word->m_real, 2.5f);
    // The limits are the counts at which a field first appears. Both counters arrive together at
    // six and the first two extra texts at eight, so each pair shares one limit; a field beyond
    // the stored prefix must hold 0 or the empty text.
    EXPECT_EQ(word->m_count1, n >= 6 ? 3 : 0);
    EXPECT_EQ(word->m_count2, n >= 6 ? 4 : 0);
    EXPECT_EQ(word->m_countSum, n >= 6 ? 7 : 0);
    EXPECT_EQ(word->m_text1, n >= 8 ? "one" : "");
    EXPECT_EQ(word->m_text2, n >= 8 ? "two" : "");
    EXPECT_EQ(word->m_text3, n >= 9 ? "three" : "");
    EXPECT_EQ(word->m_number2, n >= 10 ? 99 : 0);
    EXPECT_EQ(word->m_text4, n >= 11 ? "four" : "");
}

// Schemas 5 and 6 store the same ten fields, and 7 and 8 the same eleven, so a new schema number
// need not mean a new field.
INSTANTIATE_TEST_SUITE_P(AllSchemas, WordSchemaRead,
                         testing::Values(SchemaCase{1, 4}, SchemaCase{2, 6}, SchemaCase{3, 8}, SchemaCase{4, 9},
                                         SchemaCase{5, 10}, SchemaCase{6, 10}, SchemaCase{7, 11}, SchemaCase{8, 11}),
                         [](const testing::TestParamInfo<SchemaCase>& info) {
                             return "Schema" + std::to_string(info.param.schema);
                         });

TEST(WordRecord, UnknownSchemasAreRefused)
{
    // The neighbours of the valid range 1 to 8, and the largest value that the 16-bit schema field
    // can hold.
    for (std::uint16_t schema : {0, 9, 0xFFFF}) {
        // A complete newest record follows, so only the schema can be at fault.
        QuizBytes data;
        data.NewWordClass(schema).Str("a").Str("b").Zeros(16 + 3 + 4 + 1);
        EXPECT_EQ(ReadFailure(data), ArchiveErrorKind::BadSchema) << "schema " << schema;
    }
}

TEST(WordRecord, TruncatedRecordIsEndOfFile)
{
    QuizBytes data;
    data.NewWordClass(8).Str("house").Str("casa").Zeros(16 + 3 + 4); // text4 missing
    // Even an empty text4 needs its length byte, so this record is exactly one byte short. The
    // missing end must be an error and not an empty text.
    EXPECT_EQ(ReadFailure(data), ArchiveErrorKind::EndOfFile);
}

struct RealCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique.
    const char* name;
    float stored;
    float expected; // NaN: stays NaN
};

class WordRealRule : public testing::TestWithParam<RealCase> {};

TEST_P(WordRealRule, LargeValuesReadAsZero)
{
    const RealCase c = GetParam();
    QuizBytes data;
    // Schema 1 ends with the real, so the shortest layout is enough to test the rule.
    data.NewWordClass(1).Str("q").Str("a").I32(0).F32(c.stored);
    const float read = ReadOneWord(data)->m_real;
    // NaN is not equal even to itself, so EXPECT_EQ could not confirm it.
    if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(read));
    else
        EXPECT_EQ(read, c.expected);
}

// The limit itself is kept, and the next float above it, 1000000.0625, already reads as zero. The
// rule has no lower bound, so -5000000 stays, and NaN stays because it does not compare as greater
// than the limit.
INSTANTIATE_TEST_SUITE_P(Values, WordRealRule,
                         testing::Values(RealCase{"ExactlyTheLimit", 1000000.0f, 1000000.0f},
                                         RealCase{"JustAbove", std::nextafter(1000000.0f, 2e6f), 0.0f},
                                         RealCase{"FarAbove", 3.0e7f, 0.0f},
                                         RealCase{"Infinity", std::numeric_limits<float>::infinity(), 0.0f},
                                         RealCase{"LargeNegativeStays", -5.0e6f, -5.0e6f},
                                         RealCase{"NotANumberStays", std::numeric_limits<float>::quiet_NaN(),
                                                  std::numeric_limits<float>::quiet_NaN()}),
                         [](const testing::TestParamInfo<RealCase>& info) { return std::string(info.param.name); });

TEST(WordRecord, CountSumOfExtremeCountersIsClamped)
{
    struct Case {
        std::int32_t count1, count2, sum;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Sums outside the 32-bit range stop at its ends instead of wrapping round: the maximum plus 1
    // stays the maximum. The last case adds both extremes and gives -1, which fits and must not be
    // clamped.
    for (const Case& c : {Case{3, 4, 7}, Case{-3, 1, -2}, Case{kMax, 1, kMax}, Case{kMax, kMax, kMax},
                          Case{kMin, -1, kMin}, Case{kMin, kMax, -1}}) {
        QuizBytes data;
        // Schema 2 ends with the two counters, the only stored values that the sum depends on.
        data.NewWordClass(2).Str("q").Str("a").I32(0).F32(0).I32(c.count1).I32(c.count2);
        EXPECT_EQ(ReadOneWord(data)->m_countSum, c.sum) << c.count1 << " + " << c.count2;
    }
}

TEST(WordRecord, SetCountSumKeepsPositiveValuesAndRecomputesOthers)
{
    QuizItem word;
    word.SetCount1(2);
    word.SetCount2(5);
    word.SetCountSum(40);
    EXPECT_EQ(word.m_countSum, 40);
    word.SetCountSum(0);
    EXPECT_EQ(word.m_countSum, 7);
    // Puts 40 back first, so that the 7 expected below must come from the call with -1 and cannot
    // be left over from the call with 0.
    word.SetCountSum(40);
    word.SetCountSum(-1);
    EXPECT_EQ(word.m_countSum, 7);
}

TEST(WordRecord, SetExtraTextHonoursOnlySelectorsOneAndTwo)
{
    QuizItem word;
    word.SetExtraText("first", 1);
    word.SetExtraText("second", 2);
    // 3 and 4 might look like selectors for the third and fourth text, but they change nothing;
    // those texts are set by other means.
    for (int selector : {0, 3, -1, 4})
        word.SetExtraText("ignored", selector);
    EXPECT_EQ(word.m_text1, "first");
    EXPECT_EQ(word.m_text2, "second");
    EXPECT_EQ(word.m_text3, "");
    EXPECT_EQ(word.m_text4, "");
}

} // namespace
