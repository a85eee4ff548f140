/*
 * Turns a list of folders into the dictionaries found there, each with its language codes where
 * they can be told. Folders builds the search list, and Find walks it in order, joining each index
 * to its text file. The codes are sought in the file name first, and only when that gives none is
 * the dictionary opened for its short description. PairFromName returns two codes or none, so Find
 * tests just the first.
 */
#include "dictionary/DictionaryFinder.h"

#include "dictionary/Dictionary.h"
#include "language/LanguageCode.h"
#include "settings/LanguageList.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace DictionaryFinder {

namespace {

bool IsLetters(std::string_view part)
{
    // An empty part passes too, so the caller checks the length.
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A part of a name as a language: the program's code when it has one, else
// the three letters as they are.
std::string CodeOf(std::string_view part)
{
    if (std::string code = ProgramLanguageCode(part); !code.empty())
        return code;
    return part.size() == 3 ? std::string(part) : std::string();
}

} // namespace

std::vector<std::string> Folders(std::span<const std::string> given, const char* environment)
{
    std::vector<std::string> folders(given.begin(), given.end());
    // A variable that is set but empty adds no folder and still keeps the system's out. Empty
    // items are skipped: "a::b" gives a and b.
    if (environment) {
        std::string_view list = environment;
        while (!list.empty()) {
            const std::size_t colon = std::min(list.find(':'), list.size());
            if (colon > 0)
                folders.emplace_back(list.substr(0, colon));
            list.remove_prefix(std::min(colon + 1, list.size()));
        }
    } else {
        folders.emplace_back(kSystemFolder);
    }
    return folders;
}

std::pair<std::string, std::string> PairFromName(std::string_view name)
{
    std::vector<std::string_view> parts;
    while (!name.empty()) {
        const std::size_t dash = std::min(name.find('-'), name.size());
        parts.push_back(name.substr(0, dash));
        name.remove_prefix(std::min(dash + 1, name.size()));
    }
    if (parts.size() < 2)
        return {};
    const std::string_view a = parts[parts.size() - 2];
    const std::string_view b = parts.back();
    const auto fits = [](std::string_view p) { return (p.size() == 2 || p.size() == 3) && IsLetters(p); };
    if (!fits(a) || !fits(b))
        return {};
    std::string from = CodeOf(a);
    std::string to = CodeOf(b);
    // A two-letter part the program does not know has no code, and then the whole pair is dropped.
    if (from.empty() || to.empty())
        return {};
    return {from, to};
}

std::pair<std::string, std::string> PairFromDescription(std::string_view description)
{
    const LanguageList languages;
    // The names in the order they appear: the first two, when a dash joins
    // them, are the pair.
    std::vector<std::pair<std::size_t, std::string>> found;
    for (int i = 0; i < languages.GetCount(); ++i) {
        const Language& language = languages.GetLanguage(i);
        if (const std::size_t at = description.find(language.m_displayName); at != std::string_view::npos)
            found.emplace_back(at, language.m_code);
    }
    std::sort(found.begin(), found.end());
    if (found.size() < 2)
        return {};
    // In "German - English" the names start at 0 and 9, so this is "German - ", which holds the
    // dash.
    const std::string_view between = description.substr(found[0].first, found[1].first - found[0].first);
    if (between.find('-') == std::string_view::npos)
        return {};
    return {found[0].second, found[1].second};
}

std::vector<DictionaryFile> Find(std::span<const std::string> folders)
{
    std::vector<DictionaryFile> files;
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code error;
        std::vector<std::filesystem::path> indexes;
        // With an error_code, a missing or unreadable folder does not throw; it just yields no
        // further files.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (it->path().extension() == ".index")
                indexes.push_back(it->path());
        // Directory order is unspecified, so sorting makes the result repeatable.
        std::sort(indexes.begin(), indexes.end());
        for (const std::filesystem::path& index : indexes) {
            const std::string name = index.stem().string();
            if (names.count(name))
                continue;
            DictionaryFile file;
            file.name = name;
            file.indexPath = index.string();
            // A plain .dict is preferred when both are there.
            for (const char* suffix : {".dict", ".dict.dz"}) {
                std::filesystem::path data = index;
                data.replace_extension(suffix);
                if (std::filesystem::is_regular_file(data, error)) {
                    file.dataPath = data.string();
                    break;
                }
            }
            // The name is not recorded yet, so a complete dictionary of that name in a later
            // folder can still be found.
            if (file.dataPath.empty())
                continue;
            std::tie(file.from, file.to) = PairFromName(name);
            if (file.from.empty()) {
                DictionaryDamage damage = DictionaryDamage::None;
                int errorNumber = 0;
                // A dictionary that does not open is still listed, with empty codes.
                if (auto dictionary = Dictionary::Open(file.indexPath, file.dataPath, damage, errorNumber))
                    std::tie(file.from, file.to) = PairFromDescription(dictionary->Header("short"));
            }
            names.insert(name);
            files.push_back(std::move(file));
        }
    }
    return files;
}

} // namespace DictionaryFinder
