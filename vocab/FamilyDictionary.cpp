/*
 * Reduces a word to its base forms with the Hunspell dictionaries installed for its language and,
 * for English, WordNet's lists of irregular forms. Opening searches the folders for matching
 * dictionary pairs, loads every pair found and then the exception lists, which may be absent. An
 * analysis first looks the word up among the exceptions, then asks each dictionary for stems and
 * merges the answers. Text is UTF-8 throughout and is converted only on the way into and out of a
 * dictionary. Words are compared by their folded key, while results keep the spelling their source
 * gave.
 */
#include "vocab/FamilyDictionary.h"

#include "archive/FileInput.h"
#include "vocab/WordText.h"

#include <absl/container/flat_hash_map.h>
#include <hunspell/hunspell.hxx>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <limits>
#include <sys/stat.h>

namespace {

// Case and hyphens are dropped before comparing, so "UTF-8" and "utf8" both match.
bool IsUtf8Name(std::string encoding)
{
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    encoding.erase(std::remove(encoding.begin(), encoding.end(), '-'), encoding.end());
    return encoding == "utf8";
}

// Resolves symbolic links so that two names of one file compare equal; a path that cannot be
// resolved is returned unchanged.
std::string CanonicalPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// stat follows symbolic links, so a link to a regular file counts as one.
bool IsFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "en_US.dic" for "en": the language itself or one of its regions; the
// language's own region ("es_ES") ranks first.
int NameRank(const std::string& stem, const std::string& language)
{
    if (stem == language)
        return 0;
    // The length test comes first, so the index of the underscore is in range. For "es", "est" is
    // too short and "est_EE" has a t where the underscore belongs; both give -1. "es_ES" goes on
    // to rank 1 and "es_MX" to rank 2.
    if (stem.size() < language.size() + 2 || stem.compare(0, language.size(), language) != 0 ||
        stem[language.size()] != '_')
        return -1;
    std::string ownRegion = language;
    for (char& c : ownRegion)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return stem.substr(language.size() + 1) == ownRegion ? 1 : 2;
}

} // namespace

// One Hunspell dictionary, and the conversion between our UTF-8 and the
// dictionary's own encoding, which older dictionaries set to an ISO 8859 one.
struct FamilyDictionary::Dictionary {
    Dictionary(const std::string& aff, const std::string& dic) : speller(aff.c_str(), dic.c_str())
    {
        // The encoding is known only once the speller has read its affix file, so it is asked for
        // here and kept for all later conversions.
        encoding = speller.get_dict_encoding();
        utf8 = IsUtf8Name(encoding);
    }
    std::string ToDictionary(std::string_view text) const
    {
        if (utf8)
            return std::string(text);
        // ICU counts in int32_t; no dictionary holds a word that long.
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
            return {};
        const icu::UnicodeString unicode =
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
        // The first call has no buffer and only measures; the second fills a string of that size.
        // The length can differ from the UTF-8 one: "é" is two bytes there and one in ISO 8859-1.
        const int32_t size = unicode.extract(0, unicode.length(), nullptr, 0, encoding.c_str());
        std::string out(static_cast<std::size_t>(size), '\0');
        unicode.extract(0, unicode.length(), out.data(), size, encoding.c_str());
        return out;
    }
    std::string FromDictionary(const std::string& text) const
    {
        if (utf8)
            return text;
        const icu::UnicodeString unicode(text.data(), static_cast<int32_t>(text.size()), encoding.c_str());
        std::string out;
        unicode.toUTF8String(out);
        return out;
    }

    Hunspell speller;
    std::string encoding;
    bool utf8 = true;
};

// Maps an irregular form to its base forms, such as "went" to "go".
struct FamilyDictionary::ExceptionIndex {
    absl::flat_hash_map<std::string, std::vector<std::string>> bases;
};

// Defined here, where Dictionary and ExceptionIndex are complete types, as deleting them through
// unique_ptr requires.
FamilyDictionary::~FamilyDictionary() = default;

