#include "core/WordExtraction.h"

#include "archive/PhaseTimer.h"
#include "archive/Utf8.h"
#include "core/CharClass.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "core/WordScanner.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <absl/container/flat_hash_map.h>

#include <unicode/uchar.h>

// Why the groups can be counted apart and merged afterwards.
//
// Call the tokens with the same lower-case form L a family. Whether a token
// lands on an entry of another family never depends on anything but its own
// family, so each family can be followed alone. Starting from an empty store,
// the sequential rules give, for one family:
//  - L only ever enters the store through a lower-case token (a mixed-case
//    token is never lower-case, so it inserts only itself). At the first
//    lower-case token, the capitalised form C (if C differs from L) is re-keyed
//    to L when present, keeping its place; otherwise L is inserted at the end.
//  - Once L is in the store, C can never be inserted again: a mixed-case token
//    finds L first and counts there. So every later token of the family, of any
//    form, counts on L with one lookup, and no re-key can ever merge two
//    entries. Other mixed forms (GOD, gOD) keep the counts they had gathered
//    before the first lower-case token.
//  - Before the first lower-case token, every mixed form counts on its own
//    entry, created at its first occurrence.
// Hence a family's outcome follows from, per group of sentences: each mixed
// form's count and first position before the group's first lower-case token,
// the position of that token, and how many tokens come from it on. Entries
// never disappear during the extraction, so the store's order is the order of
// the positions at which entries were created; merging the groups in sentence
// order and inserting each group's new entries sorted by position reproduces
// it, and the progress checks between groups see the same totals.

namespace {

// A mixed-case form seen before its family's first lower-case token. The forms
// of one family are chained through next, so a group's forms share one vector.
struct FormTally {
    std::uint32_t at = 0; // the form's bytes in the tally's text
    std::uint32_t length = 0;
    std::uint32_t count = 0;
    std::int32_t next = -1;
    std::uint32_t first = 0; // token position in the group
    // The form's own entry, when the counting knew of one: right as long as
    // the family has no lower-case entry, which the merge checks.
    WordMap::Id entry = WordMap::kNone;
};

struct FamilyTally {
    // The family's lower-case entry, once the store has one: from then on
    // every token of the family counts there (see above). Known to the
    // counting worker from what the merge has published.
    WordMap::Id resolved = WordMap::kNone;
    std::int32_t firstLower = -1; // token position of the first lower-case token
    std::uint32_t lowerTokens = 0;
    std::uint32_t fromFirstLower = 0; // tokens from the first lower-case one on
    std::uint32_t tokens = 0;
    std::int32_t firstForm = -1;
    std::int32_t lastForm = -1;
};

// What one group of sentences contributes, per family. The families sit in a
// small open-addressing table of their own: counting looks a family up for
// every token. A slot holds part of the hash, the key's length and its first
// eight bytes, so that most words (short ones) are found with one probe that
// reads nothing but the slot. The table is filled up to three quarters: a
// group of a Russian book has ten thousand families, and at half full their
// table alone would fill a core's second-level cache (43 MB of Russian:
// extraction 88 -> 80 ms, best of 15 runs; English unchanged).
struct GroupTally {
    // The families' lower-case forms and the tallied forms, end to end: one
    // buffer instead of a string each.
    std::string text;
    struct Span {
        std::uint32_t at; // in text, or the index in longKeys
        std::uint32_t length;
        bool inLongKeys;
    };
    std::vector<Span> keySpans; // each family's key in text, or in longKeys
    // Keys longer than kLongWord that the sample's own text holds, as they
    // lie there: a word of a megabyte is not copied (the fresh memory's page
    // faults cost more than the copy).
    std::vector<std::string_view> longKeys;
    std::vector<FamilyTally> families;
    std::vector<std::uint64_t> hashes;
    std::vector<FormTally> forms;
    std::uint64_t tokens = 0;
    // Made by the worker once the families are resolved: the counts of the
    // families that have their entry, compact, so that the merging thread
    // reads 8 bytes for them rather than their whole tally, and the families
    // left for it to place, each with all the merge needs laid out end to end.
    // The merging thread reads a tally that another core wrote: spread over
    // the counting's tables, that was a cache miss for every family, form and
    // word it looked at, which made up most of the merge.
    struct ResolvedCount {
        WordMap::Id entry;
        std::uint32_t tokens;
    };
    std::vector<ResolvedCount> resolvedCounts;
    bool resolvedLower = false; // a resolved family had a lower-case token
    // How many published entries the families were looked up among (see
    // ResolvedEntries::Current); kNotLookedUp when none were.
    static constexpr std::size_t kNotLookedUp = static_cast<std::size_t>(-1);
    std::size_t entriesSeen = kNotLookedUp;
    // A word longer than this stays where it lies (in the sample's text, or
    // where the counting put it), and its capitalised form is kept as made:
    // copying a word of a megabyte costs the fresh memory's page faults, and
    // one such word is read once anyway.
    static constexpr std::size_t kLongWord = 256;
    struct PendingForm {
        std::uint32_t at; // in pendingText, or in text when long
        std::uint32_t length;
        std::uint32_t count;
        std::uint32_t first;
        WordMap::Id entry;
    };
    struct PendingFamily {
        std::uint64_t hash;
        // The key in pendingText, its capitalised form after it; when long,
        // the family's index (its key is Key(at)) and the capitalised form in
        // longCapitals[capital], or capitalHead and the key after its first
        // keyHeadLength bytes (never written out).
        std::uint32_t at;
        std::uint32_t keyLength;
        // 0: the key has no other capitalised form, or the merge needs none
        // (the family has no lower-case token in the group)
        std::uint32_t capitalLength;
        std::uint32_t capital;
        char capitalHead[4];
        std::uint8_t capitalHeadLength; // 0: none
        std::uint8_t keyHeadLength;
        std::uint32_t tokens;
        std::uint32_t lowerTokens;
        std::uint32_t fromFirstLower;
        std::int32_t firstLower;
        std::uint32_t firstForm; // its forms in pendingForms
        std::uint32_t formCount;
    };
    std::vector<PendingFamily> pending;
    std::vector<PendingForm> pendingForms;
    std::string pendingText;
    std::vector<std::string> longCapitals;

