#pragma once

#include "platform/SpeechOutput.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QTextToSpeech;

// Speech through Qt TextToSpeech. Each installed engine (speech-dispatcher,
// flite) is asked in turn for a voice of the language; the first that has
// one speaks. The engines are started at the first question, not before: a
// program that never speaks never starts a speech server.
class QtSpeechOutput : public SpeechOutput {
public:
    Availability CanSpeak(const QLocale& language) override;
    bool Say(const QString& text, const QLocale& language) override;

private:
    void StartEngines();
    // The engine with a voice for language, set to that voice; null when
    // none has one.
    QTextToSpeech* EngineFor(const QLocale& language);

    bool m_started = false;
    // The engines belong to the application, so that they are gone before
    // it is, whatever outlives it.
    QPointer<QObject> m_owner;
    QList<QTextToSpeech*> m_engines;
};
