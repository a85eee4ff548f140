#pragma once

#include <span>
#include <string>
#include <vector>

// The sentence a flashcard shows with its word: the first one of the text
// that uses the word as a whole word, in any letter case. A word is what the
// analysis counts as one: a run of text between spaces or line breaks,
// compared by its letters alone, so "don't" in a sentence is the word "dont"
// of the list and is found as such.
namespace ContextSentences {

// For each of words, the first sentence (all UTF-8) containing it, as HTML:
// the sentence escaped, every use of the word in it in <b>...</b>. Empty
// for a word that no sentence contains. One pass over the sentences serves
// all the words.
std::vector<std::string> FirstSentencesHtml(std::span<const std::string> sentences, std::span<const std::string> words);

} // namespace ContextSentences