    std::string_view PendingKey(const PendingFamily& p) const
    {
        return p.keyLength > kLongWord ? Key(p.at) : std::string_view(pendingText).substr(p.at, p.keyLength);
    }
    // A spelling in two pieces, head then rest.
    struct Spelling {
        std::string_view head;
        std::string_view rest;
        bool operator==(std::string_view s) const
        {
            return s.size() == head.size() + rest.size() && s.starts_with(head) && s.substr(head.size()) == rest;
        }
    };
    Spelling PendingCapital(const PendingFamily& p) const
    {
        if (p.capitalLength == 0)
            return {PendingKey(p), {}};
        if (p.keyLength > kLongWord)
            return p.capitalHeadLength != 0 ? Spelling{std::string_view(p.capitalHead, p.capitalHeadLength),
                                                       PendingKey(p).substr(p.keyHeadLength)}
                                            : Spelling{longCapitals[p.capital], {}};
        return {std::string_view(pendingText).substr(p.at + p.keyLength, p.capitalLength), {}};
    }
    std::string_view PendingSpelling(const PendingForm& form) const
    {
        return std::string_view(form.length > kLongWord ? text : pendingText).substr(form.at, form.length);
    }

    void Clear()
    {
        text.clear();
        keySpans.clear();
        longKeys.clear();
        families.clear();
        hashes.clear();
        forms.clear();
        resolvedCounts.clear();
        resolvedLower = false;
        entriesSeen = kNotLookedUp;
        pending.clear();
        pendingForms.clear();
        pendingText.clear();
        longCapitals.clear();
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        tokens = 0;
    }

    // The family of lower (whose hash is given), added when new; lower is a
    // word of sentence, a view of the sample's text that outlives the tally,
    // unless the counting wrote it anew.
    FamilyTally& Family(std::string_view lower, std::uint64_t hash, std::string_view sentence)
    {
        if (4 * (families.size() + 1) > 3 * m_slots.size())
            Grow();
        const std::size_t mask = m_slots.size() - 1;
        const std::uint32_t tag = TagOf(hash, lower.size());
        const std::uint64_t head = HeadOf(lower);
        const bool whole = lower.size() <= sizeof head;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.family == 0) {
                AddKey(lower, sentence);
                families.emplace_back();
                hashes.push_back(hash);
                slot = {head, tag, static_cast<std::uint32_t>(families.size())};
                return families.back();
            }
            if (slot.tag == tag && slot.head == head && (whole || Key(slot.family - 1) == lower))
                return families[slot.family - 1];
        }
    }

    std::string_view Key(std::size_t f) const
    {
        const Span span = keySpans[f];
        if (span.inLongKeys)
            return longKeys[span.at];
        return std::string_view(text).substr(span.at, span.length);
    }
    std::string_view Form(const FormTally& form) const { return std::string_view(text).substr(form.at, form.length); }

    // Puts bytes at the end of text; returns where they begin.
    std::uint32_t Keep(std::string_view bytes)
    {
        const auto at = static_cast<std::uint32_t>(text.size());
        text.append(bytes);
        return at;
    }

private:
    void AddKey(std::string_view lower, std::string_view sentence)
    {
        const auto length = static_cast<std::uint32_t>(lower.size());
        const std::less_equal<const char*> notAfter;
        if (lower.size() > kLongWord && notAfter(sentence.data(), lower.data()) &&
            notAfter(lower.data() + lower.size(), sentence.data() + sentence.size())) {
            keySpans.push_back({static_cast<std::uint32_t>(longKeys.size()), length, true});
            longKeys.push_back(lower);
        } else {
            keySpans.push_back({Keep(lower), length, false});
        }
    }

    struct Slot {
        std::uint64_t head = 0;   // the key's first eight bytes, zeros after its end
        std::uint32_t tag = 0;    // high bits of the hash, and the key's length (up to 255) below
        std::uint32_t family = 0; // index + 1; 0 is free
    };

    static std::uint32_t TagOf(std::uint64_t hash, std::size_t length)
    {
        return (static_cast<std::uint32_t>(hash >> 32) & ~0xFFu) |
               static_cast<std::uint32_t>(std::min<std::size_t>(length, 0xFF));
    }
    // The key's first eight bytes (fewer for a shorter key, the rest 0).
    // Read as one load and masked when all eight lie on the key's page, so
    // that the read cannot fault: copying as many bytes as the key has takes
    // a branch on each bit of its length, which words of varying lengths
    // mispredict. The bytes past a short key are never looked at (masked off
    // at once), which the sanitizers cannot see, hence their exemption.
    __attribute__((no_sanitize("address", "thread"))) static std::uint64_t HeadOf(std::string_view key)
    {
        constexpr std::uintptr_t kPage = 4096;
        const std::size_t n = std::min(key.size(), sizeof(std::uint64_t));
        std::uint64_t head = 0;
        if constexpr (std::endian::native == std::endian::little) {
            if ((reinterpret_cast<std::uintptr_t>(key.data()) & (kPage - 1)) <= kPage - sizeof head) {
                using Unaligned [[gnu::may_alias, gnu::aligned(1)]] = std::uint64_t;
                head = *reinterpret_cast<const Unaligned*>(key.data());
                return n == sizeof head ? head : head & ((std::uint64_t{1} << (8 * n)) - 1);
            }
        }
        std::memcpy(&head, key.data(), n);
        return head;
    }

    void Grow()
    {
        m_slots.assign(std::max<std::size_t>(4096, 2 * m_slots.size()), Slot{});
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t f = 0; f < families.size(); ++f) {
            std::size_t i = hashes[f] & mask;
            while (m_slots[i].family != 0)
                i = (i + 1) & mask;
            m_slots[i] = {HeadOf(Key(f)), TagOf(hashes[f], Key(f).size()), static_cast<std::uint32_t>(f + 1)};
        }
    }

    std::vector<Slot> m_slots;
};