std::vector<FamilyDictionary::Found> FamilyDictionary::FindDictionaries(std::string_view language,
                                                                        std::span<const std::string> folders)
{
    // Lower case is what NameRank expects: it compares the language part of a file name exactly
    // and derives the upper-case region from it.
    std::string code(language);
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Ranked {
        int rank;
        Found found;
    };
    std::vector<Ranked> ranked;
    std::vector<std::string> seen;
    for (const std::string& folder : folders) {
        DIR* dir = ::opendir(folder.c_str());
        // A folder that is missing or unreadable is passed over, and the remaining ones are still
        // searched.
        if (!dir)
            continue;
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir))
            names.emplace_back(entry->d_name);
        ::closedir(dir);
        // readdir returns names in no fixed order; sorting makes the result the same on every run.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            if (name.size() < 5 || name.compare(name.size() - 4, 4, ".dic") != 0)
                continue;
            const std::string stem = name.substr(0, name.size() - 4);
            const int rank = NameRank(stem, code);
            if (rank < 0)
                continue;
            // A dictionary needs both files, the affix rules and the word list, side by side under
            // one stem.
            Found found{stem, folder + "/" + stem + ".aff", folder + "/" + name};
            if (!IsFile(found.affPath) || !IsFile(found.dicPath))
                continue;
            // Regional names are often links to one shared file. Comparing resolved paths loads
            // such a file once, under the first name met.
            const std::string canonical = CanonicalPath(found.dicPath);
            if (std::find(seen.begin(), seen.end(), canonical) != seen.end())
                continue;
            seen.push_back(canonical);
            ranked.push_back({rank, std::move(found)});
        }
    }
    // Folders keep their order (a $DICPATH entry before the system's), and
    // within that the rank decides.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
    std::vector<Found> result;
    for (Ranked& r : ranked)
        result.push_back(std::move(r.found));
    return result;
}

std::unique_ptr<FamilyDictionary> FamilyDictionary::Open(std::string_view language,
                                                         std::span<const std::string> folders,
                                                         const std::string& wordnetFolder, std::string& message)
{
    const std::vector<Found> found = FindDictionaries(language, folders);
    // Having no dictionary is the one failure reported here: the message names the folders
    // searched and the result is null.
    if (found.empty()) {
        std::string where;
        for (const std::string& folder : folders)
            where += (where.empty() ? "" : ", ") + folder;
        message = "No Hunspell dictionary for the language \"" + std::string(language) + "\" was found in " + where +
                  "; word families are shown for languages with an installed dictionary";
        return nullptr;
    }
    std::unique_ptr<FamilyDictionary> dictionary(new FamilyDictionary);
    // m_sources gets its names in the order of m_dictionaries; a successful LoadExceptions adds
    // one more entry at the end.
    for (const Found& f : found) {
        dictionary->m_dictionaries.push_back(std::make_unique<Dictionary>(f.affPath, f.dicPath));
        dictionary->m_sources.push_back(f.name);
    }
    std::string code(language);
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The exception lists hold English forms, so no other language loads them. Without them the
    // dictionaries still work.
    if (code == "en")
        dictionary->LoadExceptions(wordnetFolder);
    message.clear();
    return dictionary;
}

void FamilyDictionary::LoadExceptions(const std::string& folder)
{
    auto index = std::make_unique<ExceptionIndex>();
    // Stays false when none of the files can be read; m_exceptions is then left unset and Analyse
    // skips the lookup.
    bool any = false;
    // Verbs first: a form listed in several files ("better" is an adjective
    // and an adverb) takes the bases of the first.
    for (const char* file : {"verb.exc", "noun.exc", "adj.exc", "adv.exc"}) {
        std::string text;
        if (!FileInput::ReadFile(folder + "/" + file, text).ok())
            continue;
        any = true;
        std::size_t start = 0;
        while (start < text.size()) {
            // A last line without a line feed ends at the end of the text.
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::string_view line(text.data() + start, end - start);
            start = end + 1;
            std::vector<std::string> fields;
            std::size_t from = 0;
            while (from < line.size()) {
                std::size_t space = line.find(' ', from);
                if (space == std::string_view::npos)
                    space = line.size();
                // Empty pieces between repeated spaces are not kept, so fields[0] is the form and
                // the rest are its bases.
                if (space > from)
                    fields.emplace_back(line.substr(from, space - from));
                from = space + 1;
            }
            // Multi-word entries ("looked_after") are no single word of a text.
            if (fields.size() < 2 || fields[0].find('_') != std::string::npos)
                continue;
            // A filled list means an earlier line has already settled this form. If all of that
            // line's bases were filtered out, the list is still empty and a later line may fill
            // it.
            std::vector<std::string>& bases = index->bases[fields[0]];
            if (!bases.empty())
                continue;
            // A base equal to the form itself says nothing new and is dropped, as are multi-word
            // bases.
            for (std::size_t i = 1; i < fields.size(); ++i)
                if (fields[i].find('_') == std::string::npos && fields[i] != fields[0])
                    bases.push_back(fields[i]);
        }
    }
    if (any) {
        m_exceptions = std::move(index);
        m_sources.emplace_back("WordNet exceptions");
    }
}

