#pragma once

#include <string>

// What the word context page needs to build its links, read from the settings
// at the moment the page is built.
struct ContextPageLinks {
    std::string languagePair;        // "en|it", empty when both languages are the same
    std::string dictionaryTemplate;  // address with one "%s" for the word, may be empty
    std::string translationTemplate; // service + "/translate_t?text=%s&langpair=%s"
};
