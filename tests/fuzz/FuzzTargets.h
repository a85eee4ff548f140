#pragma once

#include <cstddef>
#include <cstdint>

// The fuzzed operations, each with libFuzzer's signature. Every one returns 0
// and aborts when an invariant of the operation is broken. The same functions
// run under libFuzzer (each as its executable's LLVMFuzzerTestOneInput) and in
// the regression test over the kept inputs.
using FuzzFunction = int (*)(const std::uint8_t* data, std::size_t size);

// Reading a .cool analysis file.
int FuzzCoolFile(const std::uint8_t* data, std::size_t size);
// Reading a .fly quiz list.
int FuzzQuizList(const std::uint8_t* data, std::size_t size);
// Decoding a text, splitting it into sentences and extracting its words.
int FuzzTextAnalysis(const std::uint8_t* data, std::size_t size);
// The word context page: the first line is the word, the rest the text.
int FuzzContextPage(const std::uint8_t* data, std::size_t size);
// Importing a zipped book (EPUB, DOCX, ODT), whole or built around its XML.
int FuzzBookArchive(const std::uint8_t* data, std::size_t size);
// Importing text in any encoding, a web page or subtitles.
int FuzzBookText(const std::uint8_t* data, std::size_t size);
// Importing a PDF.
int FuzzBookPdf(const std::uint8_t* data, std::size_t size);
// Reading a dictd dictionary: its index and its text, plain or dictzip.
int FuzzDictd(const std::uint8_t* data, std::size_t size);

// One target by the name its corpus and regression folders carry.
struct FuzzTarget {
    const char* name;
    FuzzFunction run;
};

inline constexpr FuzzTarget kFuzzTargets[] = {
    {"cool_file", &FuzzCoolFile},       {"quiz_list", &FuzzQuizList},       {"text_analysis", &FuzzTextAnalysis},
    {"context_page", &FuzzContextPage}, {"book_archive", &FuzzBookArchive}, {"book_text", &FuzzBookText},
    {"book_pdf", &FuzzBookPdf},       {"dictd", &FuzzDictd},
};
