#pragma once

#include "tests/fuzz/CpuTime.h"
#include "tests/fuzz/FuzzCheck.h"

#include "core/ProgressSink.h"
#include "import/BookImport.h"

#include <string>
#include <string_view>

// The processor time one input may take. The readers bound their work by
// the input's size and by their budgets of time (FuzzLimits), so an input
// that takes longer has found work they leave unbounded: a finding like a
// crash, which the fuzzer's own timeout of wall-clock time, set for a loaded
// machine, would miss.
inline constexpr double kInputCpuSeconds = 4.0;

// What every import must hold, whatever the bytes: one Begin and one End on
// the display; a result that is either valid UTF-8 text with its characters
// counted, or a message that names the file and no text. The display also
// notes the processor time when the import begins.
class CountingProgress : public NullProgress {
public:
    void Begin(const std::string&, bool) override
    {
        ++m_begins;
        m_cpuAtBegin = CpuSecondsUsed();
    }
    void End() override { ++m_ends; }
    int m_begins = 0;
    int m_ends = 0;
    double m_cpuAtBegin = 0;
};

// Limits small enough that every run stays quick; what they guard is the
// same at any size.
inline ImportLimits FuzzLimits()
{
    ImportLimits limits;
    limits.maxInputBytes = 1 << 20;
    limits.maxUnpackedBytes = 8 << 20;
    limits.minUnpackedBytes = 2 << 20;
    limits.maxPdfPageSeconds = 0.5;
    limits.maxPdfSeconds = 2.0;
    limits.maxPdfSecondsPerPage = 0.02;
    return limits;
}

inline void CheckImport(const ImportResult& result, const CountingProgress& progress, std::string_view name)
{
    std::string quoted = "\"";
    quoted.append(name);
    quoted += '"';
    FuzzCheck(progress.m_begins == 1 && progress.m_ends == 1, "the display is opened and closed once");
    FuzzCheck(CpuSecondsUsed() - progress.m_cpuAtBegin <= kInputCpuSeconds,
              "one input takes at most 4 seconds of processor time");
    FuzzCheck(result.fileName == name, "the result names the file");
    if (!result.ok()) {
        FuzzCheck(result.imported.text.empty(), "a failure carries no text");
        FuzzCheck(result.message.find(quoted) != std::string::npos, "a failure's message names the file");
        FuzzCheck(FormatImportSummary(result) == result.message, "the summary of a failure is its message");
        return;
    }
    const std::string& text = result.imported.text;
    std::size_t characters = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = p[i];
        const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        FuzzCheck(c < 0x80 || (c >= 0xC2 && c <= 0xF4), "the text is valid UTF-8 (lead byte)");
        FuzzCheck(i + length <= text.size(), "the text is valid UTF-8 (whole sequence)");
        for (std::size_t k = 1; k < length; ++k)
            FuzzCheck((p[i + k] & 0xC0) == 0x80, "the text is valid UTF-8 (continuation)");
        if (length == 3)
            FuzzCheck(!(c == 0xE0 && p[i + 1] < 0xA0) && !(c == 0xED && p[i + 1] >= 0xA0),
                      "the text is valid UTF-8 (no overlong form, no surrogate)");
        if (length == 4)
            FuzzCheck(!(c == 0xF0 && p[i + 1] < 0x90) && !(c == 0xF4 && p[i + 1] >= 0x90),
                      "the text is valid UTF-8 (no overlong form, nothing past U+10FFFF)");
        i += length;
        ++characters;
    }
    FuzzCheck(result.imported.characters == characters, "the characters are counted");
    FuzzCheck(FormatImportSummary(result).starts_with("Read " + quoted + ": "), "the summary names the file");
}
