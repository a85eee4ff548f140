#include "core/WordExtraction.h"

#include "core/PhaseTimer.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "core/WordScanner.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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
    std::string form;
    std::uint32_t count = 0;
    std::int32_t next = -1;
    std::uint32_t first = 0; // token position in the group
};

struct FamilyTally {
    std::int32_t firstLower = -1; // token position of the first lower-case token
    std::uint32_t lowerTokens = 0;
    std::uint32_t fromFirstLower = 0; // tokens from the first lower-case one on
    std::uint32_t tokens = 0;
    std::int32_t firstForm = -1;
    std::int32_t lastForm = -1;
};

// The families of a group are merged in this many shards at once. A family
// only ever meets entries of its own (every key of the store lower-cases to
// the family it belongs to), so shards never touch the same entry.
constexpr unsigned kShardBits = 4;
constexpr unsigned kShards = 1u << kShardBits;

unsigned ShardOf(std::uint64_t hash)
{
    return static_cast<unsigned>(hash >> (64 - kShardBits));
}

// What one group of sentences contributes, per family. The families sit in a
// small open-addressing table of their own: counting looks a family up for
// every token, and the hash is built while the token is lower-cased, so a
// lookup costs one probe and one compare in the usual case.
struct GroupTally {
    std::vector<std::string> keys; // each family's lower-case form
    std::vector<FamilyTally> families;
    std::vector<std::uint64_t> hashes;
    std::vector<FormTally> forms;
    std::uint64_t tokens = 0;
    // The families in the order of their shards, and where each shard's run
    // begins: a shard is merged by whichever thread takes it.
    std::vector<std::uint32_t> byShard;
    std::array<std::uint32_t, kShards + 1> shardStart{};

    void SortByShard()
    {
        std::array<std::uint32_t, kShards + 1> start{};
        for (const std::uint64_t hash : hashes)
            ++start[ShardOf(hash) + 1];
        for (unsigned s = 0; s < kShards; ++s)
            start[s + 1] += start[s];
        shardStart = start;
        byShard.resize(families.size());
        for (std::size_t f = 0; f < families.size(); ++f)
            byShard[start[ShardOf(hashes[f])]++] = static_cast<std::uint32_t>(f);
    }

    void Clear()
    {
        keys.clear();
        families.clear();
        hashes.clear();
        forms.clear();
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        tokens = 0;
    }

    // The family of lower (whose hash is given), added when new.
    FamilyTally& Family(std::string_view lower, std::uint64_t hash)
    {
        if (2 * (families.size() + 1) > m_slots.size())
            Grow();
        const std::size_t mask = m_slots.size() - 1;
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.family == 0) {
                keys.emplace_back(lower);
                families.emplace_back();
                hashes.push_back(hash);
                slot = {tag, static_cast<std::uint32_t>(families.size())};
                return families.back();
            }
            if (slot.tag == tag && keys[slot.family - 1] == lower)
                return families[slot.family - 1];
        }
    }

private:
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t family = 0; // index + 1; 0 is free
    };

    void Grow()
    {
        m_slots.assign(std::max<std::size_t>(4096, 2 * m_slots.size()), Slot{});
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t f = 0; f < families.size(); ++f) {
            std::size_t i = hashes[f] & mask;
            while (m_slots[i].family != 0)
                i = (i + 1) & mask;
            m_slots[i] = {static_cast<std::uint32_t>(hashes[f] >> 32), static_cast<std::uint32_t>(f + 1)};
        }
    }

    std::vector<Slot> m_slots;
};

// A run of sentences [first, last] after which progress may be checked.
struct Group {
    std::size_t first;
    std::size_t last;
};

std::vector<Group> PlanGroups(std::size_t n, std::size_t k)
{
    // Checks follow sentence i when i % k == 0: after 0, k, 2k, ...
    std::vector<Group> groups;
    if (n == 0)
        return groups;
    groups.push_back({0, 0});
    for (std::size_t first = 1; first < n;) {
        const std::size_t last = std::min(first + k - 1, n - 1);
        groups.push_back({first, last});
        first = last + 1;
    }
    return groups;
}

// Puts the lower case of word in lower; returns whether the two are equal.
// Most words are ASCII, and for those one pass does both.
bool LowerCase(std::string_view word, std::string& lower)
{
    lower.resize(word.size());
    char* out = lower.data();
    unsigned upper = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x80) {
            Unicode::ToLower(word, lower);
            return lower == word;
        }
        const unsigned isUpper = static_cast<unsigned>(c - 'A') < 26u;
        upper |= isUpper;
        out[i] = static_cast<char>(c + (isUpper << 5));
    }
    return upper == 0;
}

