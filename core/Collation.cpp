#include "core/Collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <thread>

namespace {

// Below this many rows per thread, starting a thread costs more than it saves.
constexpr std::size_t kRowsPerKeyThread = 20000;

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorHandle = std::unique_ptr<UCollator, CollatorCloser>;

// The collator of a language, or of the root locale (the order common to all
// languages) for an empty or unknown code.
CollatorHandle OpenCollator(const std::string& languageCode)
{
    UErrorCode status = U_ZERO_ERROR;
    CollatorHandle collator(ucol_open(languageCode.empty() ? "" : languageCode.c_str(), &status));
    if (U_FAILURE(status) || !collator) {
        status = U_ZERO_ERROR;
        collator.reset(ucol_open("", &status));
    }
    return U_SUCCESS(status) ? std::move(collator) : nullptr;
}

// The sort keys of many texts in one buffer: comparing two keys is a byte
// comparison, so a sort of hundreds of thousands of rows converts and
// collates each text once instead of at every one of its comparisons.
class SortKeys {
public:
    SortKeys(const UCollator* collator, std::size_t count) : m_collator(collator)
    {
        m_offsets.reserve(count + 1);
        m_offsets.push_back(0);
        m_bytes.reserve(count * 16);
    }

    void Add(std::string_view text)
    {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = 0;
        Convert(text, length, status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            m_utf16.resize(static_cast<std::size_t>(length) + 1);
            status = U_ZERO_ERROR;
            Convert(text, length, status);
        }
        if (U_FAILURE(status))
            length = 0;
        const std::size_t start = m_bytes.size();
        std::size_t room = std::max<std::size_t>(64, static_cast<std::size_t>(length) * 4 + 8);
        for (;;) {
            m_bytes.resize(start + room);
            const int32_t needed =
                ucol_getSortKey(m_collator, m_utf16.data(), length, m_bytes.data() + start, static_cast<int32_t>(room));
            if (needed <= static_cast<int32_t>(room)) {
                // The key ends in a zero byte, which is dropped.
                m_bytes.resize(start + static_cast<std::size_t>(std::max(needed - 1, 0)));
                break;
            }
            room = static_cast<std::size_t>(needed);
        }
        m_offsets.push_back(m_bytes.size());
    }

    std::string_view Key(std::size_t i) const
    {
        return {reinterpret_cast<const char*>(m_bytes.data()) + m_offsets[i], m_offsets[i + 1] - m_offsets[i]};
    }

private:
    // Text that is not UTF-8 (it never should be) still sorts somewhere
    // definite: each bad sequence counts as U+FFFD.
    void Convert(std::string_view text, int32_t& length, UErrorCode& status)
    {
        u_strFromUTF8WithSub(m_utf16.data(), static_cast<int32_t>(m_utf16.size()), &length, text.data(),
                             static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    }

    const UCollator* m_collator;
    std::vector<UChar> m_utf16 = std::vector<UChar>(256);
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::size_t> m_offsets;
};

std::vector<std::uint32_t> KeyedOrder(const UCollator* collator, const std::vector<std::string_view>& texts,
                                      bool ascending)
{
    // Making a key costs far more than comparing two, so a long list
    // has its keys made in parallel, each part with a collator of its own.
    const std::size_t n = texts.size();
    const std::size_t parts =
        std::clamp<std::size_t>(n / kRowsPerKeyThread, 1, std::max(1u, std::thread::hardware_concurrency()));
    const std::size_t partSize = (n + parts - 1) / parts;
    std::vector<SortKeys> keys;
    std::vector<CollatorHandle> clones;
    keys.reserve(parts);
    for (std::size_t p = 0; p < parts; ++p) {
        UErrorCode status = U_ZERO_ERROR;
        CollatorHandle clone(p == 0 ? nullptr : ucol_clone(collator, &status));
        keys.emplace_back(clone ? clone.get() : collator, partSize);
        clones.push_back(std::move(clone));
    }
    auto makeKeys = [&](std::size_t p) {
        for (std::size_t i = p * partSize; i < std::min(n, (p + 1) * partSize); ++i)
            keys[p].Add(texts[i]);
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t p = 1; p < parts; ++p) {
            if (clones[p])
                threads.emplace_back(makeKeys, p);
            else
                makeKeys(p);
        }
        makeKeys(0);
    }
    // Each entry carries the first eight bytes of its key, so most
    // comparisons settle without reaching into the keys themselves.
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t row;
    };
    std::vector<std::string_view> key(n);
    std::vector<Entry> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        key[i] = keys[i / partSize].Key(i % partSize);
        std::uint64_t prefix = 0;
        for (std::size_t b = 0; b < 8; ++b)
            prefix = (prefix << 8) | (b < key[i].size() ? static_cast<unsigned char>(key[i][b]) : 0u);
        order[i] = {prefix, static_cast<std::uint32_t>(i)};
    }
    // Equal keys fall back on the rows' places, which keeps the sort
    // stable without the extra work of a stable sort.
    std::sort(order.begin(), order.end(), [&](const Entry& x, const Entry& y) {
        int c = x.prefix < y.prefix ? -1 : (x.prefix > y.prefix ? 1 : 0);
        if (c == 0 && key[x.row].size() > 8 && key[y.row].size() > 8)
            c = key[x.row].substr(8).compare(key[y.row].substr(8));
        else if (c == 0)
            c = key[x.row].compare(key[y.row]);
        if (c != 0)
            return ascending ? c < 0 : c > 0;
        return x.row < y.row;
    });
    std::vector<std::uint32_t> rows;
    rows.reserve(n);
    for (const Entry& entry : order)
        rows.push_back(entry.row);
    return rows;
}

} // namespace

std::vector<std::uint32_t> CollatedOrder(const std::string& languageCode, const std::vector<std::string_view>& texts,
                                         bool ascending)
{
    if (const CollatorHandle collator = OpenCollator(languageCode))
        return KeyedOrder(collator.get(), texts, ascending);
    // Without ICU's data the texts still sort somewhere definite: by their
    // bytes.
    std::vector<std::uint32_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
        return ascending ? texts[x] < texts[y] : texts[y] < texts[x];
    });
    return order;
}
