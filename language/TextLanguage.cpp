#include "language/TextLanguage.h"

#include "archive/Parallel.h"
#include "language/LanguageCode.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include <fingerprint.h>

namespace {

// The scripts that tell the program's languages apart. Han, kana and Hangul are one group: Japanese is written in
// Han and kana together, Korean sometimes with Han.
enum class Script { Latin, Cyrillic, Greek, Arabic, Hebrew, Devanagari, Cjk, Other, Count };

constexpr std::size_t kScripts = static_cast<std::size_t>(Script::Count);

struct LanguageScript {
    std::string_view code;
    Script script;
};

// clang-format off
constexpr std::array kLanguageScripts = {
    LanguageScript{"en", Script::Latin},    LanguageScript{"it", Script::Latin},
    LanguageScript{"es", Script::Latin},    LanguageScript{"fr", Script::Latin},
    LanguageScript{"de", Script::Latin},    LanguageScript{"pt", Script::Latin},
    LanguageScript{"ca", Script::Latin},    LanguageScript{"ro", Script::Latin},
    LanguageScript{"nl", Script::Latin},    LanguageScript{"sv", Script::Latin},
    LanguageScript{"pl", Script::Latin},    LanguageScript{"cs", Script::Latin},
    LanguageScript{"tr", Script::Latin},    LanguageScript{"ru", Script::Cyrillic},
    LanguageScript{"uk", Script::Cyrillic}, LanguageScript{"bg", Script::Cyrillic},
    LanguageScript{"el", Script::Greek},    LanguageScript{"ar", Script::Arabic},
    LanguageScript{"he", Script::Hebrew},   LanguageScript{"hi", Script::Devanagari},
    LanguageScript{"zh", Script::Cjk},      LanguageScript{"ja", Script::Cjk},
    LanguageScript{"ko", Script::Cjk},
};
// clang-format on

// The sample: a few windows spread over the text, so that a whole book costs what a few pages cost, and a book that
// changes language halfway shows it.
constexpr std::size_t kWindowBytes = 4096;
constexpr std::size_t kMaxWindows = 5;
// Fewer letters than these say too little: a heading, a line of dialogue.
constexpr std::size_t kMinNgramLetters = 200;
constexpr std::size_t kMinCjkLetters = 60; // weighted: twenty characters
constexpr std::size_t kCjkWeight = 3;
// The share of letters the text's main script must have; below it the text is mixed.
constexpr double kMainScriptShare = 0.8;
// The share of the windows that must agree on one language.
constexpr double kAgreement = 0.7;
// Kana among the Han, kana and Hangul letters: Japanese prose has far more, Chinese none.
constexpr double kKanaShare = 0.05;
constexpr double kHangulShare = 0.3;
// A second language scoring within this factor of the best makes the window a guess: short, noisy windows (a list of
// brand names, a banner) land there, and between Spanish and Catalan, Polish and Czech, the guess was as often wrong.
constexpr double kCloseScores = 1.01;

struct ScriptCount {
    std::array<std::size_t, kScripts> letters{};
    std::size_t han = 0;
    std::size_t kana = 0;
    std::size_t hangul = 0;

    std::size_t Total() const
    {
        std::size_t total = 0;
        for (std::size_t count : letters)
            total += count;
        return total;
    }

    Script Main() const
    {
        return static_cast<Script>(std::max_element(letters.begin(), letters.end()) - letters.begin());
    }
};

void CountLetter(UChar32 c, ScriptCount& count)
{
    if (c < 0x80) {
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')
            ++count.letters[static_cast<std::size_t>(Script::Latin)];
        return;
    }
    if (!u_isalpha(c))
        return;
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode code = uscript_getScript(c, &error);
    if (U_FAILURE(error))
        return;
    Script script = Script::Other;
    switch (code) {
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED: return;
    case USCRIPT_LATIN: script = Script::Latin; break;
    case USCRIPT_CYRILLIC: script = Script::Cyrillic; break;
    case USCRIPT_GREEK: script = Script::Greek; break;
    case USCRIPT_ARABIC: script = Script::Arabic; break;
    case USCRIPT_HEBREW: script = Script::Hebrew; break;
    case USCRIPT_DEVANAGARI: script = Script::Devanagari; break;
    case USCRIPT_HAN:
        script = Script::Cjk;
        ++count.han;
        break;
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
        script = Script::Cjk;
        ++count.kana;
        break;
    case USCRIPT_HANGUL:
        script = Script::Cjk;
        ++count.hangul;
        break;
    default: break;
    }
    // A Han character or a Hangul syllable stands for a word or a good part of one, a Latin letter for a sound: the
    // English terms in a Chinese text must not make it look mixed.
    count.letters[static_cast<std::size_t>(script)] += script == Script::Cjk ? kCjkWeight : 1;
}

void CountLetters(std::string_view text, ScriptCount& count)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c >= 0)
            CountLetter(c, count);
    }
}

