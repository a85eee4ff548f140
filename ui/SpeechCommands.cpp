/*
 * Runs two actions that speak a word and its sentence. Both end in Speak, which takes the text and
 * the language from the Source callbacks at that moment and passes them to SpeechOutput. Refresh
 * asks whether the language can be spoken and sets both actions to match. The constructor does not
 * ask, so the first query comes from a caller's Refresh or from a Say that failed; m_asked records
 * that it happened.
 */
#include "ui/SpeechCommands.h"

#include "core/WordDataList.h"
#include "platform/SpeechOutput.h"
#include "settings/LanguageList.h"
#include "vocab/ContextSentences.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <QTextDocumentFragment>
#include <QWidget>

#include <array>

namespace {

// Uses the same catalogue context as the language lists, so a language has one translated name
// throughout.
QString LanguageName(const Language& language)
{
    return QCoreApplication::translate("LanguageName", language.m_displayName.c_str());
}

// The code alone picks the locale; QLocale falls back to the C locale for a code it does not know.
QLocale LocaleOf(const Language& language)
{
    return QLocale(QString::fromStdString(language.m_code));
}

} // namespace

SpeechCommands::SpeechCommands(Source source, QWidget* shortcutScope, QObject* parent)
    : QObject(parent), m_source(std::move(source))
{
    m_speakWord = new QAction(this);
    m_speakWord->setObjectName(QStringLiteral("actionSpeakWord"));
    m_speakWord->setShortcut(QKeySequence(Qt::Key_F9));
    m_speakSentence = new QAction(this);
    m_speakSentence->setObjectName(QStringLiteral("actionSpeakSentence"));
    m_speakSentence->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    for (QAction* action : {m_speakWord, m_speakSentence}) {
        // The shortcut works only while the scope widget or one of its children has the focus, so
        // several places in one window can each have their own F9. It needs the action to be added
        // to a widget; with a null scope that is left to the caller.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (shortcutScope)
            shortcutScope->addAction(action);
    }
    connect(m_speakWord, &QAction::triggered, this, &SpeechCommands::SpeakWord);
    connect(m_speakSentence, &QAction::triggered, this, &SpeechCommands::SpeakSentence);
    // Until the service has been asked the entries stand ready: starting a
    // speech engine for a window that may never speak costs a second.
    m_speakWord->setText(tr("Speak &Word"));
    m_speakSentence->setText(tr("Speak &Sentence"));
}

// Before the first query the entries hold their neutral text, which names no language, so a
// language change leaves nothing to correct.
void SpeechCommands::RefreshIfAsked()
{
    if (m_asked)
        Refresh();
}

void SpeechCommands::Refresh()
{
    // Set whatever the answer is, so that later language changes are followed from here on.
    m_asked = true;
    const Language& language = m_source.language();
    const QString name = LanguageName(language);
    const SpeechOutput::Availability availability = SpeechOutput::Current().CanSpeak(LocaleOf(language));
    const bool ready = availability == SpeechOutput::Availability::Ready;
    switch (availability) {
    case SpeechOutput::Availability::Ready:
        m_speakWord->setText(tr("Speak &Word"));
        m_speakSentence->setText(tr("Speak &Sentence"));
        m_speakWord->setToolTip(tr("Say the word in %1").arg(name));
        m_speakSentence->setToolTip(tr("Say the first sentence that uses the word, in %1").arg(name));
        break;
    case SpeechOutput::Availability::NoVoice:
        m_speakWord->setText(tr("Speak &Word (no voice for %1)").arg(name));
        m_speakSentence->setText(tr("Speak &Sentence (no voice for %1)").arg(name));
        for (QAction* action : {m_speakWord, m_speakSentence})
            action->setToolTip(tr("No speech voice for %1 is installed (Debian package espeak-ng).").arg(name));
        break;
    case SpeechOutput::Availability::NoEngine:
        m_speakWord->setText(tr("Speak &Word (no speech engine)"));
        m_speakSentence->setText(tr("Speak &Sentence (no speech engine)"));
        for (QAction* action : {m_speakWord, m_speakSentence})
            action->setToolTip(tr("No speech engine answers (Debian packages speech-dispatcher and espeak-ng)."));
        break;
    }
    // Runs for every answer, so entries disabled earlier are enabled again once a voice is found.
    for (QAction* action : {m_speakWord, m_speakSentence}) {
        action->setStatusTip(action->toolTip());
        action->setEnabled(ready);
    }
}

void SpeechCommands::SpeakWord()
{
    Speak(m_source.word());
}

void SpeechCommands::SpeakSentence()
{
    Speak(m_source.sentence());
}

void SpeechCommands::Speak(const std::string& text)
{
    // Tested first, so that without a word neither the language nor the speech service is asked.
    if (text.empty())
        return;
    const Language& language = m_source.language();
    if (!SpeechOutput::Current().Say(QString::fromStdString(text), LocaleOf(language))) {
        // The language changed, or the engine went, since the entries were
        // last set: they learn it now, and the user is told.
        Refresh();
        // Without a voice or an engine both actions carry the same tip, so the word's tip also
        // explains a sentence that failed.
        emit statusMessage(m_speakWord->toolTip());
    }
}

std::string SpeechCommands::FirstSentence(const WordDataList& list, const std::string& word)
{
    if (word.empty())
        return {};
    // The search takes a list of words; with a list of one, the front entry of the result belongs
    // to this word.
    const std::array<std::string, 1> words{word};
    const std::vector<std::string> html =
        ContextSentences::FirstSentencesHtml(list.Sample().m_sentences.Strings(), words);
    // A missing entry and an empty one both mean that no sentence was found.
    if (html.empty() || html.front().empty())
        return {};
    // Going through a document fragment drops the tags and resolves entities, so markup is not
    // read aloud: "<b>salt</b> &amp; pepper" becomes "salt & pepper". simplified then turns line
    // breaks and runs of spaces into single spaces.
    return QTextDocumentFragment::fromHtml(QString::fromStdString(html.front()))
        .toPlainText()
        .simplified()
        .toStdString();
}
