/*
 * Pins down the file format of a QuizList: the item count, the items, the list version and the
 * fields that depend on that version. Write serializes a list to bytes for comparison with
 * hand-made ones, and ReadQuizList turns bytes back into a list or a FileResult that names the
 * error. Tables of cases cover the list versions and the kinds of damage. Saving also changes the
 * list, since it sets a stamp and may flip the flags, so the order and number of Write calls in a
 * test matter.
 */
#include "quiz_bytes.h"

#include "archive/Archive.h"
#include "export/QuizList.h"
#include "export/QuizListExport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One stored Word of the newest schema with its fields, without its tag.
QuizBytes WordFields(std::string_view question, std::string_view answer)
{
    // The 24 zeros are number1, the real and both counters (16 bytes), three empty texts (3),
    // number2 (4) and the empty text4 (1). A change to the newest item layout has to be made here
    // too.
    return QuizBytes().Str(question).Str(answer).Zeros(16 + 3 + 4 + 1);
}

// A list of one item, "house" / "casa", up to and excluding the list version.
QuizBytes OneItem()
{
    // The file may end right here, as the case "Missing" shows, so callers add the version and its
    // fields as they need them.
    return QuizBytes().U16(1).NewWordClass().Append(WordFields("house", "casa"));
}

// Takes the list by non-const reference because Serialize updates stamps and flags in it. Calling
// this twice on one list is therefore a first and a later save, and the bytes may differ.
std::vector<std::uint8_t> Write(QuizList& list)
{
    MemoryOutput out;
    Archive ar(out);
    list.Serialize(ar);
    ar.Flush();
    return out.Bytes();
}

void AddItem(QuizList& list, std::string question, std::string answer, std::int32_t flag = 0)
{
    auto item = std::make_unique<QuizItem>(std::move(question), std::move(answer));
    // Set directly on the item, since the constructor takes only the two texts.
    item->m_flag = flag;
    list.m_items.push_back(std::move(item));
}

TEST(WordListWrite, TwoItemsThenTheListFields)
{
    QuizList list([] { return std::string("stamp"); });
    AddItem(list, "house", "casa");
    AddItem(list, "dog", "perro");
    list.m_description = "desc";

    // The first item introduces the class and the second refers to it with 0x8001. After the items
    // come list version 8, the description, the count of other items, the first stamp, the last
    // stamp and the extra text. This is a first save, so "stamp" stands in the first of the two
    // stamp fields.
    const QuizBytes expected = QuizBytes()
                                   .U16(2)
                                   .NewWordClass()
                                   .Append(WordFields("house", "casa"))
                                   .U16(0x8001)
                                   .Append(WordFields("dog", "perro"))
                                   .I32(8)
                                   .Str("desc")
                                   .U16(0)
                                   .Str("stamp")
                                   .Str("")
                                   .Str("");
    EXPECT_EQ(Write(list), expected.bytes);
}

TEST(WordListWrite, FirstSaveSetsTheFirstStampLaterSavesTheLastStamp)
{
    int saves = 0;
    // The supplier counts its calls through a reference, so the expected "save 1" and "save 2"
    // also prove that each save asks for exactly one stamp. The counter is declared before the
    // list and so outlives it.
    QuizList list([&saves] { return "save " + std::to_string(++saves); });
    AddItem(list, "a", "b");

    Write(list);
    EXPECT_EQ(list.m_firstStamp, "save 1");
    EXPECT_EQ(list.m_lastStamp, "");

    // The first stamp is already set, so this save leaves it alone and puts its own stamp into the
    // last one.
    const std::vector<std::uint8_t> second = Write(list);
    EXPECT_EQ(list.m_firstStamp, "save 1");
    EXPECT_EQ(list.m_lastStamp, "save 2");

    QuizList read;
    ASSERT_TRUE(ReadQuizList(second, read).ok());
    EXPECT_EQ(read.m_firstStamp, "save 1");
    EXPECT_EQ(read.m_lastStamp, "save 2");
}

