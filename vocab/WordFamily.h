#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The forms of one word in a document, under their dictionary form.
struct WordFamily {
    std::string head;               // the dictionary form ("run")
    std::string headKey;            // its key (WordText::Key)
    std::int64_t count = 0;         // the forms' counts added up
    std::vector<std::size_t> forms; // the document's words, most frequent first
};
