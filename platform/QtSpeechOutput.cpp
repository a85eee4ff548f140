#include "platform/QtSpeechOutput.h"

#include <QCoreApplication>
#include <QTextToSpeech>
#include <QVoice>

void QtSpeechOutput::ListEngines()
{
    if (m_owner)
        return;
    // The engines belong to the application, so that they are gone before it
    // is, whatever outlives it.
    m_owner = new QObject(QCoreApplication::instance());
    m_names = QTextToSpeech::availableEngines();
    m_engines = QList<QTextToSpeech*>(m_names.size(), nullptr);
    m_failed = QList<bool>(m_names.size(), false);
}

QTextToSpeech* QtSpeechOutput::Engine(int index)
{
    if (index >= m_names.size() || m_failed[index])
        return nullptr;
    if (!m_engines[index]) {
        auto* engine = new QTextToSpeech(m_names[index], m_owner.data());
        if (engine->state() == QTextToSpeech::Error) {
            delete engine;
            m_failed[index] = true;
            return nullptr;
        }
        m_engines[index] = engine;
    }
    return m_engines[index];
}

QTextToSpeech* QtSpeechOutput::EngineFor(const QLocale& language, bool* anyEngine)
{
    *anyEngine = false;
    // An engine is started only when the ones before it have no voice for
    // the language: speech-dispatcher takes seconds to start the first time,
    // flite none, and flite speaks English.
    ListEngines();
    for (int index = 0; index < m_names.size(); ++index) {
        QTextToSpeech* engine = Engine(index);
        if (!engine || engine->state() == QTextToSpeech::Error)
            continue;
        *anyEngine = true;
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
    bool anyEngine = false;
    if (EngineFor(language, &anyEngine))
        return Availability::Ready;
    return anyEngine ? Availability::NoVoice : Availability::NoEngine;
}

bool QtSpeechOutput::Say(const QString& text, const QLocale& language)
{
    bool anyEngine = false;
    QTextToSpeech* engine = EngineFor(language, &anyEngine);
    if (!engine)
        return false;
    engine->stop();
    engine->say(text);
    return true;
}