TEST(WordListWrite, WithoutStampSupplierTheStampIsEmpty)
{
    // Made without a supplier, the list can still be saved; the stamp is then an empty text and
    // not an error.
    QuizList list;
    AddItem(list, "a", "b");
    Write(list);
    EXPECT_EQ(list.m_firstStamp, "");
}

TEST(WordListWrite, FlagsFlipOnlyWhenTheFirstItemIsFlagged)
{
    struct Case {
        std::int32_t first, second, list;
        std::int32_t firstAfter, secondAfter, listAfter;
    };
    // In the first case the leading item is flagged, so the flags 1, 0 and the list's 0 turn into
    // 0, 1 and 1. In the last case the leading item is not flagged, and the flag of the second
    // item alone changes nothing.
    for (const Case& c : {Case{1, 0, 0, 0, 1, 1}, Case{1, 1, 1, 0, 0, 0}, Case{0, 1, 0, 0, 1, 0}}) {
        QuizList list;
        AddItem(list, "a", "b", c.first);
        AddItem(list, "c", "d", c.second);
        list.m_flag = c.list;
        const std::vector<std::uint8_t> bytes = Write(list);
        EXPECT_EQ(list.m_items[0]->GetFlag(), c.firstAfter);
        EXPECT_EQ(list.m_items[1]->GetFlag(), c.secondAfter);
        EXPECT_EQ(list.m_flag, c.listAfter);

        // The flags are not part of the file.
        QuizList plain;
        // Neither list has a stamp supplier, so both write empty stamps and only the flags could
        // make the bytes differ.
        AddItem(plain, "a", "b");
        AddItem(plain, "c", "d");
        EXPECT_EQ(bytes, Write(plain));
    }
}

TEST(WordListRead, WrittenListReadsBack)
{
    QuizList list([] { return std::string("Version 1.1###today"); });
    AddItem(list, "house", "casa");
    // Placeholder text in the question is ordinary text to the format and comes back unchanged.
    AddItem(list, "question needed here", "perro");
    list.m_description = "a description";
    list.m_extraText = "extra";
    list.m_otherItems.push_back(std::make_unique<QuizItem>("other", "item"));
    // The second array may hold null entries, which survive the round trip. In the main array a
    // null item makes the file damaged.
    list.m_otherItems.push_back(nullptr);
    const std::vector<std::uint8_t> bytes = Write(list);

    QuizList read;
    ASSERT_TRUE(ReadQuizList(bytes, read).ok());
    ASSERT_EQ(read.m_items.size(), 2u);
    EXPECT_EQ(read.m_items[0]->m_question, "house");
    EXPECT_EQ(read.m_items[0]->m_answer, "casa");
    EXPECT_EQ(read.m_items[1]->m_question, "question needed here");
    EXPECT_EQ(read.m_items[1]->m_answer, "perro");
    EXPECT_EQ(read.m_description, "a description");
    EXPECT_EQ(read.m_firstStamp, "Version 1.1###today");
    EXPECT_EQ(read.m_lastStamp, "");
    EXPECT_EQ(read.m_extraText, "extra");
    ASSERT_EQ(read.m_otherItems.size(), 2u);
    ASSERT_NE(read.m_otherItems[0], nullptr);
    // The elements of this array are held through a more general type, so the cast is needed to
    // reach the question.
    EXPECT_EQ(static_cast<QuizItem&>(*read.m_otherItems[0]).m_question, "other");
    EXPECT_EQ(read.m_otherItems[1], nullptr);

    // Nothing is lost on the way: saving what was read, with an empty stamp
    // for this second save, gives the same bytes again.
    read.SetStampSupplier([] { return std::string(); });
    // The list that was read already has a first stamp, so this save sets the last one, and the
    // empty text it gets is what was there before.
    EXPECT_EQ(Write(read), bytes);
}

