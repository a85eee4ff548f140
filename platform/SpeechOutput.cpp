/*
 * Resolves the program-wide speech service afresh on each Current() call, so a swap through
 * Install takes effect at the next lookup.
 */
#include "platform/SpeechOutput.h"

#include "platform/QtSpeechOutput.h"

#include <memory>
#include <utility>

namespace {

// Never deleted here: the installer keeps the service alive until it is replaced.
SpeechOutput* g_installed = nullptr;

} // namespace

SpeechOutput& SpeechOutput::Current()
{
    if (g_installed)
        return *g_installed;
    static const std::unique_ptr<QtSpeechOutput> qtSpeech = std::make_unique<QtSpeechOutput>();
    return *qtSpeech;
}

SpeechOutput* SpeechOutput::Install(SpeechOutput* service)
{
    return std::exchange(g_installed, service);
}
