#pragma once

#include <string>
#include <utility>

// One language of the From and To lists.
class Language {
public:
    Language(std::string displayName, std::string nativeName, std::string code, std::string dictionaryUrl)
        : m_dictionaryUrl(std::move(dictionaryUrl)), m_displayName(std::move(displayName)),
          m_nativeName(std::move(nativeName)), m_code(std::move(code))
    {
    }

    // Address template with one "%s" where the word goes; empty when the
    // language has no dictionary service.
    std::string m_dictionaryUrl;
    // English name, shown in the From and To lists.
    std::string m_displayName;
    // Name in the language itself, shown beside the English one.
    std::string m_nativeName;
    // ISO 639-1 code, two lower-case letters: what the translation service
    // and lexivore-cli's --from and --to take.
    std::string m_code;
};
