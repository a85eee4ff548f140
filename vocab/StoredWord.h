#pragma once

#include "vocab/WordStatus.h"

#include <cstdint>
#include <string>

// What the store knows of one word of one language.
struct StoredWord {
    bool found = false;  // false: the store has never seen the word
    std::string key;     // NFC, case-folded
    std::string display; // the form first stored
    WordStatus status = WordStatus::New;
    std::string translation; // empty: none
    std::string firstSeen;   // ISO date, "2024-05-31"
    // The number of documents the word was recorded in (each document counts
    // once however often it is recorded or the word occurs in it).
    std::int64_t timesSeen = 0;
};
