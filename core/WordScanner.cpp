#include "core/WordScanner.h"

#include "archive/Utf8.h"
#include "core/CharClass.h"

#include <algorithm>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

using CharClass::kApostrophe;
using CharClass::kDictionary;
using CharClass::kHyphen;
using CharClass::kJoiner;
using CharClass::kLetter;
using CharClass::kMark;
using CharClass::kOwnLower;

struct Elisions {
    std::string_view language;
    std::vector<std::string_view> forms;
};

const std::vector<Elisions>& AllElisions()
{
    static const std::vector<Elisions> all = {
        {"fr", {"l", "d", "j", "m", "n", "s", "t", "c", "qu", "jusqu", "lorsqu", "puisqu", "quoiqu"}},
        {"it",
         {"l", "d", "s", "t", "m", "c", "v", "n", "un", "dell", "dall", "nell", "sull", "all", "coll", "quell", "quest",
          "bell", "sant"}},
        {"ca", {"l", "d", "m", "n", "s", "t"}},
    };
    return all;
}

// The character at text[i] and its length; a byte that starts no valid
// sequence (the text is prepared, so only in tests) counts as one character
// of nothing.
inline std::size_t At(std::string_view text, std::size_t i, char32_t& cp)
{
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    const std::size_t n = Utf8::Decode(text, i, cp);
    if (n == 0) {
        cp = 0xFFFD;
        return 1;
    }
    return n;
}

// The flags of the character at i, or 0 past the end.
inline std::uint16_t FlagsAt(std::string_view text, std::size_t i, std::size_t* length = nullptr)
{
    if (i >= text.size())
        return 0;
    char32_t cp;
    const std::size_t n = At(text, i, cp);
    if (length)
        *length = n;
    return CharClass::Of(cp);
}

// A letter that may continue a word of the spaced scripts.
inline bool IsWordLetter(std::uint16_t flags)
{
    return (flags & kLetter) && !(flags & kDictionary);
}

// What each character of two bytes (U+0080 to U+07FF: accented Latin,
// Greek, Cyrillic, Armenian, Hebrew, Arabic, the combining marks) does inside
// a word, by its bytes: the flags' answer, read once from one small table
// instead of decoding the character and looking its flags up.
enum : std::uint8_t { kStops = 0, kGoesOnLower = 1, kGoesOn = 2 };
struct TwoByteWordTable {
    std::uint8_t step[32 * 64]; // by (lead - 0xC0) and the continuation's low six bits
    TwoByteWordTable()
    {
        for (char32_t cp = 0x80; cp < 0x800; ++cp) {
            const std::uint16_t f = CharClass::Of(cp);
            std::uint8_t& to = step[((cp >> 6) << 6) | (cp & 0x3F)];
            if (IsWordLetter(f) || ((f & kMark) && !(f & kLetter)))
                to = (f & kOwnLower) ? kGoesOnLower : kGoesOn;
            else
                to = kStops;
        }
        // Leads C0 and C1 begin no character (their sequences are overlong).
        std::fill(step, step + 2 * 64, kStops);
    }
};

const TwoByteWordTable& TwoByteWord()
{
    static const TwoByteWordTable table;
    return table;
}

// How many bytes of characters of two bytes from i on continue a word, as
// the flags would tell one by one; lower is cleared when one of them is not
// its own lower case.
inline std::size_t TwoByteWordRun(std::string_view text, std::size_t i, bool& lower, const TwoByteWordTable& table)
{
    const std::size_t start = i;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    while (i + 1 < text.size()) {
        const unsigned lead = p[i];
        const unsigned next = p[i + 1];
        if (lead - 0xC0u >= 32u || (next & 0xC0u) != 0x80u)
            break;
        const std::uint8_t step = table.step[((lead - 0xC0u) << 6) | (next & 0x3Fu)];
        if (step == kStops)
            break;
        lower &= step == kGoesOnLower;
        i += 2;
    }
    return i - start;
}

} // namespace

struct WordScanner::Dictionary {
    std::unique_ptr<icu::BreakIterator> iterator;
    std::vector<std::uint32_t> offsets; // UTF-8 offset of each UTF-16 unit, and of the end
    std::u16string units;
};

