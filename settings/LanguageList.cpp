#include "settings/LanguageList.h"

#include "settings/AppSettings.h"

namespace {

constexpr int kSpanish = 2;

} // namespace

LanguageList::LanguageList() : LanguageList(AppSettings::kDefaultDictionaryHost) {}

LanguageList::LanguageList(std::string_view dictionaryHost)
{
    m_languages.reserve(kCount);
    m_languages.emplace_back("English", "English", "en");
    m_languages.emplace_back("Italian", "Italiano", "it");
    m_languages.emplace_back("Spanish", "Espaniol", "es");
    SetDictionaryHost(dictionaryHost);
}

void LanguageList::SetDictionaryHost(std::string_view dictionaryHost)
{
    while (!dictionaryHost.empty() && dictionaryHost.back() == '/')
        dictionaryHost.remove_suffix(1);
    m_languages[kSpanish].m_dictionaryUrl = std::string(dictionaryHost) + kDictionaryPath;
}

const Language& LanguageList::GetLanguage(int index) const
{
    return IsValidIndex(index) ? m_languages[index] : m_languages[0];
}

std::string LanguageList::GetLanguagePair(int from, int to) const
{
    if (!IsValidIndex(from) || !IsValidIndex(to))
        return {};
    const std::string& fromCode = m_languages[from].m_code;
    const std::string& toCode = m_languages[to].m_code;
    if (fromCode == toCode)
        return {};
    return fromCode + "|" + toCode;
}

std::string LanguageList::GetDictionaryUrl(int index) const
{
    return IsValidIndex(index) ? m_languages[index].m_dictionaryUrl : std::string();
}
