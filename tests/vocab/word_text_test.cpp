// The keys words are compared by.

#include "vocab/WordText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include <sys/mman.h>

namespace {

struct KeyCase {
    const char* a;
    const char* b;
    bool same;
};

TEST(WordTextTest, KeysFoldCaseAndNormalForm)
{
    const KeyCase cases[] = {
        {"House", "house", true},
        {"HOUSE", "house", true},
        {"caf\xC3\xA9", "cafe\xCC\x81", true}, // precomposed and combining accent
        {"CAF\xC3\x89", "caf\xC3\xA9", true},  // É and é
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", true}, // full folding: ß is ss
        {"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82", true}, // ΣΟΦΟΣ, σοφος
        {"cafe", "caf\xC3\xA9", false}, // an accent is a letter of its own
        {"resume", "r\xC3\xA9sum\xC3\xA9", false},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(WordText::Key(c.a) == WordText::Key(c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(WordText::Key("House"), "house");
    EXPECT_EQ(WordText::Key("CAF\xC3\x89"), "caf\xC3\xA9") << "the key itself is in NFC";
}

TEST(WordTextTest, NfcAndTrimAndLength)
{
    EXPECT_EQ(WordText::ToNfc("cafe\xCC\x81"), "caf\xC3\xA9");
    EXPECT_EQ(WordText::ToNfc("bad\xFF"), "bad\xFF") << "invalid text is handed back as it came";
    EXPECT_EQ(WordText::Trim(" \t word \xC2\xA0\r\n"), "word") << "a no-break space is white space too";
    EXPECT_EQ(WordText::Trim("\xE3\x80\x80\xE8\xAA\x9E\xE3\x80\x80"), "\xE8\xAA\x9E"); // ideographic spaces
    EXPECT_EQ(WordText::CodePointCount("caf\xC3\xA9"), 4u);
    EXPECT_EQ(WordText::SharedPrefixLength("caf\xC3\xA9s", "caf\xC3\xA9"), 4u) << "counted in characters";
    EXPECT_EQ(WordText::SharedPrefixLength("caf\xC3\xA9", "caf\xC3\xA8"), 3u) << "é and è share their first byte only";
    EXPECT_EQ(WordText::SharedPrefixLength("", "run"), 0u);
    EXPECT_TRUE(WordText::IsValidUtf8("caf\xC3\xA9"));
    for (const char* bad : {"\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF5\x80\x80\x80"})
        EXPECT_FALSE(WordText::IsValidUtf8(bad)) << "overlong, surrogate or truncated forms are refused";
}

// Zero bytes the system maps without backing them: only the pages written to
// cost memory, so a text of gigabytes is shown cheaply as long as the
// functions stop where its written bytes say.
class HugeText {
public:
    explicit HugeText(std::size_t size) : m_size(size)
    {
        void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_data = at == MAP_FAILED ? nullptr : static_cast<char*>(at);
    }
    ~HugeText()
    {
        if (m_data)
            ::munmap(m_data, m_size);
    }
    HugeText(const HugeText&) = delete;
    HugeText& operator=(const HugeText&) = delete;

    bool ok() const { return m_data != nullptr; }
    void Put(std::size_t at, std::string_view bytes) { std::memcpy(m_data + at, bytes.data(), bytes.size()); }
    std::string_view View() const { return {m_data, m_size}; }

private:
    char* m_data = nullptr;
    std::size_t m_size;
};

// A length over INT32_MAX wraps, as an int32_t, to a negative or a small
// number: ICU's macros given it would read before the text, or only its first
// bytes. Each function reads such a text to where its bytes say.
TEST(WordTextTest, TextsLongerThanInt32AreReadWhole)
{
    constexpr std::size_t kOverInt32 = (std::size_t{1} << 31) + 16;  // wraps to a negative int32_t
    constexpr std::size_t kOverUint32 = (std::size_t{1} << 32) + 16; // wraps to 16
    for (const std::size_t size : {kOverInt32, kOverUint32}) {
        HugeText text(size);
        ASSERT_TRUE(text.ok());
        text.Put(0, "  abcdefghijklmnopqrstuvwxyz");
        text.Put(size - 4, "z \xC2\xA0");
        EXPECT_EQ(WordText::Trim(text.View()).size(), size - 5) << size;
        EXPECT_EQ(WordText::Trim(text.View()).substr(0, 3), "abc");
        EXPECT_EQ(WordText::SharedPrefixLength(text.View(), "  abcdefghijklmnopqrstuvwxyz!"), 28u) << size;
        EXPECT_EQ(WordText::FindControl(text.View()), 28u) << "the first zero byte";
        text.Put(100, "\xFF");
        EXPECT_FALSE(WordText::IsValidUtf8(text.View())) << size;
    }
}

TEST(WordTextTest, FindsControlCharacters)
{
    struct Case {
        std::string_view text;
        std::size_t at;
    };
    const Case cases[] = {
        {"word", std::string_view::npos},
        {std::string_view("ab\0c", 4), 2},
        {"a\tb", 1},
        {"caf\xC3\xA9\x7F", 5},
        {"\xC2\x85next", 0},                              // U+0085, a C1 control
        {"\xC2\xA0\xE2\x80\x8B", std::string_view::npos}, // no-break and zero-width spaces are no controls
        {"bad\xFF\x01", 4},                               // found after bytes that are no UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordText::FindControl(c.text), c.at) << c.text;
}

} // namespace
