/*
 * Turns a constant table of names and codes into Language records and answers lookups by index or
 * code. Construction copies every row, giving each a Wiktionary address, and then
 * SetDictionaryHost replaces the Spanish one. MakeContextPageLinks joins these records with the
 * translation host from the settings, so the dictionary host it uses is the one last given to the
 * list, not settings.m_dictionaryHost.
 */
#include "settings/LanguageList.h"

#include "settings/AppSettings.h"

namespace {

struct Row {
    const char* displayName;
    const char* nativeName;
    const char* code;
};

// In the order of their indices; only ever appended to.
constexpr Row kRows[] = {
    {"English", "English", "en"},
    {"Italian", "Italiano", "it"},
    {"Spanish", "Espa\u00f1ol", "es"},
    {"French", "Fran\u00e7ais", "fr"},
    {"German", "Deutsch", "de"},
    {"Portuguese", "Portugu\u00eas", "pt"},
    {"Catalan", "Catal\u00e0", "ca"},
    {"Romanian", "Rom\u00e2n\u0103", "ro"},
    {"Dutch", "Nederlands", "nl"},
    {"Swedish", "Svenska", "sv"},
    {"Polish", "Polski", "pl"},
    {"Czech", "\u010ce\u0161tina", "cs"},
    {"Russian", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", "ru"},
    {"Ukrainian", "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430", "uk"},
    {"Bulgarian", "\u0411\u044a\u043b\u0433\u0430\u0440\u0441\u043a\u0438", "bg"},
    {"Greek", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", "el"},
    {"Turkish", "T\u00fcrk\u00e7e", "tr"},
    {"Arabic", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "ar"},
    {"Hebrew", "\u05e2\u05d1\u05e8\u05d9\u05ea", "he"},
    {"Hindi", "\u0939\u093f\u0928\u094d\u0926\u0940", "hi"},
    {"Chinese", "\u4e2d\u6587", "zh"},
    {"Japanese", "\u65e5\u672c\u8a9e", "ja"},
    {"Korean", "\ud55c\uad6d\uc5b4", "ko"},
};

// Wiktionary explains the words of every language; the English edition, at
// the section of the word's language, serves learners of all of them.
std::string WiktionaryUrl(const char* displayName)
{
    // The %s stays in the result for the word, and the English name becomes the section anchor:
    // Greek gives an address ending in %s#Greek. Renaming a language in the table therefore
    // changes its link.
    return std::string("https://en.wiktionary.org/wiki/%s#") + displayName;
}

} // namespace

LanguageList::LanguageList() : LanguageList(AppSettings::kDefaultDictionaryHost)
{
}

LanguageList::LanguageList(std::string_view dictionaryHost)
{
    m_languages.reserve(std::size(kRows));
    for (const Row& row : kRows)
        m_languages.emplace_back(row.displayName, row.nativeName, row.code, WiktionaryUrl(row.displayName));
    // Has to follow the loop, because it indexes the Spanish record in the filled vector.
    SetDictionaryHost(dictionaryHost);
}

int LanguageList::Count()
{
    return static_cast<int>(std::size(kRows));
}

void LanguageList::SetDictionaryHost(std::string_view dictionaryHost)
{
    // Trimming moves only the view's end, so the caller's text is untouched; a host ending in //
    // still yields a single slash before %s.
    while (!dictionaryHost.empty() && dictionaryHost.back() == '/')
        dictionaryHost.remove_suffix(1);
    // Spanish has the Real Academia's dictionary, which learners of Spanish
    // know best.
    m_languages[kSpanish].m_dictionaryUrl = std::string(dictionaryHost) + kDictionaryPath;
}

const Language& LanguageList::GetLanguage(int index) const
{
    return IsValidIndex(index) ? m_languages[index] : m_languages[0];
}

int LanguageList::IndexOf(std::string_view code) const
{
    // The match is exact and case-sensitive: "ru" gives 12, "RU" gives -1.
    for (int i = 0; i < GetCount(); ++i)
        if (m_languages[i].m_code == code)
            return i;
    return -1;
}

std::string LanguageList::GetDictionaryUrl(int index) const
{
    return IsValidIndex(index) ? m_languages[index].m_dictionaryUrl : std::string();
}

ContextPageLinks LanguageList::MakeContextPageLinks(const AppSettings& settings, int from, int to) const
{
    ContextPageLinks links;
    links.dictionaryTemplate = GetDictionaryUrl(from);
    // For an equal or out-of-range pair both codes keep the values ContextPageLinks starts with,
    // while the translation template is still filled in.
    if (IsValidIndex(from) && IsValidIndex(to) && from != to) {
        links.fromCode = m_languages[from].m_code;
        links.toCode = m_languages[to].m_code;
    }
    links.translationTemplate = settings.m_translationHost + kTranslationPath;
    return links;
}
