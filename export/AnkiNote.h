#pragma once

#include <cstdint>
#include <string>

// One word as it goes to Anki. Text is UTF-8; the sentence is HTML already
// (escaped, the word in <b>), everything else plain text that the export
// escapes.
struct AnkiNote {
    std::string word;
    // What identifies the note across exports: the word's vocabulary key
    // (NFC, case-folded), so that "House" exported once and "house" later
    // update one note. Empty: the word itself.
    std::string key;
    std::string translation;
    std::string sentenceHtml;
    std::string source; // the document the word comes from
    std::int64_t count = 0;
    std::string status; // "new", "learning", ...: becomes a tag
};