TEST(WordListRead, EmptyFileIsAnEmptyList)
{
    QuizList list;
    // Reading replaces the contents of the list, so this item has to be gone even though the file
    // holds nothing.
    AddItem(list, "stale", "item");
    const FileResult r = ReadQuizList({}, list);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(list.m_items.empty());
}

// What a reader makes of the list version and the fields after it. The list
// starts out with texts of its own, so that "kept" and "set" can be told apart.
struct VersionCase {
    const char* name;
    std::optional<std::int32_t> version; // none: the file ends after the items
    QuizBytes tail;                      // the fields after the version
    // This and the three texts below are what the list must hold after the read.
    const char* description;
    const char* firstStamp;
    const char* lastStamp;
    const char* extraText;
};

class WordListVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(WordListVersion, FieldsFollowTheVersionTable)
{
    const VersionCase& c = GetParam();
    QuizBytes data = OneItem();
    // Without a version nothing is added, and the file ends straight after the items.
    if (c.version)
        data.I32(*c.version);
    data.Append(c.tail);

    QuizList list;
    list.m_description = "old description";
    list.m_firstStamp = "old first";
    list.m_lastStamp = "old last";
    list.m_extraText = "old extra";
    const FileResult r = ReadQuizList(data.Span(), list);
    // Stops the test on failure, with the reader's explanation, because the checks below use the
    // first item.
    ASSERT_TRUE(r.ok()) << r.detail;
    ASSERT_EQ(list.m_items.size(), 1u);
    EXPECT_EQ(list.m_items[0]->m_question, "house");
    EXPECT_EQ(list.m_description, c.description);
    EXPECT_EQ(list.m_firstStamp, c.firstStamp);
    EXPECT_EQ(list.m_lastStamp, c.lastStamp);
    EXPECT_EQ(list.m_extraText, c.extraText);
}

