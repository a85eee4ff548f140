#include "platform/QtSpeechOutput.h"

#include <QCoreApplication>
#include <QTextToSpeech>
#include <QVoice>

void QtSpeechOutput::StartEngines()
{
    if (m_started)
        return;
    m_started = true;
    m_owner = new QObject(QCoreApplication::instance());
    for (const QString& name : QTextToSpeech::availableEngines()) {
        auto* engine = new QTextToSpeech(name, m_owner.data());
        if (engine->state() == QTextToSpeech::Error) {
            delete engine;
            continue;
        }
        m_engines.append(engine);
    }
}

QTextToSpeech* QtSpeechOutput::EngineFor(const QLocale& language)
{
    StartEngines();
    if (!m_owner)
        return nullptr;
    for (QTextToSpeech* engine : m_engines) {
        if (engine->state() == QTextToSpeech::Error)
            continue;
        // The locale of the language's own country comes first ("es_ES" for
        // Spanish), then any other that speaks it.
        QList<QLocale> candidates;
        for (const QLocale& locale : engine->availableLocales()) {
            if (locale.language() != language.language())
                continue;
            if (locale.territory() == language.territory())
                candidates.prepend(locale);
            else
                candidates.append(locale);
        }
        for (const QLocale& locale : candidates) {
            engine->setLocale(locale);
            const QList<QVoice> voices = engine->availableVoices();
            if (!voices.isEmpty()) {
                engine->setVoice(voices.first());
                return engine;
            }
        }
    }
    return nullptr;
}

SpeechOutput::Availability QtSpeechOutput::CanSpeak(const QLocale& language)
{
    StartEngines();
    if (!m_owner || m_engines.isEmpty())
        return Availability::NoEngine;
    return EngineFor(language) ? Availability::Ready : Availability::NoVoice;
}

bool QtSpeechOutput::Say(const QString& text, const QLocale& language)
{
    QTextToSpeech* engine = EngineFor(language);
    if (!engine)
        return false;
    engine->stop();
    engine->say(text);
    return true;
}