// The start of a whole word at or after `at`: past the rest of a word cut by the window, and on a character.
std::size_t WordStart(std::string_view text, std::size_t at)
{
    if (at == 0)
        return 0;
    // Only the next few bytes are looked at: a text without spaces (Chinese,
    // Japanese) has no word start to find, and must not be scanned to its end.
    constexpr std::size_t kWordReach = 64;
    const std::size_t space = text.substr(at, kWordReach).find_first_of(" \n\t");
    if (space != std::string_view::npos)
        at += space + 1;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

// The end of a window that ends on a whole character, at or before `at`.
std::size_t CharacterEnd(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return text.size();
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

std::vector<std::string_view> SampleWindows(std::string_view text)
{
    std::vector<std::string_view> windows;
    if (text.size() <= kWindowBytes) {
        windows.push_back(text);
        return windows;
    }
    const std::size_t count = std::min(kMaxWindows, (text.size() + kWindowBytes - 1) / kWindowBytes);
    const std::size_t span = text.size() - kWindowBytes;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t begin = WordStart(text, count == 1 ? 0 : span * i / (count - 1));
        const std::size_t end = CharacterEnd(text, begin + kWindowBytes);
        if (end > begin)
            windows.push_back(text.substr(begin, end - begin));
    }
    return windows;
}

// libexttextcat's n-gram fingerprints, one per language of its data, read once.
class Fingerprints {
public:
    struct Entry {
        std::string code; // the program's code, empty for a language the program does not know
        Script script = Script::Other;
        void* fingerprint = nullptr;
    };

    Fingerprints()
    {
        const std::string folder = LEXIVORE_EXTTEXTCAT_DATA "/";
        std::ifstream list(folder + "fpdb.conf");
        std::vector<std::string> tags;
        std::string line;
        while (std::getline(list, line)) {
            const std::size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#')
                continue;
            const std::size_t end = line.find_first_of(" \t", start);
            const std::string file = line.substr(start, end == std::string::npos ? end : end - start);
            if (file.size() > 3 && file.compare(file.size() - 3, 3, ".lm") == 0)
                tags.push_back(file.substr(0, file.size() - 3));
        }
        // Reading a fingerprint is most of what detection costs (some 160 of
        // them, 0.2 ms each), and a command line run pays for them every time:
        // they are read on the threads kept for the analysis, which adds no
        // thread, and so no allocator's reserve of address space, of its own.
        std::vector<Entry> loaded(tags.size());
        Parallel::For(static_cast<unsigned>(tags.size()),
                      [&](unsigned i) { loaded[i] = Load(folder + tags[i] + ".lm", tags[i]); });
        for (Entry& entry : loaded) {
            if (entry.fingerprint != nullptr)
                m_entries.push_back(std::move(entry));
        }
    }

    ~Fingerprints()
    {
        for (Entry& entry : m_entries)
            fp_Done(entry.fingerprint);
    }

    Fingerprints(const Fingerprints&) = delete;
    Fingerprints& operator=(const Fingerprints&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    // One language's fingerprint; none (a null fingerprint) when it cannot be read.
    static Entry Load(const std::string& path, const std::string& tag)
    {
        Entry entry;
        void* fingerprint = fp_Init(tag.c_str());
        if (fingerprint == nullptr)
            return entry;
        fp_SetProperty(fingerprint, TCPROP_UTF8AWARE, TC_TRUE);
        if (fp_Read(fingerprint, path.c_str(), kNgrams) == 0) {
            fp_Done(fingerprint);
            return entry;
        }
        // Only the program's languages have a script here: the others only
        // ever make a window unsure by winning it.
        entry.code = ProgramLanguageCode(tag);
        for (const LanguageScript& known : kLanguageScripts) {
            if (known.code == entry.code)
                entry.script = known.script;
        }
        entry.fingerprint = fingerprint;
        return entry;
    }

public:
    static constexpr int kNgrams = 400;

private:
    std::vector<Entry> m_entries;
};

const Fingerprints& LoadedFingerprints()
{
    static const Fingerprints fingerprints;
    return fingerprints;
}

// The program's code for the language of one window of the main script, or empty when libexttextcat's best match
// is a language the program does not know or one of another script.
std::string ClassifyWindow(std::string_view window, Script script)
{
    const Fingerprints& fingerprints = LoadedFingerprints();
    std::unique_ptr<void, void (*)(void*)> unknown(fp_Init(nullptr), fp_Done);
    if (!unknown)
        return {};
    fp_SetProperty(unknown.get(), TCPROP_UTF8AWARE, TC_TRUE);
    if (fp_Create(unknown.get(), window.data(), static_cast<uint4>(window.size()), Fingerprints::kNgrams) == 0)
        return {};
    const Fingerprints::Entry* best = nullptr;
    sint4 bestScore = INT_MAX;
    sint4 runnerUp = INT_MAX;
    for (const Fingerprints::Entry& entry : fingerprints.Entries()) {
        // A score past the runner-up's changes nothing, so the comparison
        // may stop there.
        const sint4 score = fp_Compare(entry.fingerprint, unknown.get(), runnerUp);
        if (score < bestScore) {
            if (best == nullptr || best->code != entry.code)
                runnerUp = bestScore;
            bestScore = score;
            best = &entry;
        } else if (score < runnerUp && best->code != entry.code) {
            runnerUp = score;
        }
    }
    if (best == nullptr || best->code.empty() || best->script != script)
        return {};
    // Two languages this close (libexttextcat's own threshold for naming both) are a guess between them.
    if (static_cast<double>(runnerUp) < kCloseScores * static_cast<double>(bestScore))
        return {};
    return best->code;
}

// Russian, Ukrainian and Bulgarian share most of their n-grams, but each has letters of its own the others lack.
// Where those letters settle it, they are surer than the fingerprints, which take Bulgarian for Russian.
enum class CyrillicLetters { Unclear, Other, Russian, Ukrainian, Bulgarian };

CyrillicLetters CyrillicByLetters(std::string_view window)
{
    std::size_t letters = 0, russian = 0, ukrainian = 0, hardSign = 0, other = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(window.data());
    const auto length = static_cast<int32_t>(window.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0x400 || c > 0x52F)
            continue;
        c = u_tolower(c);
        ++letters;
        switch (c) {
        case 0x44B: // ы
        case 0x44D: // э
        case 0x451: // ё
            ++russian;
            break;
        case 0x456: // і
        case 0x457: // ї
        case 0x454: // є
        case 0x491: // ґ
            ++ukrainian;
            break;
        case 0x44A: // ъ
            ++hardSign;
            break;
        case 0x45E: // ў Belarusian
        case 0x453: // ѓ Macedonian
        case 0x45C: // ќ
        case 0x455: // ѕ
        case 0x459: // љ Serbian, Macedonian
        case 0x45A: // њ
        case 0x45F: // џ
        case 0x452: // ђ Serbian
        case 0x45B: // ћ
        case 0x458: // ј
            ++other;
            break;
        default:
            // The letters of the Turkic and other languages written in Cyrillic: ә, ғ, қ, ң, ө, ү, һ, ...
            if (c >= 0x460)
                ++other;
            break;
        }
    }
    // Rates per thousand letters: a name or a quotation brings a few letters of another language.
    const auto rate = [letters](std::size_t count) { return 1000.0 * static_cast<double>(count) / letters; };
    if (letters == 0)
        return CyrillicLetters::Unclear;
    if (rate(other) > 3)
        return CyrillicLetters::Other;
    const bool russianLetters = rate(russian) > 5, ukrainianLetters = rate(ukrainian) > 5;
    if (russianLetters && rate(ukrainian) < 1)
        return CyrillicLetters::Russian;
    if (ukrainianLetters && rate(russian) < 1)
        return CyrillicLetters::Ukrainian;
    if (rate(hardSign) > 5 && rate(russian) < 1 && rate(ukrainian) < 1)
        return CyrillicLetters::Bulgarian;
    return CyrillicLetters::Unclear;
}

std::string CyrillicLanguage(std::string_view window)
{
    switch (CyrillicByLetters(window)) {
    case CyrillicLetters::Russian: return "ru";
    case CyrillicLetters::Ukrainian: return "uk";
    case CyrillicLetters::Bulgarian: return "bg";
    case CyrillicLetters::Other: return {};
    case CyrillicLetters::Unclear: break;
    }
    return ClassifyWindow(window, Script::Cyrillic);
}

std::string CjkLanguage(const ScriptCount& count)
{
    const double all = static_cast<double>(count.han + count.kana + count.hangul);
    if (count.hangul > kHangulShare * all)
        return "ko";
    if (count.kana > kKanaShare * all)
        return "ja";
    return "zh";
}

TextLanguage Detect(std::string_view text, std::string_view fallback)
{
    const TextLanguage unsure{std::string(fallback), LanguageSource::Unsure};
    const std::vector<std::string_view> windows = SampleWindows(text);
    std::vector<ScriptCount> counts(windows.size());
    ScriptCount all;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        CountLetters(windows[i], counts[i]);
        for (std::size_t s = 0; s < kScripts; ++s)
            all.letters[s] += counts[i].letters[s];
        all.han += counts[i].han;
        all.kana += counts[i].kana;
        all.hangul += counts[i].hangul;
    }
    const std::size_t total = all.Total();
    const Script main = all.Main();
    if (total == 0 || main == Script::Other)
        return unsure;
    if (static_cast<double>(all.letters[static_cast<std::size_t>(main)]) < kMainScriptShare * total)
        return unsure;
    if (main == Script::Cjk)
        return total < kMinCjkLetters ? unsure : TextLanguage{CjkLanguage(all), LanguageSource::Detected};
    if (total < kMinNgramLetters)
        return unsure;

    // Each window with enough letters votes; a text whose windows disagree is mixed, or of a language the
    // fingerprints cannot tell.
    std::vector<std::string_view> judged;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // A short text is one window, judged whole; a window of a longer text needs the letters of a page.
        if (windows.size() == 1 || counts[i].Total() >= kMinNgramLetters)
            judged.push_back(windows[i]);
    }
    if (judged.empty())
        return unsure;
    // The windows are judged side by side on the kept threads: each is
    // compared with every fingerprint, a few milliseconds that would otherwise
    // add up in front of the analysis. Comparing only reads the fingerprints,
    // which are read first, so that no piece starts a job of its own to read
    // them (Cyrillic windows mostly need none).
    std::vector<std::string> votes(judged.size());
    const auto judge = [&](std::size_t i) {
        votes[i] = main == Script::Cyrillic ? CyrillicLanguage(judged[i]) : ClassifyWindow(judged[i], main);
    };
    if (main != Script::Cyrillic)
        LoadedFingerprints();
    Parallel::For(static_cast<unsigned>(judged.size()), [&](unsigned i) { judge(i); });
    std::sort(votes.begin(), votes.end());
    std::size_t bestRun = 0;
    std::string winner;
    for (std::size_t i = 0; i < votes.size();) {
        std::size_t j = i;
        while (j < votes.size() && votes[j] == votes[i])
            ++j;
        if (j - i > bestRun) {
            bestRun = j - i;
            winner = votes[i];
        }
        i = j;
    }
    if (winner.empty() || static_cast<double>(bestRun) < kAgreement * votes.size())
        return unsure;
    return {std::move(winner), LanguageSource::Detected};
}