// The capital of a key that is its own lower case (lower-case ASCII, or a
// key that a token wrote so: each of its characters is its own lower case
// whatever stands around it), as WordDataList::CapitalVariant makes it, put
// in pending as its first letter's title case and the rest of the key: that
// capital lowers back to the key exactly when the title case lowers back to
// the letter by itself, so it need not be lowered again as a whole. A long
// key's capital stays in these two pieces, neither written out nor walked
// again, which for a word of a megabyte is the better part of its count.
// False, with pending as it was, for a key whose first letter is no such
// case (CapitalVariant looks at those).
bool CapitalHead(std::string_view key, GroupTally::PendingFamily& pending)
{
    char32_t first;
    const std::size_t n = Utf8::Decode(key, 0, first);
    if (n == 0)
        return false;
    const auto title = static_cast<char32_t>(u_totitle(static_cast<UChar32>(first)));
    if (title == first)
        return true; // no other capitalised form
    if (Unicode::LowerByItself(title) != first)
        return false;
    std::string head;
    Utf8::Append(head, title);
    std::copy(head.begin(), head.end(), pending.capitalHead);
    pending.capitalHeadLength = static_cast<std::uint8_t>(head.size());
    pending.keyHeadLength = static_cast<std::uint8_t>(n);
    pending.capitalLength = static_cast<std::uint32_t>(head.size() + key.size() - n);
    return true;
}

// The tables a group's families are looked up in (the published entries,
// the store's index) are far larger than a core's cache, so each look-up
// waits for memory: a family's slot is asked for this many families ahead,
// far enough for it to arrive in time.
constexpr std::size_t kPrefetchAhead = 8;

// The entries of the store that the counting may know of: the merging thread
// publishes each family's lower-case entry once the family has one, and the
// entries it makes for mixed-case forms; a worker that has counted a group
// looks its families and forms up here, so that the merge only adds their
// counts. (No lower-case key is a mixed-case form, so one table holds both.) Its keys view the entries' own words in the
// map, whose bytes never move nor change: such an entry is never renamed
// again while the extraction runs (only a capitalised entry is re-keyed, and
// only to its lower case), and the merging thread meanwhile writes counts and
// new words elsewhere, never these bytes.
class ResolvedEntries {
public:
    // Sets the entry of every family of tally that has one, and lays every
    // other family out for the merge with its forms and its capitalised form,
    // which the merge needs: asked of ICU here, on a worker, rather than on the
    // merging thread.
    void Resolve(GroupTally& tally) const
    {
        {
            std::shared_lock lock(m_mutex);
            tally.entriesSeen = m_entries.size();
            if (!m_entries.empty()) {
                const std::size_t families = tally.families.size();
                for (std::size_t f = 0; f < families; ++f) {
                    if (f + kPrefetchAhead < families)
                        m_entries.prefetch(Hashed{tally.Key(f + kPrefetchAhead), tally.hashes[f + kPrefetchAhead]});
                    FamilyTally& family = tally.families[f];
                    auto it = m_entries.find(Hashed{tally.Key(f), tally.hashes[f]});
                    if (it != m_entries.end()) {
                        family.resolved = it->second;
                        continue;
                    }
                    for (std::int32_t next = family.firstForm; next >= 0;) {
                        FormTally& form = tally.forms[static_cast<std::size_t>(next)];
                        next = form.next;
                        if (auto known = m_entries.find(tally.Form(form)); known != m_entries.end())
                            form.entry = known->second;
                    }
                }
            }
        }
        for (std::size_t f = 0; f < tally.families.size(); ++f) {
            const FamilyTally& family = tally.families[f];
            if (family.resolved != WordMap::kNone) {
                tally.resolvedCounts.push_back({family.resolved, family.tokens});
                tally.resolvedLower |= family.lowerTokens > 0;
                continue;
            }
            const std::string_view key = tally.Key(f);
            const bool inPlace = key.size() > GroupTally::kLongWord;
            GroupTally::PendingFamily pending{};
            pending.hash = tally.hashes[f];
            pending.keyLength = static_cast<std::uint32_t>(key.size());
            // The merge looks for the capitalised form only at a family's
            // first lower-case token; a family the group met only in other
            // forms (a name, a word that starts every sentence it is in)
            // counts on those forms alone, and its capital is not made. One
            // that has such a token has a key that a token wrote so, as
            // CapitalHead asks.
            const bool needsCapital = family.firstLower >= 0;
            if (inPlace) {
                pending.at = static_cast<std::uint32_t>(f);
                // CapitalHead keeps the capital as its first letter and the
                // rest of the key, not written out; the others are made whole.
                if (needsCapital && !CapitalHead(key, pending))
                    if (std::string capital = WordDataList::CapitalVariant(key); capital != key) {
                        pending.capitalLength = static_cast<std::uint32_t>(capital.size());
                        pending.capital = static_cast<std::uint32_t>(tally.longCapitals.size());
                        tally.longCapitals.push_back(std::move(capital));
                    }
            } else {
                pending.at = static_cast<std::uint32_t>(tally.pendingText.size());
                tally.pendingText.append(key);
                if (!needsCapital) {
                    // No capital.
                } else if (!Utf8::IsAscii(key) && CapitalHead(key, pending)) {
                    // Written out as its first letter and the rest of the key,
                    // without making it and lowering it back as a whole.
                    if (pending.capitalLength != 0) {
                        tally.pendingText.append(pending.capitalHead, pending.capitalHeadLength);
                        tally.pendingText.append(key.substr(pending.keyHeadLength));
                    }
                } else if (const std::string capital = WordDataList::CapitalVariant(key); capital != key) {
                    pending.capitalLength = static_cast<std::uint32_t>(capital.size());
                    tally.pendingText.append(capital);
                }
            }
            pending.tokens = family.tokens;
            pending.lowerTokens = family.lowerTokens;
            pending.fromFirstLower = family.fromFirstLower;
            pending.firstLower = family.firstLower;
            pending.firstForm = static_cast<std::uint32_t>(tally.pendingForms.size());
            for (std::int32_t next = family.firstForm; next >= 0;) {
                const FormTally& form = tally.forms[static_cast<std::size_t>(next)];
                next = form.next;
                const std::string_view spelling = tally.Form(form);
                const bool longForm = spelling.size() > GroupTally::kLongWord;
                tally.pendingForms.push_back({longForm ? form.at : static_cast<std::uint32_t>(tally.pendingText.size()),
                                              static_cast<std::uint32_t>(spelling.size()), form.count, form.first,
                                              form.entry});
                if (!longForm)
                    tally.pendingText.append(spelling);
            }
            pending.formCount = static_cast<std::uint32_t>(tally.pendingForms.size()) - pending.firstForm;
            tally.pending.push_back(pending);
        }
    }

