#include "platform/SpeechOutput.h"

#include "platform/QtSpeechOutput.h"

#include <memory>

namespace {

SpeechOutput* g_installed = nullptr;

} // namespace

SpeechOutput& SpeechOutput::Current()
{
    if (g_installed)
        return *g_installed;
    static const std::unique_ptr<QtSpeechOutput> qtSpeech = std::make_unique<QtSpeechOutput>();
    return *qtSpeech;
}

void SpeechOutput::Install(SpeechOutput* service)
{
    g_installed = service;
}
