#pragma once

#include "cli/CliContext.h"
#include "language/TextLanguage.h"

#include <string>
#include <string_view>

class WordDataList;

// The language of a text, a book or a saved document as the command line
// finds it: what the file declares, what the vocabulary remembers for a saved
// document, what the text shows, or the saved setting when it is unsure.
namespace LanguageCommand {

// "declared", "detected", "unsure" or "chosen": the word the command line
// prints for a source.
const char* SourceWord(LanguageSource source);

// The name the desktop program records a saved document under in the
// vocabulary: its absolute path.
std::string RecordedName(const std::string& path);

// The language of a saved document read from path ("-": standard input, which
// has no name to remember): the one the vocabulary at storePath (empty: the
// default one) remembers for it, as Declared, since the learner or the book
// declared it when it was saved; else the one its text shows; else fallback,
// as Unsure. A vocabulary that does not exist or cannot be read remembers
// nothing.
TextLanguage OfDocument(const std::string& path, const WordDataList& list, const std::string& storePath,
                        std::string_view fallback);

// "Language: ru (detected)" on standard error, when found is not the setting
// the learner expects; nothing when it is.
void SayIfNotTheSetting(const TextLanguage& found, std::string_view setting, CliContext& context);

// lexivore-cli language FILE: prints CODE<TAB>declared|detected|unsure for a
// text, a book or a saved document. fallback is the saved From language, the
// one printed when unsure. Returns the exit status.
int Run(const std::string& path, const std::string& storePath, std::string_view fallback, CliContext& context);

} // namespace LanguageCommand
