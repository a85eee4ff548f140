/*
 * Builds paths from the values passed in, as text alone: whether a folder exists is not checked
 * here, and none is created.
 */
#include "vocab/VocabularyPaths.h"

namespace VocabularyPaths {

std::string DefaultStore(const char* xdgDataHome, const char* home)
{
    std::string data;
    if (xdgDataHome && xdgDataHome[0] == '/')
        data = xdgDataHome;
    else if (home && home[0] != '\0')
        data = std::string(home) + "/.local/share";
    else
        return {};
    // "/data/" and "/data" thus name the same store, /data/Lexivore/vocabulary.sqlite.
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return data + "/Lexivore/vocabulary.sqlite";
}

std::vector<std::string> DictionaryFolders(const char* dicpath)
{
    std::vector<std::string> folders;
    if (dicpath) {
        std::string list = dicpath;
        std::size_t start = 0;
        // Empty entries are dropped: "/a::/b" gives "/a" and "/b". The last entry has no colon
        // after it, so the end of the list stands in for one.
        while (start <= list.size()) {
            std::size_t colon = list.find(':', start);
            if (colon == std::string::npos)
                colon = list.size();
            if (colon > start)
                folders.push_back(list.substr(start, colon - start));
            start = colon + 1;
        }
    }
    folders.emplace_back("/usr/share/hunspell");
    folders.emplace_back("/usr/share/myspell");
    return folders;
}

// A variable that is set but empty counts as not set.
std::string WordNetFolder(const char* wnsearchdir)
{
    if (wnsearchdir && wnsearchdir[0] != '\0')
        return wnsearchdir;
    return "/usr/share/wordnet";
}

} // namespace VocabularyPaths
