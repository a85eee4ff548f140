#pragma once

#include "cli/CliContext.h"

#include <functional>
#include <string>

class BlockInput;
class VocabularyStore;
struct StoreResult;
struct VocabRequest;

// `known import` of the files other programs write (an Anki deck package, a
// reading tool's term list with its header row), and the preview of any
// import (--dry-run). Today's word lists are streamed by KnownImport itself.
namespace ImportCommand {

// Whether this command takes the import rather than the streamed word list:
// a format or suffix that names one, a zip, a header row, or --dry-run.
// firstBlock is the start of the file, already read from input.
bool Takes(const VocabRequest& request, const std::string& firstBlock);

// How the vocabulary commands open the store (reporting why not) and report
// its failures, with the exit status for them.
struct StoreAccess {
    std::function<bool(VocabularyStore& store, bool writing)> open;
    std::function<int(const StoreResult& failure)> fail;
};

// Reads the rest of input after firstBlock, then previews or imports it in
// one transaction.
int Run(const VocabRequest& request, CliContext& context, BlockInput& input, std::string firstBlock,
        const StoreAccess& access);

} // namespace ImportCommand
