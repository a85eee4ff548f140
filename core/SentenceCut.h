#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where the sentence split cuts a text.
//
// A sentence mark is '.', '?' or '!', or one of the sentence terminals of the
// scripts written without capitals (。 ！ ？ ؟ ۔ । ॥ ። ։ and the like). A mark
// ends a sentence when the first letter (or underscore) after it starts the
// next one: for '.', '?' and '!' that letter must be upper case (Lu, Lt) or
// of a script without case (Lo); after the other marks any letter will do.
// Of a run of marks that share that letter, the first one decides. Closing
// quotation marks and brackets right after the mark belong to the sentence
// it ends. The first mark whose next letter is the text's last character, or
// that has no letter after it, ends the search: no later mark could end a
// sentence either.
//
// Whether a mark ends a sentence depends only on the text around it, so a
// large text is searched in pieces on several threads, and the pieces' cuts
// are the ones a single search from the start finds.
struct SentenceCut {
    std::size_t mark; // the mark's first byte
    std::size_t end;  // one past the sentence's last byte (the mark, or a closing quote after it)
    std::size_t next; // the next sentence's first byte
};

// The first sentence mark at or after from, or length when there is none.
std::size_t FindSentenceMark(const char* text, std::size_t from, std::size_t length);

// The cut at the first mark at or after from that ends a sentence, searched
// one mark after another: the rule in its plainest form. False when the
// search ends without one.
bool FindNextCut(std::string_view text, std::size_t from, SentenceCut& cut);

// Every cut, in order, searching the text in the given number of pieces (0
// lets the text's size decide).
std::vector<SentenceCut> FindSentenceCuts(std::string_view text, unsigned pieces = 0);
// The same cuts as each piece found them, the pieces in order (up to the one
// where the search ended), without copying them into one list.
std::vector<std::vector<SentenceCut>> FindSentenceCutsByPiece(std::string_view text, unsigned pieces = 0);
