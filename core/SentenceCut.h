#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where the sentence split cuts a text: the mark that ends each sentence and
// the start of the sentence after it. A large text is searched in pieces on
// several threads; the pieces' cuts are the ones a single search from the start
// finds, because whether a mark ends a sentence depends only on the text around
// it (see the .cpp).
struct SentenceCut {
    std::size_t end;  // the mark, the sentence's last byte
    std::size_t next; // the next sentence's first byte
};

// The first sentence mark ('.', '?', '!') at or after from, or length when
// there is none.
std::size_t FindSentenceMark(const char* text, std::size_t from, std::size_t length);

// Every cut, in order, searching the text in the given number of pieces (0
// lets the text's size decide).
std::vector<SentenceCut> FindSentenceCuts(std::string_view text, unsigned pieces = 0);
