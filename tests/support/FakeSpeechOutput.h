#pragma once

#include "platform/SpeechOutput.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <vector>

// Speech the tests can hear: each text said with the language it was said
// in, and voices only for the languages listed. Installed while it lives,
// over whichever was installed before.
class FakeSpeechOutput : public SpeechOutput {
public:
    struct Said {
        QString text;
        QLocale::Language language;
    };

    explicit FakeSpeechOutput(QList<QLocale::Language> voices = {})
        : m_voices(std::move(voices)), m_before(Install(this))
    {
    }
    ~FakeSpeechOutput() override { Install(m_before); }

    Availability CanSpeak(const QLocale& language) override
    {
        ++m_questions;
        if (!m_engine)
            return Availability::NoEngine;
        return m_voices.contains(language.language()) ? Availability::Ready : Availability::NoVoice;
    }
    bool Say(const QString& text, const QLocale& language) override
    {
        if (CanSpeak(language) != Availability::Ready)
            return false;
        m_said.push_back({text, language.language()});
        return true;
    }

    QList<QLocale::Language> m_voices;
    // False: no engine at all.
    bool m_engine = true;
    std::vector<Said> m_said;
    int m_questions = 0;

private:
    SpeechOutput* m_before = nullptr;
};
