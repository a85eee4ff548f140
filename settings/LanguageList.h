#pragma once

#include "core/ContextPageLinks.h"
#include "settings/Language.h"

#include <string>
#include <string_view>
#include <vector>

class AppSettings;

// The fixed table of languages. A stored language index is a position in it,
// so the order never changes: English, Italian and Spanish come first, as
// they always have, and every language added later goes at the end.
//
// Indices come from the settings file and from the view's lists; a bad one
// must not take the program down, so every lookup tolerates any index.
class LanguageList {
public:
    static constexpr int kEnglish = 0;
    static constexpr int kItalian = 1;
    static constexpr int kSpanish = 2;

    // Where the Spanish dictionary looks a word up, after the dictionary host
    // (a setting, so that a service that moves can be followed).
    static constexpr const char* kDictionaryPath = "/%s";
    // The translation service's query after its host (a setting too): the
    // source language, the target language and the text.
    static constexpr const char* kTranslationPath = "/?sl=%s&tl=%s&text=%s&op=translate";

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
    // The index of a code ("ru"), or -1.
    int IndexOf(std::string_view code) const;
    // The record's dictionary address; empty when it has none or index is out
    // of range.
    std::string GetDictionaryUrl(int index) const;

    // What the word context page links to for the two languages, from the
    // settings: the dictionary of the From language and, when the two
    // languages differ, the translation between them.
    ContextPageLinks MakeContextPageLinks(const AppSettings& settings, int from, int to) const;

    // The number of languages in the table, known without building it.
    static int Count();

private:
    std::vector<Language> m_languages;
};
