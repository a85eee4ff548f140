#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/ImportCheck.h"

#include <string>

namespace {

constexpr std::size_t kMaxInput = 128 * 1024;

} // namespace

// A PDF through Poppler: the text layer, a locked file, a damaged one.
int FuzzBookPdf(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxInput)
        return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    CountingProgress progress;
    const ImportResult result = ImportBytes(std::move(bytes), "paper.pdf", progress, FuzzLimits());
    CheckImport(result, progress, "paper.pdf");
    return 0;
}