// A token of the family seen before the family's first lower-case token:
// counted on its own form's tally.
void CountForm(GroupTally& tally, FamilyTally& family, std::string_view word, std::uint32_t position)
{
    std::int32_t form = family.firstForm;
    while (form >= 0 && tally.forms[static_cast<std::size_t>(form)].form != word)
        form = tally.forms[static_cast<std::size_t>(form)].next;
    if (form >= 0) {
        ++tally.forms[static_cast<std::size_t>(form)].count;
        return;
    }
    const auto added = static_cast<std::int32_t>(tally.forms.size());
    tally.forms.push_back({std::string(word), 1, -1, position});
    if (family.lastForm >= 0)
        tally.forms[static_cast<std::size_t>(family.lastForm)].next = added;
    else
        family.firstForm = added;
    family.lastForm = added;
}

// Counts a group, calling help() before each sentence, so that a worker
// lends a hand to the merge as soon as it has work.
template <typename Help>
void CountGroup(const SentenceList& sentences, const Group& group, GroupTally& tally, WordScanner& scanner,
                const Help& help)
{
    std::string lower;
    std::uint32_t position = 0;
    for (std::size_t s = group.first; s <= group.last; ++s) {
        help();
        scanner.Reset(sentences[s]);
        std::string_view word;
        while (scanner.Next(word)) {
            const bool isLower = LowerCase(word, lower);
            FamilyTally& family = tally.Family(lower, WordMap::Hash(lower));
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
    tally.SortByShard();
}

struct NewEntry {
    std::uint64_t position;
    std::unique_ptr<WordData> entry;
};

// What merging one shard of a group leaves for the merging thread: the
// entries to insert and the entries to re-key, which change the store's
// index and so wait until every shard is done.
struct ShardOutcome {
    std::vector<NewEntry> created;
    std::vector<std::pair<WordData*, std::string>> rekeys;
    bool inserted = false; // a token went the way that inserts (the document is modified)
};

// Applies one family of a group to the store as the sequential rules would.
// Only reads the store's index; counts go straight to the family's entries.
void MergeFamily(GroupTally& tally, std::uint32_t f, std::uint64_t base, const WordMap& words, ShardOutcome& out)
{
    std::string& lower = tally.keys[f];
    FamilyTally& family = tally.families[f];
    if (WordData* entry = words.Find(lower, tally.hashes[f])) {
        entry->m_count += static_cast<std::int32_t>(family.tokens);
        out.inserted |= family.lowerTokens > 0;
        return;
    }
    const std::string capitalised = WordDataList::CapitalVariant(lower);
    WordData* capital = nullptr;
    for (std::int32_t next = family.firstForm; next >= 0;) {
        FormTally& form = tally.forms[static_cast<std::size_t>(next)];
        next = form.next;
        out.inserted = true;
        WordData* entry = words.Find(form.form);
        if (entry) {
            entry->m_count += static_cast<std::int32_t>(form.count);
        } else {
            out.created.push_back(
                {base + form.first,
                 std::make_unique<WordData>(std::move(form.form), static_cast<std::int32_t>(form.count))});
            entry = out.created.back().entry.get();
        }
        if (entry->m_word == capitalised && capitalised != lower)
            capital = entry;
    }
    if (family.firstLower < 0)
        return;
    if (!capital && capitalised != lower)
        capital = words.Find(capitalised);
    if (capital) {
        // Re-keyed in its place; an entry created in this group is not in
        // the store yet, so renaming it is enough.
        capital->m_count += static_cast<std::int32_t>(family.fromFirstLower);
        if (words.Find(capital->m_word) == capital)
            out.rekeys.emplace_back(capital, std::move(lower));
        else
            capital->m_word = std::move(lower);
        out.inserted |= family.lowerTokens > 1;
    } else {
        out.created.push_back(
            {base + static_cast<std::uint64_t>(family.firstLower),
             std::make_unique<WordData>(std::move(lower), static_cast<std::int32_t>(family.fromFirstLower))});
        out.inserted = true;
    }
}

void MergeShard(GroupTally& tally, unsigned shard, std::uint64_t base, const WordMap& words, ShardOutcome& out)
{
    for (std::uint32_t i = tally.shardStart[shard]; i < tally.shardStart[shard + 1]; ++i)
        MergeFamily(tally, tally.byShard[i], base, words, out);
}

// The part of a group's merge that changes the store's index, once every
// shard is done: re-keys in place, then the new entries in the order of
// their first tokens, which is the order the sequential count creates them.
bool ApplyShards(std::array<ShardOutcome, kShards>& shards, WordMap& words)
{
    bool inserted = false;
    std::size_t created = 0;
    for (ShardOutcome& shard : shards) {
        inserted |= shard.inserted;
        for (auto& [entry, key] : shard.rekeys)
            words.Rekey(*entry, std::move(key));
        created += shard.created.size();
    }
    std::vector<NewEntry> all;
    all.reserve(created);
    for (ShardOutcome& shard : shards)
        for (NewEntry& n : shard.created)
            all.push_back(std::move(n));
    std::sort(all.begin(), all.end(), [](const NewEntry& a, const NewEntry& b) { return a.position < b.position; });
    for (NewEntry& n : all)
        words.Insert(std::move(n.entry));
    return inserted;
}

// Counts groups on worker threads, handing them out in order so that the
// merging thread rarely waits; the same threads merge the shards of each
// group as soon as the merging thread puts them up, between two sentences of
// their counting.
class GroupCounter {
public:
    GroupCounter(const SentenceList& sentences, const std::vector<Group>& groups, unsigned threads,
                 std::string_view languageCode, WordMap& words)
        : m_sentences(sentences), m_groups(groups), m_language(languageCode), m_words(words), m_tallies(groups.size()),
          m_window(threads + 2)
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
    // (or recycled) on a worker rather than on the merging thread.
    void Recycle(std::unique_ptr<GroupTally> tally)
    {
        std::lock_guard lock(m_mutex);
        m_spare.push_back(std::move(tally));
    }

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

    // Merges a taken tally into the store, its shards shared with the
    // workers; returns whether a token went the way that inserts.
    bool Merge(GroupTally& tally, std::uint64_t base)
    {
        for (ShardOutcome& shard : m_outcomes)
            shard = ShardOutcome{};
        m_merging = &tally;
        m_base = base;
        m_shardsDone.store(0, std::memory_order_relaxed);
        // Publishes the group: a thread that claims a shard sees all of the
        // above.
        m_epoch += std::uint64_t{1} << 32;
        m_claim.store(m_epoch, std::memory_order_release);
        {
            // Workers waiting for room to count wake up to merge instead.
            std::lock_guard lock(m_mutex);
        }
        m_room.notify_all();
        while (RunShard()) {
        }
        for (unsigned done; (done = m_shardsDone.load(std::memory_order_acquire)) != kShards;)
            m_shardsDone.wait(done, std::memory_order_acquire);
        {
            std::lock_guard lock(m_mutex);
            if (m_failure)
                std::rethrow_exception(m_failure);
        }
        return ApplyShards(m_outcomes, m_words);
    }

private:
    static constexpr std::uint64_t kShardMask = 0xFFFFFFFFu;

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

    void Fail(std::exception_ptr failure)
    {
        std::lock_guard lock(m_mutex);
        if (!m_failure)
            m_failure = std::move(failure);
        m_ready.notify_all();
    }

    bool ShardWaiting() const { return (m_claim.load(std::memory_order_relaxed) & kShardMask) < kShards; }
    bool GroupWaiting() const
    {
        return !m_failure && m_nextGroup < m_groups.size() && m_nextGroup < m_taken + m_window;
    }

    // Claims the next shard of the group being merged, if one is left, and
    // merges it. A claim names its group (the upper half of the word), so a
    // thread that read the claim of a finished group cannot take a shard of
    // the next one by mistake.
    bool RunShard()
    {
        std::uint64_t claim = m_claim.load(std::memory_order_acquire);
        do {
            if ((claim & kShardMask) >= kShards)
                return false;
        } while (!m_claim.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel));
        const auto shard = static_cast<unsigned>(claim & kShardMask);
        try {
            MergeShard(*m_merging, shard, m_base, m_words, m_outcomes[shard]);
        } catch (...) {
            Fail(std::current_exception());
        }
        if (m_shardsDone.fetch_add(1, std::memory_order_acq_rel) + 1 == kShards)
            m_shardsDone.notify_all();
        return true;
    }

    void Work()
    {
        WordScanner scanner(m_language);
        auto help = [this] {
            while (ShardWaiting() && RunShard()) {
            }
        };
        for (;;) {
            std::size_t g = 0;
            std::unique_ptr<GroupTally> tally;
            {
                // Counting runs at most a few groups ahead of the merge, so
                // that finished tallies do not pile up in memory.
                std::unique_lock lock(m_mutex);
                m_room.wait(lock, [&] { return m_stop || ShardWaiting() || GroupWaiting(); });
                if (m_stop)
                    return;
                if (!GroupWaiting()) {
                    lock.unlock();
                    help();
                    continue;
                }
                g = m_nextGroup++;
                if (!m_spare.empty()) {
                    tally = std::move(m_spare.back());
                    m_spare.pop_back();
                }
            }
            try {
                if (tally)
                    tally->Clear();
                else
                    tally = std::make_unique<GroupTally>();
                CountGroup(m_sentences, m_groups[g], *tally, scanner, help);
            } catch (...) {
                Fail(std::current_exception());
                continue;
            }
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
    WordMap& m_words;
    std::mutex m_mutex;
    std::condition_variable m_ready; // a tally is done (the merging thread waits)
    std::condition_variable m_room;  // room to count ahead, shards to merge, or the end
    std::exception_ptr m_failure;
    std::vector<std::unique_ptr<GroupTally>> m_tallies;
    std::vector<std::unique_ptr<GroupTally>> m_spare;
    const std::size_t m_window;
    std::size_t m_taken = 0;     // groups handed to the merge so far
    std::size_t m_nextGroup = 0; // the next group to count
    bool m_stop = false;
    // The group being merged: written by the merging thread before the claim
    // word publishes it, read by whoever claims one of its shards.
    GroupTally* m_merging = nullptr;
    std::uint64_t m_base = 0;
    std::array<ShardOutcome, kShards> m_outcomes;
    std::uint64_t m_epoch = 0;                   // the number of the group being merged, in the claim's upper half
    std::atomic<std::uint64_t> m_claim{kShards}; // the group's number, and its next shard below
    std::atomic<unsigned> m_shardsDone{0};
    std::vector<std::thread> m_workers;
};

// Below this much text, starting threads costs more than it saves.
constexpr std::size_t kParallelMinimumBytes = std::size_t{1} << 20;
// The merge runs on one thread and takes about an eighth of the counting's
// work, so more counting threads than this only cost memory for their tallies.
constexpr unsigned kMaximumThreads = 16;

unsigned ChooseThreads(unsigned requested)
{
    if (requested > 0)
        return std::min(requested, kMaximumThreads);
    const unsigned hardware = std::thread::hardware_concurrency();
    return std::clamp(hardware, 1u, kMaximumThreads);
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

    threads = ChooseThreads(threads);
    // The groups' reasoning holds for a store that this extraction fills from
    // empty; words already stored (and their spellings) take the careful way.
    bool parallel = mode == Mode::Parallel && list.m_words.empty();
    if (mode == Mode::Automatic && list.m_words.empty() && threads > 1) {
        std::size_t bytes = 0;
        for (std::string_view s : sentences)
            bytes += s.size();
        parallel = bytes >= kParallelMinimumBytes;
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

    const std::vector<Group> groups = PlanGroups(n, k);
    {
        GroupCounter counter(sentences, groups, static_cast<unsigned>(std::min<std::size_t>(threads, groups.size())),
                             languageCode, list.m_words);
        std::uint64_t position = 0;
        const bool timed = PhaseTimer::Enabled();
        std::chrono::steady_clock::duration waiting{}, merging{};
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto before = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
            std::unique_ptr<GroupTally> tally = counter.Take(g);
            const auto taken = timed ? std::chrono::steady_clock::now() : before;
            if (counter.Merge(*tally, position))
                list.MarkDocumentModified(1);
            if (timed) {
                waiting += taken - before;
                merging += std::chrono::steady_clock::now() - taken;
            }
            position += tally->tokens;
            list.m_total += static_cast<std::int32_t>(tally->tokens);
            counter.Recycle(std::move(tally));
            if (groups[g].last % k == 0 && checkCancelled())
                break;
        }
        PhaseTimer::Report("extract-wait", std::chrono::duration<double, std::milli>(waiting).count());
        PhaseTimer::Report("merge", std::chrono::duration<double, std::milli>(merging).count());
    }
    progress.End();
    return list.m_total;
}