WordScanner::WordScanner(std::string_view languageCode)
{
    for (const Elisions& e : AllElisions())
        if (e.language == languageCode)
            m_elided = e.forms;
}

WordScanner::~WordScanner() = default;

void WordScanner::Reset(std::string_view text)
{
    m_text = text;
    m_pos = 0;
    m_segments.clear();
    m_nextSegment = 0;
}

bool WordScanner::IsElidedForm(std::string_view prefix) const
{
    if (m_elided.empty() || prefix.size() > 6 || !Utf8::IsAscii(prefix))
        return false;
    char lower[8];
    for (std::size_t k = 0; k < prefix.size(); ++k)
        lower[k] = prefix[k] >= 'A' && prefix[k] <= 'Z' ? static_cast<char>(prefix[k] + 32) : prefix[k];
    const std::string_view folded(lower, prefix.size());
    return std::find(m_elided.begin(), m_elided.end(), folded) != m_elided.end();
}

bool WordScanner::TakeSegment(std::string_view& word)
{
    if (m_nextSegment >= m_segments.size())
        return false;
    word = m_segments[m_nextSegment++];
    m_lastLower = m_segmentsLower;
    m_lastBegin = static_cast<std::size_t>(word.data() - m_text.data());
    m_lastEnd = m_lastBegin + word.size();
    return true;
}

void WordScanner::SegmentRun(std::size_t begin, std::size_t end)
{
    m_segments.clear();
    m_nextSegment = 0;
    if (!m_dictionary) {
        m_dictionary = std::make_unique<Dictionary>();
        UErrorCode error = U_ZERO_ERROR;
        m_dictionary->iterator.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), error));
        if (U_FAILURE(error))
            m_dictionary->iterator.reset();
    }
    const std::string_view run = m_text.substr(begin, end - begin);
    if (!m_dictionary->iterator || run.size() >= 0x7FFFFFFF) {
        m_segments.push_back(run);
        return;
    }
    // The run in 16-bit units, remembering where each unit starts in UTF-8.
    std::u16string& units = m_dictionary->units;
    std::vector<std::uint32_t>& offsets = m_dictionary->offsets;
    units.clear();
    offsets.clear();
    for (std::size_t i = 0; i < run.size();) {
        char32_t cp;
        const std::size_t n = At(run, i, cp);
        if (cp >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            offsets.push_back(static_cast<std::uint32_t>(i));
            offsets.push_back(static_cast<std::uint32_t>(i));
        } else {
            units.push_back(static_cast<char16_t>(cp));
            offsets.push_back(static_cast<std::uint32_t>(i));
        }
        i += n;
    }
    offsets.push_back(static_cast<std::uint32_t>(run.size()));
    const icu::UnicodeString text(false, reinterpret_cast<const UChar*>(units.data()),
                                  static_cast<std::int32_t>(units.size()));
    icu::BreakIterator& iterator = *m_dictionary->iterator;
    iterator.setText(text);
    std::int32_t from = iterator.first();
    for (std::int32_t to = iterator.next(); to != icu::BreakIterator::DONE; from = to, to = iterator.next()) {
        const std::size_t a = offsets[static_cast<std::size_t>(from)];
        const std::size_t b = offsets[static_cast<std::size_t>(to)];
        if (b > a)
            m_segments.push_back(run.substr(a, b - a));
    }
}