// One dictionary accepting the word is enough; each gets it in its own encoding.
bool FamilyDictionary::Knows(const std::string& word) const
{
    for (const auto& d : m_dictionaries)
        if (d->speller.spell(d->ToDictionary(word)))
            return true;
    return false;
}

FamilyDictionary::Analysis FamilyDictionary::Analyse(std::string_view word) const
{
    Analysis analysis;
    // Malformed input gives the empty analysis, with known false.
    if (!WordText::IsValidUtf8(word))
        return analysis;
    const std::string_view written = WordText::Trim(word);
    const std::string key = WordText::Key(written);
    // Compares by folded key, so spellings that differ only in what the key folds away are listed
    // once, in the first spelling met.
    auto addOnce = [](std::vector<std::string>& list, const std::string& text) {
        const std::string k = WordText::Key(text);
        for (const std::string& present : list)
            if (WordText::Key(present) == k)
                return;
        list.push_back(text);
    };

    // Irregular bases are kept only if a dictionary accepts them, so the exception lists alone
    // never add a word the dictionaries lack.
    if (m_exceptions) {
        auto it = m_exceptions->bases.find(key);
        if (it != m_exceptions->bases.end())
            for (const std::string& base : it->second)
                if (Knows(base))
                    addOnce(analysis.irregular, base);
    }

    // Starts true and is lowered by any dictionary that knows the word but not as its own stem.
    // Dictionaries that do not know the word have no say.
    bool rootEverywhere = true;
    for (const auto& d : m_dictionaries) {
        // The folded key first; a dictionary that wants capitals (German
        // nouns, names) gets the word as it was written.
        std::vector<std::string> stems = d->speller.stem(d->ToDictionary(key));
        if (stems.empty() && key != written)
            stems = d->speller.stem(d->ToDictionary(written));
        bool root = false;
        bool knows = false;
        for (const std::string& found : stems) {
            const std::string stem = d->FromDictionary(found);
            const std::string stemKey = WordText::Key(stem);
            // The word is its own stem here. The first dictionary to say so supplies the spelling
            // of root, which can carry capitals the key lacks.
            if (stemKey == key) {
                root = knows = true;
                if (analysis.root.empty())
                    analysis.root = stem;
                continue;
            }
            // A stem must share at least 3 leading characters with the word and have at most 3
            // left over. For "happier", "happy" shares 4 of its 5 and passes; for "unhappy",
            // "happy" shares none and is dropped. Bases such as "go" for "went" can therefore come
            // only from the exceptions.
            const std::size_t shared = WordText::SharedPrefixLength(stemKey, key);
            if (shared < 3 || shared + 3 < WordText::CodePointCount(stemKey))
                continue;
            // Set only after the filter, so a dictionary whose stems were all dropped counts as
            // not knowing the word.
            knows = true;
            addOnce(analysis.stems, stem);
        }
        if (knows) {
            analysis.known = true;
            rootEverywhere = rootEverywhere && root;
        }
    }
    // Without the test of known, a word found in no dictionary would keep the initial true.
    analysis.rootEverywhere = analysis.known && rootEverywhere;
    return analysis;
}
