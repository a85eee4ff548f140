#pragma once

#include <string>
#include <vector>

// What happened to the words of a list, as the list tells its owner: which
// words and how. The owner decides what follows (the modified mark, the grid's
// rows, the vocabulary), so every change reaches all of them the same way.
struct WordChange {
    enum class Kind {
        Counted,    // the extraction counted words; the whole list may be other
        Translated, // the words' translations changed
        Removed,    // the words left the list
        Restored,   // the words came back at their places
    };
    Kind kind = Kind::Counted;
    // The words as the list spells them; empty for Counted.
    std::vector<std::string> words;
};