    // Adds entries that families count on from now on. A text of millions
    // of different words would make this hold millions, so it stops at a size
    // that holds the vocabulary of any book; the merge finds the others itself.
    // Called by the merging thread only. When workers are reading, the
    // entries wait for a later call instead of the merge waiting for them.
    void Publish(const std::vector<std::pair<std::string_view, WordMap::Id>>& entries)
    {
        if (entries.empty() && m_pending.empty())
            return;
        if (m_entries.size() + m_pending.size() + entries.size() > kMostEntries) {
            m_dropped = true;
            return;
        }
        m_pending.insert(m_pending.end(), entries.begin(), entries.end());
        std::unique_lock lock(m_mutex, std::try_to_lock);
        if (!lock.owns_lock())
            return;
        for (const auto& [word, entry] : m_pending)
            m_entries.emplace(word, entry);
        m_pending.clear();
    }

    // Whether tally was resolved among every entry the store has now: then a
    // family it found no entry for has no lower-case entry, and a form none
    // of its own, and the merge need not look again. Every entry of the store
    // is published (the extraction fills it from empty), in the order made,
    // and the table only grows, so equal sizes mean the same entries. Called
    // by the merging thread only.
    bool Current(const GroupTally& tally) const
    {
        return !m_dropped && tally.entriesSeen == m_entries.size() + m_pending.size();
    }

private:
    static constexpr std::size_t kMostEntries = std::size_t{1} << 18;
    // A key with the hash the counting made of it already.
    struct Hashed {
        std::string_view key;
        std::uint64_t hash;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return WordMap::Hash(key); }
        std::size_t operator()(const Hashed& key) const { return key.hash; }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
        bool operator()(std::string_view a, const Hashed& b) const { return a == b.key; }
    };
    mutable std::shared_mutex m_mutex;
    absl::flat_hash_map<std::string_view, WordMap::Id, Hash, Equal> m_entries;
    std::vector<std::pair<std::string_view, WordMap::Id>> m_pending; // the merging thread's
    bool m_dropped = false; // the merging thread's: some entries were left out, the table has not all
};

// A run of sentences [first, last] counted as one piece of work. Progress may
// be checked after a group that closes: the last of the groups a span
// between two checks is counted in. A sentence too long for one group is
// counted in pieces, each a group of its own: [from, to) of its bytes.
struct Group {
    std::size_t first;
    std::size_t last;
    bool closes = true;
    std::size_t from = 0;
    std::size_t to = std::string_view::npos;
};

// Where a long sentence may be cut: the first byte from at on that is ASCII
// and can neither be in a word nor join two letters into one (a letter, a
// hyphen, an apostrophe), so that the words on either side are the words of
// the whole; the sentence's size when there is none.
std::size_t CutPoint(std::string_view sentence, std::size_t at)
{
    for (; at < sentence.size(); ++at) {
        const auto b = static_cast<unsigned char>(sentence[at]);
        if (b < 0x80 && (b | 0x20) - 'a' >= 26u && b != '-' && b != '\'')
            return at;
    }
    return sentence.size();
}

