#pragma once

#include <QLocale>
#include <QString>

// Text read aloud in the voice of a language. One service for the whole
// program, so that tests can hear what would have been said, and in which
// voice, without a speech engine.
class SpeechOutput {
public:
    enum class Availability {
        Ready,
        // No speech engine is installed or none answers.
        NoEngine,
        // The engines answer, but none has a voice for the language.
        NoVoice,
    };

    virtual ~SpeechOutput() = default;

    // Whether text in language can be spoken now.
    virtual Availability CanSpeak(const QLocale& language) = 0;
    // Starts speaking text in a voice of language, cutting short what is
    // being said. False, and nothing said, when CanSpeak would not answer
    // Ready.
    virtual bool Say(const QString& text, const QLocale& language) = 0;

    // The installed service, else the one over Qt TextToSpeech, made at the
    // first use.
    static SpeechOutput& Current();
    // Installs a service (tests); nullptr goes back to Qt TextToSpeech.
    // Returns the one installed before.
    static SpeechOutput* Install(SpeechOutput* service);
};
