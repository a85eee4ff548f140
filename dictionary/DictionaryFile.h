#pragma once

#include <string>

// An installed dictd dictionary: its files and its language pair.
struct DictionaryFile {
    std::string name;      // "freedict-deu-eng": the file names without their suffixes
    std::string indexPath; // ".../freedict-deu-eng.index"
    std::string dataPath;  // ".../freedict-deu-eng.dict.dz" or ".dict"
    // The program's codes ("de", "en"); a language outside the program's
    // table keeps the code the name gives ("kur"); empty when unknown.
    std::string from;
    std::string to;
};