// Appends the groups of the span [first, last]: runs of sentences of at most
// maxBytes (a longer sentence ends its run), and each sentence longer than
// pieceBytes cut into pieces of about that size. Without the pieces, a text
// with no sentence breaks would be one group, counted by one thread into one
// tally as large as the store itself.
void PlanSpan(const SentenceList& sentences, std::size_t first, std::size_t last, std::size_t maxBytes,
              std::size_t pieceBytes, std::vector<Group>& groups)
{
    std::size_t from = first;
    std::size_t bytes = 0;
    for (std::size_t s = first; s <= last; ++s) {
        const std::string_view sentence = sentences[s];
        if (sentence.size() > pieceBytes) {
            if (from < s)
                groups.push_back({from, s - 1, false});
            std::size_t at = 0;
            for (std::size_t cut = 0; (cut = CutPoint(sentence, at + pieceBytes)) < sentence.size(); at = cut)
                groups.push_back({s, s, false, at, cut});
            groups.push_back({s, s, false, at});
            from = s + 1;
            bytes = 0;
            continue;
        }
        bytes += sentence.size();
        if (bytes >= maxBytes) {
            groups.push_back({from, s, false});
            from = s + 1;
            bytes = 0;
        }
    }
    if (from <= last)
        groups.push_back({from, last, false});
    groups.back().closes = true;
}

// The spans between progress checks, each cut into groups as above.
std::vector<Group> PlanGroups(const SentenceList& sentences, std::size_t k, std::size_t maxBytes,
                              std::size_t pieceBytes)
{
    // Checks follow sentence i when i % k == 0: after 0, k, 2k, ...
    std::vector<Group> groups;
    const std::size_t n = sentences.size();
    if (n == 0)
        return groups;
    PlanSpan(sentences, 0, 0, maxBytes, pieceBytes, groups);
    for (std::size_t first = 1; first < n;) {
        const std::size_t last = std::min(first + k - 1, n - 1);
        PlanSpan(sentences, first, last, maxBytes, pieceBytes, groups);
        first = last + 1;
    }
    return groups;
}

// The lower case of word: word itself when it is in lower case already (most
// tokens are), otherwise its lower case made in buffer. isLower tells which.
std::string_view LowerCase(std::string_view word, std::string& buffer, bool& isLower)
{
    const std::size_t i = Utf8::LowerAsciiRun(word, 0);
    if (i == word.size()) {
        isLower = true;
        return word;
    }
    for (std::size_t k = i; k < word.size(); ++k) {
        if (static_cast<unsigned char>(word[k]) >= 0x80) {
            // Most words of any script are in lower case already: asked
            // without writing the word again.
            if (Unicode::IsLowerCase(word)) {
                isLower = true;
                return word;
            }
            Unicode::ToLower(word, buffer);
            isLower = false;
            return buffer;
        }
    }
    // ASCII with a capital letter somewhere from i on.
    buffer.assign(word);
    for (std::size_t k = i; k < buffer.size(); ++k) {
        const auto c = static_cast<unsigned char>(buffer[k]);
        if (static_cast<unsigned>(c - 'A') < 26u)
            buffer[k] = static_cast<char>(c + 32);
    }
    isLower = false;
    return buffer;
}

// A token of the family seen before the family's first lower-case token:
// counted on its own form's tally.
void CountForm(GroupTally& tally, FamilyTally& family, std::string_view word, std::uint32_t position)
{
    std::int32_t form = family.firstForm;
    while (form >= 0 && tally.Form(tally.forms[static_cast<std::size_t>(form)]) != word)
        form = tally.forms[static_cast<std::size_t>(form)].next;
    if (form >= 0) {
        ++tally.forms[static_cast<std::size_t>(form)].count;
        return;
    }
    const auto added = static_cast<std::int32_t>(tally.forms.size());
    tally.forms.push_back({tally.Keep(word), static_cast<std::uint32_t>(word.size()), 1, -1, position});
    if (family.lastForm >= 0)
        tally.forms[static_cast<std::size_t>(family.lastForm)].next = added;
    else
        family.firstForm = added;
    family.lastForm = added;
}

void CountGroup(const SentenceList& sentences, const Group& group, GroupTally& tally, WordScanner& scanner)
{
    std::string buffer;
    std::uint32_t position = 0;
    for (std::size_t s = group.first; s <= group.last; ++s) {
        std::string_view sentence = sentences[s];
        if (s == group.last && group.to < sentence.size())
            sentence = sentence.substr(0, group.to);
        if (s == group.first)
            sentence.remove_prefix(std::min(group.from, sentence.size()));
        scanner.Reset(sentence);
        std::string_view word;
        while (scanner.Next(word)) {
            bool isLower = scanner.LastIsLowerCase();
            const std::string_view lower = isLower ? word : LowerCase(word, buffer, isLower);
            const std::uint64_t hash = WordMap::Hash(lower);
            FamilyTally& family = tally.Family(lower, hash, sentence);
            ++family.tokens;
            if (isLower) {
                ++family.lowerTokens;
                if (family.firstLower < 0)
                    family.firstLower = static_cast<std::int32_t>(position);
                ++family.fromFirstLower;
            } else if (family.firstLower >= 0) {
                ++family.fromFirstLower;
            } else {
                CountForm(tally, family, word, position);
            }
            ++position;
        }
    }
    tally.tokens = position;
}

using Published = std::vector<std::pair<std::string_view, WordMap::Id>>;

// An entry a group makes, not yet in the store: its word lies in the tally
// (or, for a long word, in the sample's text) until it is inserted.
struct NewEntry {
    std::uint64_t position;
    std::string_view word;
    std::int32_t count;
    bool lower;         // the family's lower-case entry, whose hash is known
    std::uint64_t hash; // when lower
};