Script ScriptOf(std::string_view code)
{
    for (const LanguageScript& known : kLanguageScripts) {
        if (known.code == code)
            return known.script;
    }
    return Script::Other;
}

// False only when most of the letters counted are of another script than the language's.
bool FitsScript(const ScriptCount& count, Script script)
{
    if (script == Script::Other)
        return true;
    const std::size_t total = count.Total();
    return total == 0 || 2 * count.letters[static_cast<std::size_t>(script)] >= total;
}

} // namespace

TextLanguage FindTextLanguage(std::string_view utf8Text, std::string_view declared, std::string_view fallback)
{
    std::string code = ProgramLanguageCode(declared);
    if (!code.empty()) {
        // Word processors mark text with the language of the keyboard or of
        // the proofing tools, so a Russian letter may say "en-US": a
        // declaration whose script the text is evidently not in is not
        // believed.
        ScriptCount count;
        for (std::string_view window : SampleWindows(utf8Text))
            CountLetters(window, count);
        if (FitsScript(count, ScriptOf(code)))
            return {std::move(code), LanguageSource::Declared};
    }
    return Detect(utf8Text, fallback);
}

bool WordsFitLanguage(std::span<const std::string> words, std::string_view code)
{
    const Script script = ScriptOf(code);
    // A stride over the list rather than its head: a list sorted by count or by script has its foreign words at
    // one end.
    constexpr std::size_t kMaxWords = 3000;
    const std::size_t step = std::max<std::size_t>(1, words.size() / kMaxWords);
    ScriptCount count;
    for (std::size_t i = 0; i < words.size(); i += step)
        CountLetters(words[i], count);
    return FitsScript(count, script);
}
