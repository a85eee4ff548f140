#pragma once

#include "vocab/FamilyDictionary.h"
#include "vocab/WordCount.h"
#include "vocab/WordFamily.h"
#include "vocab/WordStatus.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The family view of a document's word list: forms grouped under their
// dictionary form. The view is built beside the list; the list and the
// document stay as they are.
struct FamilyGrouping {
    bool grouped = false;             // false: no dictionary, no families
    std::string message;              // why not, for the user
    std::vector<std::string> sources; // the dictionaries used
    std::vector<WordFamily> families; // most frequent first, then in order of appearance
};

namespace WordFamilies {

// Groups words (the document's distinct words with their counts). Each word
// joins one family (FamilyDictionary::Analyse):
// - an irregular form joins its base ("ran" joins "run");
// - a word every dictionary that knows lists as a word of its own is its
//   own head ("thing", though a dictionary also derives it from "the");
// - otherwise the word joins a stem the affix rules give: "running" is a
//   word of en_US, but en_GB derives it from "run", so it joins "run". Of
//   several stems the one that keeps most of the word's start wins
//   ("hissing" joins "hiss", not "his"), then the one that more of the
//   document's words share, then the shorter ("casas" joins "casa", not the
//   verb "casar");
// - a word no dictionary knows is a family of its own.
// Without a dictionary every word is its own family and grouped is false.
FamilyGrouping Group(std::span<const WordCount> words, const FamilyDictionary* dictionary);

// Looks for the language's dictionaries in folders (VocabularyPaths) and
// groups with them; message says so when there are none.
FamilyGrouping Group(std::span<const WordCount> words, std::string_view language, std::span<const std::string> folders,
                     const std::string& wordnetFolder);

// The words a status given to the family goes to.
std::vector<std::string> FormsOf(const WordFamily& family, std::span<const WordCount> words);

// The family's status when all its forms share one; none when they differ.
std::optional<WordStatus> StatusOf(const WordFamily& family, std::span<const WordStatus> statuses);

} // namespace WordFamilies
