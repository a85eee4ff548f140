#pragma once

#include <string>

// What the word context page needs to build its links, read from the settings
// at the moment the page is built.
struct ContextPageLinks {
    // The two languages' codes ("en", "it"); empty when the languages are the
    // same, and the page then has no translation links.
    std::string fromCode;
    std::string toCode;
    std::string dictionaryTemplate;  // address with one "%s" for the word, may be empty
    std::string translationTemplate; // address with "%s" for the source, the target and the text

    bool Translates() const { return !fromCode.empty() && !toCode.empty() && fromCode != toCode; }
};