// Applies one group to the store as the sequential rules would; returns
// whether a token went the way that inserts (the document is modified then).
// Each family that has its lower-case entry from now on, and had none that
// the counting knew of, adds the entry to resolved.
bool MergeGroup(const GroupTally& tally, bool lookedUpAmongAll, std::uint64_t base, WordMap& words, Published& resolved,
                std::vector<NewEntry>& created)
{
    created.clear();
    for (const GroupTally::ResolvedCount& resolvedCount : tally.resolvedCounts)
        words.AddCount(resolvedCount.entry, static_cast<std::int32_t>(resolvedCount.tokens));
    bool inserted = tally.resolvedLower;
    for (std::size_t p = 0; p < tally.pending.size(); ++p) {
        if (!lookedUpAmongAll && p + kPrefetchAhead < tally.pending.size())
            words.Prefetch(tally.pending[p + kPrefetchAhead].hash);
        const GroupTally::PendingFamily& family = tally.pending[p];
        const std::string_view lower = tally.PendingKey(family);
        if (const WordMap::Id entry = lookedUpAmongAll ? WordMap::kNone : words.Find(lower, family.hash);
            entry != WordMap::kNone) {
            // Published when it was made or re-keyed; this worker had not
            // learnt it yet.
            words.AddCount(entry, static_cast<std::int32_t>(family.tokens));
            inserted |= family.lowerTokens > 0;
            continue;
        }
        const GroupTally::Spelling capitalised = tally.PendingCapital(family);
        const bool hasCapital = family.capitalLength != 0;
        // The capitalised form's entry: one in the store, or one this group
        // makes (an index in created).
        WordMap::Id capital = WordMap::kNone;
        constexpr std::size_t kNoCreated = static_cast<std::size_t>(-1);
        std::size_t createdCapital = kNoCreated;
        for (std::uint32_t i = 0; i < family.formCount; ++i) {
            const GroupTally::PendingForm& form = tally.pendingForms[family.firstForm + i];
            inserted = true;
            const std::string_view spelling = tally.PendingSpelling(form);
            const bool isCapital = hasCapital && capitalised == spelling;
            if (const WordMap::Id entry =
                    form.entry != WordMap::kNone || lookedUpAmongAll ? form.entry : words.Find(spelling);
                entry != WordMap::kNone) {
                words.AddCount(entry, static_cast<std::int32_t>(form.count));
                if (isCapital)
                    capital = entry;
            } else {
                created.push_back({base + form.first, spelling, static_cast<std::int32_t>(form.count), false, 0});
                if (isCapital)
                    createdCapital = created.size() - 1;
            }
        }
        if (family.firstLower < 0)
            continue;
        if (capital == WordMap::kNone && createdCapital == kNoCreated && hasCapital)
            capital = words.Find(capitalised.head, capitalised.rest);
        if (capital != WordMap::kNone) {
            // Re-keyed in its place.
            const WordMap::Id moved = words.Rekey(capital, lower);
            words.AddCount(moved, static_cast<std::int32_t>(family.fromFirstLower));
            inserted |= family.lowerTokens > 1;
            resolved.emplace_back(words.Word(moved), moved);
        } else if (createdCapital != kNoCreated) {
            // Made in this group and not in the store yet: renaming it is
            // enough.
            NewEntry& entry = created[createdCapital];
            entry.word = lower;
            entry.count += static_cast<std::int32_t>(family.fromFirstLower);
            entry.lower = true;
            entry.hash = family.hash;
            inserted |= family.lowerTokens > 1;
        } else {
            created.push_back({base + static_cast<std::uint64_t>(family.firstLower), lower,
                               static_cast<std::int32_t>(family.fromFirstLower), true, family.hash});
            inserted = true;
        }
    }
    std::sort(created.begin(), created.end(),
              [](const NewEntry& a, const NewEntry& b) { return a.position < b.position; });
    // Every entry made here is published: a family's lower-case one, and a
    // mixed-case form's own.
    for (const NewEntry& n : created) {
        const WordMap::Id entry = words.InsertNew(n.word, n.lower ? n.hash : WordMap::Hash(n.word), n.count);
        resolved.emplace_back(words.Word(entry), entry);
    }
    return inserted;
}

