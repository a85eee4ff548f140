#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class Language;
class QAction;
class QWidget;
class WordDataList;

// Speak Word and Speak Sentence for one place of the program (the main
// window's grid, a word's details, its context page): the word and its
// first sentence in the text, spoken through SpeechOutput in the voice of
// the document's language, the From language. Without a speech engine or a
// voice for that language the two entries say so and are disabled: a key that
// reaches them all the same is answered on the status bar, never in silence.
class SpeechCommands : public QObject {
    Q_OBJECT
public:
    // What to speak and in which language, asked afresh at each command (the
    // highlighted word changes, so may the From language). An empty word
    // speaks nothing.
    struct Source {
        std::function<std::string()> word;
        std::function<std::string()> sentence;
        std::function<const Language&()> language;
    };

    // The actions carry their shortcuts (F9, Shift+F9) for shortcutScope and
    // its children; the caller puts them into its menus or buttons.
    SpeechCommands(Source source, QWidget* shortcutScope, QObject* parent = nullptr);

    QAction* SpeakWordAction() const { return m_speakWord; }
    QAction* SpeakSentenceAction() const { return m_speakSentence; }

    // Asks the speech service again whether the language has a voice, and
    // sets the entries' text, tip and state by the answer.
    void Refresh();
    // Refresh, once the service has been asked at all (the language changed:
    // entries that say "no voice" must not go on saying it).
    void RefreshIfAsked();

    void SpeakWord();
    void SpeakSentence();

    // The first sentence of list's text that uses word, as plain text; empty
    // when none does.
    static std::string FirstSentence(const WordDataList& list, const std::string& word);

signals:
    // A text for the status bar: why nothing was spoken.
    void statusMessage(const QString& text);

private:
    void Speak(const std::string& text);

    Source m_source;
    QAction* m_speakWord = nullptr;
    QAction* m_speakSentence = nullptr;
    bool m_asked = false;
};