// Without a version, or with version 1, the description gets a fixed text and the other texts stay
// as they were. Versions 2 and 5 bring a description, empty the stamps and set the extra text to
// "n/a". Versions 6 and 7 also bring the other items, none here, and give both stamps a fixed
// text. Version 8 stores all four texts itself.
INSTANTIATE_TEST_SUITE_P(
    Versions, WordListVersion,
    testing::Values(VersionCase{"Missing", std::nullopt, QuizBytes(), "no description available", "old first",
                                "old last", "old extra"},
                    VersionCase{"V1", 1, QuizBytes(), "no description available", "old first", "old last", "old extra"},
                    VersionCase{"V2", 2, QuizBytes().Str("d2"), "d2", "", "", "n/a"},
                    VersionCase{"V5", 5, QuizBytes().Str("d5"), "d5", "", "", "n/a"},
                    VersionCase{"V6", 6, QuizBytes().Str("d6").U16(0), "d6", "s. 2-5", "s. 2-5", "n/a"},
                    VersionCase{"V7", 7, QuizBytes().Str("d7").U16(0), "d7", "s. 2-5", "s. 2-5", "n/a"},
                    VersionCase{"V8", 8, QuizBytes().Str("d8").U16(0).Str("first").Str("last").Str("extra"), "d8",
                                "first", "last", "extra"}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST(WordListRead, OtherItemsOfVersionSixReuseTheItemsClass)
{
    QuizBytes data = OneItem();
    // 0x8001 refers to the class that the item in the main array introduced, so both arrays must
    // be read through the same class table.
    data.I32(6).Str("d").U16(1).U16(0x8001).Append(WordFields("other", "item"));
    QuizList list;
    ASSERT_TRUE(ReadQuizList(data.Span(), list).ok());
    ASSERT_EQ(list.m_otherItems.size(), 1u);
    EXPECT_EQ(static_cast<QuizItem&>(*list.m_otherItems[0]).m_answer, "item");
}

// Damaged files: each fails with its own error and leaves no items behind.
struct DamageCase {
    const char* name;
    QuizBytes bytes;
    ArchiveErrorKind error;
};

class WordListDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(WordListDamage, IsReportedAndLeavesNoItems)
{
    const DamageCase& c = GetParam();
    QuizList list;
    // Gives the list an item before the read, so the checks below show that a failed read also
    // removes what was there before.
    AddItem(list, "stale", "item");
    const FileResult r = ReadQuizList(c.bytes.Span(), list);
    EXPECT_EQ(r.status, FileResult::Status::Damaged);
    // Has to stop the test, since the next check looks into the optional.
    ASSERT_TRUE(r.archiveError.has_value());
    EXPECT_EQ(*r.archiveError, c.error) << ArchiveErrorKindName(*r.archiveError) << ": " << r.detail;
    EXPECT_TRUE(list.m_items.empty());
    EXPECT_TRUE(list.m_otherItems.empty());
}

// A stored index of 2 means the first item, as its class took index 1, and pointing to an item
// again is refused in either array. A count of 0xFFFF is followed by a 32-bit count, and the huge
// one must end as a plain end of file. Half a version is an error although a wholly missing one is
// not. Version 6 ends after its other items, so the two zeros behind them are left over.
INSTANTIATE_TEST_SUITE_P(
    Files, WordListDamage,
    testing::Values(DamageCase{"CountBeyondTheFile", QuizBytes().U16(5).NewWordClass().Append(WordFields("a", "b")),
                               ArchiveErrorKind::EndOfFile},
                    DamageCase{"HugeCount", QuizBytes().U16(0xFFFF).U32(0x7FFFFFFF), ArchiveErrorKind::EndOfFile},
                    DamageCase{"NullItem", QuizBytes().U16(1).U16(0), ArchiveErrorKind::BadIndex},
                    DamageCase{"ItemStoredTwice",
                               QuizBytes().U16(2).NewWordClass().Append(WordFields("a", "b")).U16(2).I32(8),
                               ArchiveErrorKind::BadIndex},
                    DamageCase{"ForeignClass", QuizBytes().U16(1).U16(0xFFFF).U16(1).U16(8).Raw("WordData"),
                               ArchiveErrorKind::BadClass},
                    DamageCase{"ItemOfUnknownSchema", QuizBytes().U16(1).NewWordClass(9).Append(WordFields("a", "b")),
                               ArchiveErrorKind::BadSchema},
                    DamageCase{"Version0", OneItem().I32(0), ArchiveErrorKind::BadSchema},
                    DamageCase{"Version9", OneItem().I32(9).Str("d").U16(0).Zeros(3), ArchiveErrorKind::BadSchema},
                    DamageCase{"NegativeVersion", OneItem().I32(-1), ArchiveErrorKind::BadSchema},
                    DamageCase{"CutInsideTheVersion", OneItem().U16(8), ArchiveErrorKind::EndOfFile},
                    DamageCase{"Version8WithoutExtraText", OneItem().I32(8).Str("d").U16(0).Str("f").Str("l"),
                               ArchiveErrorKind::EndOfFile},
                    DamageCase{"OtherItemStoredTwice", OneItem().I32(8).Str("d").U16(1).U16(2).Zeros(3),
                               ArchiveErrorKind::BadIndex},
                    // Two lists run together, or junk after one, are no list.
                    DamageCase{"ByteAfterTheEnd", OneItem().I32(8).Str("d").U16(0).Str("f").Str("l").Str("e").Raw("x"),
                               ArchiveErrorKind::TrailingBytes},
                    DamageCase{"SecondListAfterTheFirst",
                               OneItem().I32(8).Str("d").U16(0).Str("f").Str("l").Str("e").Append(
                                   OneItem().I32(8).Str("d").U16(0).Str("f").Str("l").Str("e")),
                               ArchiveErrorKind::TrailingBytes},
                    DamageCase{"Version6WithBytesOver", OneItem().I32(6).Str("d").U16(0).Zeros(2),
                               ArchiveErrorKind::TrailingBytes}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

} // namespace