// Counts groups on worker threads, handing them out in order so that the
// merging thread rarely waits. Each worker gets its tallies back after the
// merge and learns from them which families have their entry, so that in
// later groups the merge only adds their counts.
class GroupCounter {
public:
    // window: how many groups may be counted ahead of the merge.
    GroupCounter(const SentenceList& sentences, const std::vector<Group>& groups, unsigned threads, std::size_t window,
                 std::string_view languageCode)
        : m_sentences(sentences), m_groups(groups), m_language(languageCode), m_tallies(groups.size()),
          m_window(std::max<std::size_t>(window, threads))
    {
        try {
            for (unsigned i = 0; i < threads; ++i)
                m_workers.emplace_back([this] { Work(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    GroupCounter(const GroupCounter&) = delete;
    GroupCounter& operator=(const GroupCounter&) = delete;
    ~GroupCounter() { Stop(); }

    // Hands a merged tally back for reuse, so that its memory is released
    // (or recycled) on a worker rather than on the merging thread, with the
    // entries the merge made for families that had none.
    void Recycle(std::unique_ptr<GroupTally> tally, Published& resolved)
    {
        m_resolved.Publish(resolved);
        resolved.clear();
        bool allHandedOut = false;
        {
            std::lock_guard lock(m_mutex);
            allHandedOut = m_next >= m_groups.size();
            // As many as can be in use at once; more would only hold memory.
            if (m_spare.size() < m_window || allHandedOut)
                m_spare.push_back(std::move(tally));
        }
        // Once every group is being counted, an idle worker frees it.
        if (allHandedOut)
            m_room.notify_one();
    }

    // Whether tally's families were looked up among every entry made so far.
    bool ResolvedAmongAll(const GroupTally& tally) const { return m_resolved.Current(tally); }

    // Waits for group g and takes its tally; a worker's failure (out of
    // memory) is thrown here, on the merging thread.
    std::unique_ptr<GroupTally> Take(std::size_t g)
    {
        std::unique_ptr<GroupTally> tally;
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [&] { return m_tallies[g] != nullptr || m_failure; });
            if (m_failure)
                std::rethrow_exception(m_failure);
            tally = std::move(m_tallies[g]);
            m_taken = g + 1;
        }
        m_room.notify_all();
        return tally;
    }

private:
    void Stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
        for (std::thread& w : m_workers)
            w.join();
        m_workers.clear();
    }

    void Work()
    {
        try {
            Count();
        } catch (...) {
            {
                std::lock_guard lock(m_mutex);
                if (!m_failure)
                    m_failure = std::current_exception();
            }
            m_ready.notify_all();
        }
    }

    void Count()
    {
        WordScanner scanner(m_language);
        for (;;) {
            std::size_t g = 0;
            std::unique_ptr<GroupTally> tally;
            {
                // Counting runs at most a few groups ahead of the merge, so
                // that finished tallies do not pile up in memory.
                std::unique_lock lock(m_mutex);
                m_room.wait(lock, [&] {
                    return m_stop || m_failure || (m_next < m_groups.size() && m_next < m_taken + m_window) ||
                           (m_next >= m_groups.size() && !m_spare.empty());
                });
                if (m_failure)
                    return;
                if (m_next >= m_groups.size() && !m_spare.empty()) {
                    // Nothing is left to count: the tallies the merge gives
                    // back are freed here, side by side, rather than one
                    // after another on the merging thread at the end (a few
                    // milliseconds for a book of many words).
                    tally = std::move(m_spare.back());
                    m_spare.pop_back();
                    lock.unlock();
                    tally.reset();
                    continue;
                }
                if (m_stop)
                    return;
                g = m_next++;
                if (!m_spare.empty()) {
                    tally = std::move(m_spare.back());
                    m_spare.pop_back();
                }
            }
            if (tally)
                tally->Clear();
            else
                tally = std::make_unique<GroupTally>();
            CountGroup(m_sentences, m_groups[g], *tally, scanner);
            m_resolved.Resolve(*tally);
            {
                std::lock_guard lock(m_mutex);
                m_tallies[g] = std::move(tally);
            }
            m_ready.notify_one();
        }
    }

    const SentenceList& m_sentences;
    const std::vector<Group>& m_groups;
    const std::string m_language;
    std::mutex m_mutex;
    std::condition_variable m_ready; // a tally is done (the merging thread waits)
    std::condition_variable m_room;  // room to count ahead, or the end
    std::exception_ptr m_failure;
    std::vector<std::unique_ptr<GroupTally>> m_tallies;
    std::vector<std::unique_ptr<GroupTally>> m_spare;
    ResolvedEntries m_resolved;
    const std::size_t m_window;
    std::size_t m_taken = 0; // groups handed to the merge so far
    std::size_t m_next = 0;  // the next group to count
    bool m_stop = false;
    std::vector<std::thread> m_workers;
};

// Below this much text, starting threads costs more than it saves.
constexpr std::size_t kParallelMinimumBytes = std::size_t{1} << 20;
// The merge runs on one thread and takes about a tenth of the counting's
// work; past a dozen counting threads it is the merge that sets the pace, and
// more threads only cost memory for their tallies (measured on 16 cores: 12
// threads count the 43 MB corpus as fast as 16, 20 % faster than 8).
constexpr unsigned kMaximumThreads = 12;
// The text a counting thread is worth, in a spaced script.
constexpr std::size_t kBytesPerThread = std::size_t{1} << 20;
// A text in a script written without spaces is cut into words by ICU's
// dictionary, which makes the counting several times dearer than the merge:
// there every core the machine has shortens the count.
constexpr unsigned kMaximumDictionaryThreads = 16;
// A group of the dictionary's scripts takes a few milliseconds to count, and
// each thread may count this many groups ahead of the merge (43 MB of
// Chinese: 384 ms with groups of a hundredth of the text and two ahead, 264
// ms with groups of 64 KB and six ahead, medians of 20 runs on 15 cores).
constexpr std::size_t kDictionaryGroupBytes = std::size_t{64} << 10;
constexpr unsigned kDictionaryWindow = 6;
// A sentence longer than this is counted in pieces of about this size. The
// tallies of the groups counted ahead of the merge grow with their words:
// ten million different words in one sentence took 121 bytes a word at the
// peak in pieces of 1 MiB, 73 in pieces of 256 KiB (100 when the same words
// come ten to a sentence).
constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

// True when a fair share of the text's first sentences is in a script that
// the dictionary cuts (Chinese, Japanese, Thai...). A sample is enough: the
// choice only changes how many threads count, never what they count.
bool MostlyDictionaryScript(const SentenceList& sentences)
{
    constexpr std::size_t kSampleBytes = std::size_t{1} << 16;
    std::size_t seen = 0;
    std::size_t dictionary = 0;
    for (std::size_t s = 0; s < sentences.size() && seen < kSampleBytes; ++s) {
        const std::string_view text = sentences[s];
        for (std::size_t i = 0; i < text.size() && seen < kSampleBytes;) {
            char32_t cp = 0;
            std::size_t length = Utf8::Decode(text, i, cp);
            if (length == 0) // a byte that begins no character: step over it
                length = 1;
            else if (CharClass::Of(cp) & CharClass::kDictionary)
                dictionary += length;
            seen += length;
            i += length;
        }
    }
    return seen > 0 && dictionary * 4 >= seen;
}

unsigned ChooseThreads(unsigned requested, unsigned most)
{
    if (requested > 0)
        return std::min(requested, most);
    const unsigned hardware = std::thread::hardware_concurrency();
    return std::clamp(hardware, 1u, most);
}

} // namespace

int WordExtraction::Run(WordDataList& list, ProgressSink& progress, std::string_view languageCode, Mode mode,
                        unsigned threads)
{
    const SentenceList& sentences = list.m_pTextSample->m_sentences;
    const std::size_t n = sentences.size();
    // Progress is shown once every k sentences: at most about 100 updates, so
    // the display never slows a large text down.
    const std::size_t k = n / 100 + 1;
    progress.Begin("Extracting words...", false);
    progress.SetStepSize(static_cast<int>(k));
    progress.SetBounds(0, 100, 1);
    progress.SetMessage("Processing...");
    // Stops the extraction when the user has cancelled at this check.
    auto checkCancelled = [&progress] {
        progress.Advance();
        progress.PumpMessages();
        if (!progress.WasCancelled())
            return false;
        progress.ReportCancelled();
        return true;
    };

    const bool chosen = threads == 0;
    const bool dictionary = mode != Mode::Sequential && MostlyDictionaryScript(sentences);
    threads = ChooseThreads(threads, chosen && dictionary ? kMaximumDictionaryThreads : kMaximumThreads);
    // The groups' reasoning holds for a store that this extraction fills from
    // empty; words already stored (and their spellings) take the careful way.
    bool parallel = mode == Mode::Parallel && list.m_words.empty();
    if (mode == Mode::Automatic && list.m_words.empty() && threads > 1) {
        std::size_t bytes = 0;
        for (std::string_view s : sentences)
            bytes += s.size();
        parallel = bytes >= kParallelMinimumBytes;
        // A counting thread costs its start and the memory of its tallies (a
        // few hundred kilobytes, the same for any text); with less than a
        // megabyte of a spaced script to count, it saves next to no time: a
        // book of 4 MB takes 41 ms on 4 threads and 40 on 12 (medians of a
        // hundred runs), and 2 MB less memory.
        if (chosen && !dictionary)
            threads = static_cast<unsigned>(std::clamp<std::size_t>(bytes / kBytesPerThread, 2, threads));
    }

    if (!parallel) {
        WordScanner scanner(languageCode);
        for (std::size_t i = 0; i < n; ++i) {
            list.m_total += list.ProcessSentence(sentences[i], scanner);
            if (i % k == 0 && checkCancelled())
                break;
        }
        progress.End();
        return list.m_total;
    }

    // The dictionary's cost per byte varies several-fold with the text (a
    // page of Chinese against a page of Latin script in it), so its spans are
    // counted in smaller groups, which keep every thread busy to the end; a
    // spaced script costs the same throughout, and smaller groups would only
    // give the merge more tallies to read.
    const std::vector<Group> groups =
        PlanGroups(sentences, k, dictionary ? kDictionaryGroupBytes : std::numeric_limits<std::size_t>::max(),
                   dictionary ? kDictionaryGroupBytes : kPieceBytes);
    {
        const auto counting = static_cast<unsigned>(std::min<std::size_t>(threads, groups.size()));
        // Groups counted ahead of the merge keep the threads busy while it
        // reads a tally, while it merges one of the first groups (where every
        // word is new, and each takes it far longer), and while one thread
        // is held up by other work on the machine: half as many again as
        // there are threads (43 MB of Russian at a busy hour, median of 20
        // runs: extraction 130 -> 105 ms, peak 110 -> 124 MiB; with twice as
        // many, as fast and 128 MiB). The dictionary's groups are small and
        // their costs uneven: one that takes several times the others' time
        // must not stop every thread, so there the threads may run a few
        // megabytes ahead.
        const std::size_t window = dictionary ? std::size_t{kDictionaryWindow} * counting : counting + counting / 2 + 2;
        GroupCounter counter(sentences, groups, counting, window, languageCode);
        std::uint64_t position = 0;
        Published resolved;
        std::vector<NewEntry> created;
        bool inserted = false;
        const bool timed = PhaseTimer::Enabled();
        std::chrono::steady_clock::duration waiting{}, merging{}, publishing{};
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto before = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
            std::unique_ptr<GroupTally> tally = counter.Take(g);
            const auto taken = timed ? std::chrono::steady_clock::now() : before;
            inserted |= MergeGroup(*tally, counter.ResolvedAmongAll(*tally), position, list.m_words, resolved, created);
            if (inserted && groups[g].closes) {
                list.MarkDocumentModified(1);
                inserted = false;
            }
            if (timed) {
                waiting += taken - before;
                merging += std::chrono::steady_clock::now() - taken;
            }
            position += tally->tokens;
            list.m_total += static_cast<std::int32_t>(tally->tokens);
            const auto merged = timed ? std::chrono::steady_clock::now() : before;
            counter.Recycle(std::move(tally), resolved);
            if (timed)
                publishing += std::chrono::steady_clock::now() - merged;
            if (groups[g].closes && groups[g].last % k == 0 && checkCancelled())
                break;
        }
        PhaseTimer::Report("extract-wait", std::chrono::duration<double, std::milli>(waiting).count());
        PhaseTimer::Report("merge", std::chrono::duration<double, std::milli>(merging).count());
        PhaseTimer::Report("publish", std::chrono::duration<double, std::milli>(publishing).count());
    }
    progress.End();
    return list.m_total;
}
