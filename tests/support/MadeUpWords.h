#pragma once

#include <cstddef>
#include <string>

// A word of letters only for each number, after a first letter of the
// caller's: wa, wb, ..., wz, wba, ... Tests that need many distinct words,
// each of which can be asked for again by its number, spell them this way.
inline std::string MadeUpWord(char first, std::size_t i)
{
    std::string letters;
    do {
        letters.push_back(static_cast<char>('a' + i % 26));
        i /= 26;
    } while (i);
    std::string word(1, first);
    word.append(letters.rbegin(), letters.rend());
    return word;
}
