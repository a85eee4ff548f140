#pragma once

#include "platform/SpeechOutput.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTextToSpeech;

// Speech through Qt TextToSpeech. Each installed engine (flite,
// speech-dispatcher) is asked in turn for a voice of the language; the first
// that has one speaks. An engine is started at the first question it must
// answer, not before: a program that never speaks starts no speech server.
class QtSpeechOutput : public SpeechOutput {
public:
    Availability CanSpeak(const QLocale& language) override;
    bool Say(const QString& text, const QLocale& language) override;

private:
    // Lists the installed engines, once; none is started yet.
    void ListEngines();
    // The engine of that place in the list, started at its first use; null
    // past the end and for one that would not start.
    QTextToSpeech* Engine(int index);
    // The first engine with a voice for language, set to that voice; null
    // when none has one. anyEngine tells whether some engine answered.
    QTextToSpeech* EngineFor(const QLocale& language, bool* anyEngine);

    QPointer<QObject> m_owner;
    QStringList m_names;
    QList<QTextToSpeech*> m_engines;
    QList<bool> m_failed;
};
