#pragma once

#include "settings/Language.h"

#include <string>
#include <string_view>
#include <vector>

// The fixed table of languages. A stored language index is a position in it,
// so the order never changes: English, Italian, Spanish.
//
// Indices come from the settings file and from the view's lists; a bad one
// must not take the program down, so every lookup tolerates any index.
class LanguageList {
public:
    static constexpr int kCount = 3;
    // Path and query of the Spanish dictionary address; the host in front of
    // it is a setting.
    static constexpr const char* kDictionaryPath = "/draeI/SrvltGUIBusUsual?LEMA=%s";

    // Builds the table with the default dictionary host.
    LanguageList();
    explicit LanguageList(std::string_view dictionaryHost);

    // Gives the Spanish record its dictionary address on the given scheme and
    // host; trailing slashes of the host are dropped.
    void SetDictionaryHost(std::string_view dictionaryHost);

    int GetCount() const { return static_cast<int>(m_languages.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    // The record at index; the first record (English) when index is out of range.
    const Language& GetLanguage(int index) const;
    // "from|to" with the two codes, e.g. "en|it"; empty when the codes are
    // equal or either index is out of range (the service then guesses).
    std::string GetLanguagePair(int from, int to) const;
    // The record's dictionary address; empty when it has none or index is out
    // of range.
    std::string GetDictionaryUrl(int index) const;

private:
    std::vector<Language> m_languages;
};
