#pragma once

#include "import/ImportResult.h"

#include <string>

// What the program and the command line say of a book they read, in the
// user's language, made from the parts of the import's result. Counts are
// grouped as the locale writes them; the number picks the plural form.
namespace ImportMessages {

// Read "Le Petit Prince.epub": EPUB, 27 chapters, 91,204 characters
std::string Summary(const ImportResult& result);
// Why a book could not be read, naming the file and saying what to do.
std::string Failure(const ImportResult& result);

} // namespace ImportMessages
