#pragma once

#include <string>
#include <utility>

// One language offered for translation links.
class Language {
public:
    Language(std::string displayName, std::string nativeName, std::string code)
        : m_displayName(std::move(displayName)), m_nativeName(std::move(nativeName)),
          m_code(std::move(code)) {}

    // URL template with one "%s" where the word goes; empty when the language
    // has no dictionary service.
    std::string m_dictionaryUrl;
    // English name, shown in the From and To lists.
    std::string m_displayName;
    // Name in the language itself; kept with the record, shown nowhere yet.
    std::string m_nativeName;
    // ISO 639-1 code, two lower-case letters, as the translation service wants it.
    std::string m_code;
};
