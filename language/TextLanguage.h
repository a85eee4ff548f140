#pragma once

#include <span>
#include <string>
#include <string_view>

// How the language of a text was found.
enum class LanguageSource {
    Declared, // the file says so (EPUB dc:language, HTML lang, DOCX/ODT attributes, the remembered document)
    Detected, // the text's letters and their n-grams say so
    Unsure,   // too short, mixed or of no language the program knows: the setting stands
    Chosen,   // the learner picked it
};

// A language as one of the program's codes ("es"; the codes of the language table), and how it was found.
struct TextLanguage {
    std::string code;
    LanguageSource source = LanguageSource::Unsure;
};

// The language of a text. `declared` is what the file says ("es", "es-ES", "spa", may be empty); when it names one of
// the program's languages it wins, unless most letters of the text are of a script that language is not written in
// (Russian text marked "en-US" by a word processor). Otherwise the language is detected from samples of the text (never all of it, so a
// whole book costs no more than a page). `fallback`, the setting, is returned as Unsure when the text is too short,
// mixed, or of a language the program does not know.
TextLanguage FindTextLanguage(std::string_view utf8Text, std::string_view declared, std::string_view fallback);

// Whether the words evidently fit the language's script(s): false only when most letters of the words are of a script
// the language is not written in (Russian words under "es"). Samples at most a few thousand words.
bool WordsFitLanguage(std::span<const std::string> words, std::string_view code);