bool WordScanner::Next(std::string_view& word)
{
    if (TakeSegment(word))
        return true;
    const std::string_view text = m_text;
    const std::size_t size = text.size();
    std::size_t i = m_pos;
    for (;;) {
        // To the next letter; marks and joiners without a letter before them
        // belong to no word.
        std::uint16_t flags = 0;
        std::size_t n = 1;
        while (i < size) {
            const auto b = static_cast<unsigned char>(text[i]);
            if (b < 0x80) {
                if ((b | 0x20) >= 'a' && (b | 0x20) <= 'z')
                    break;
                ++i;
                continue;
            }
            flags = FlagsAt(text, i, &n);
            if (flags & kLetter)
                break;
            i += n;
        }
        if (i >= size) {
            m_pos = size;
            return false;
        }
        // The loop above stops at an ASCII byte only for a letter, and at any
        // other character after reading its flags and length.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            n = 1;
            flags = kLetter;
        }

        if (flags & kDictionary) {
            const std::size_t begin = i;
            bool lower = flags & kOwnLower;
            for (i += n; i < size; i += n) {
                const std::uint16_t f = FlagsAt(text, i, &n);
                if (!((f & kDictionary) || ((f & kMark) && !(f & kLetter))))
                    break;
                lower &= (f & kOwnLower) != 0;
            }
            m_pos = i;
            SegmentRun(begin, i);
            m_segmentsLower = lower;
            if (TakeSegment(word))
                return true;
            continue;
        }

        const std::size_t begin = i;
        bool rewrite = false;
        bool apostropheSeen = false;
        // Whether the word is in lower case is learnt on the way (a capital
        // in its ASCII, a character of any other script that is not its own
        // lower case): most words of a book are, which the counting then need
        // not check again.
        const TwoByteWordTable& twoBytes = TwoByteWord();
        const bool ascii = n == 1;
        bool capital = false;
        bool lower = ascii || (flags & kOwnLower);
        i += ascii ? Utf8::AsciiLetterRun(text, i, capital) : n;
        while (i < size) {
            const auto b = static_cast<unsigned char>(text[i]);
            if (b < 0x80) {
                if ((b | 0x20) >= 'a' && (b | 0x20) <= 'z') {
                    i += Utf8::AsciiLetterRun(text, i, capital);
                    continue;
                }
                // Of the other ASCII characters only the hyphen and the
                // apostrophe may stand inside a word.
                if (b != '-' && b != '\'')
                    break;
            } else if ((b & 0xFE) == 0xD0) {
                if (const std::size_t run = Utf8::CyrillicLetterRun(text, i, lower); run > 0) {
                    i += run;
                    continue;
                }
                if (const std::size_t run = TwoByteWordRun(text, i, lower, twoBytes); run > 0) {
                    i += run;
                    continue;
                }
            } else if (b < 0xE0) {
                if (const std::size_t run = TwoByteWordRun(text, i, lower, twoBytes); run > 0) {
                    i += run;
                    continue;
                }
            }
            const std::uint16_t f = FlagsAt(text, i, &n);
            if (IsWordLetter(f) || ((f & kMark) && !(f & kLetter))) {
                lower &= (f & kOwnLower) != 0;
                i += n;
                continue;
            }
            if (f & (kHyphen | kApostrophe | kJoiner)) {
                std::size_t after = 0;
                if (!IsWordLetter(FlagsAt(text, i + n, &after)))
                    break;
                if (f & kApostrophe) {
                    if (!apostropheSeen && IsElidedForm(text.substr(begin, i - begin))) {
                        // "l'" is a word of its own, and so is what follows.
                        m_pos = i + n;
                        m_lastBegin = begin;
                        m_lastEnd = i + n;
                        m_lastLower = false;
                        if (n == 1) {
                            word = text.substr(begin, i + 1 - begin);
                        } else {
                            m_rewritten.assign(text, begin, i - begin);
                            m_rewritten.push_back('\'');
                            word = m_rewritten;
                        }
                        return true;
                    }
                    apostropheSeen = true;
                    rewrite |= n > 1;
                }
                lower &= (f & kOwnLower) != 0;
                i += n;
                continue;
            }
            break;
        }
        m_pos = i;
        m_lastBegin = begin;
        m_lastEnd = i;
        m_lastLower = lower && !capital;
        word = text.substr(begin, i - begin);
        if (rewrite) {
            // U+2019 (three bytes) becomes U+0027, so a word is one word
            // whichever apostrophe the text typed.
            m_rewritten.clear();
            for (std::size_t k = 0; k < word.size();) {
                if (word.compare(k, 3, "\xE2\x80\x99") == 0) {
                    m_rewritten.push_back('\'');
                    k += 3;
                } else {
                    m_rewritten.push_back(word[k++]);
                }
            }
            word = m_rewritten;
        }
        return true;
    }
}

std::vector<std::string> WordScanner::Words(std::string_view text)
{
    std::vector<std::string> words;
    Reset(text);
    std::string_view word;
    while (Next(word))
        words.emplace_back(word);
    return words;
}
