#pragma once

#include "language/TextLanguage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AppSettings;
class CLanguageCombo;
class LanguageList;
class QWidget;

// The language of the open document: the one its file declares, the one its
// text shows, or, when the text cannot tell, the learner's own From language;
// and whatever the learner picks instead. The From list always shows it, and
// the From setting in memory follows it, so the analysis, the collation, the
// vocabulary and the exports all work in the document's language.
//
// The learner's own From language is the one they last picked (or the saved
// one): a language the program found for a document is that document's
// alone. It is what a text that cannot tell its language is taken to be in,
// what File > New comes back to, and what is saved as the setting.
//
// It alone hears the From list: a pick of the learner's is the document's
// chosen language (and the band says so) before anything else hears of it,
// so no question asked about the new language ever stands beside the old
// one on the band.
//
// Words go into the vocabulary under this language only when they fit it:
// where most of their letters are of a script the language is not written in,
// the learner is asked once per document and language before anything is
// recorded.
class DocumentLanguage : public QObject {
    Q_OBJECT
public:
    // from is the band's From list; window owns the questions asked;
    // words() gives a sample of the document's words, to be checked against
    // a language.
    DocumentLanguage(AppSettings& settings, const LanguageList& languages, CLanguageCombo& from, QWidget* window,
                     std::function<std::vector<std::string>()> words, QObject* parent = nullptr);

    const TextLanguage& Current() const { return m_current; }

    // A text came in (pasted, dropped, imported): its language is found from
    // what the file declares ("" when nothing), else from the text, and made
    // the From language before the text is analysed.
    void FindFor(std::string_view text, std::string_view declared);
    // An opened document: the language remembered for it when there is one
    // (declared), else the one its text shows.
    void Restore(std::string_view remembered, std::string_view text);
    // File > New: nothing to show until a text comes, and From is the
    // learner's own language again.
    void Forget();
    // The learner's own From language (an index of the table), the one to
    // save as the setting.
    int OwnFrom() const;

    // Whether the document's words may be recorded under code; asks the
    // learner when they evidently are not in that language, once for each
    // document and language. True while the document has no words.
    bool MayRecord(const std::string& code);

    // What the band shows: "Spanish (detected)", and the sentence in its tip.
    QString Describe() const;
    QString Explain() const;

    // The learner kept the words out of the vocabulary under code, and now
    // wants them in after all.
    void Allow(const std::string& code) { m_answers[code] = true; }

signals:
    // The language or the way it was found changed.
    void changed();
    // The From setting is another language: picked by the learner, who
    // expects the vocabulary to follow at once, or taken from a text that
    // came in, whose own handling applies the vocabulary next.
    void fromChanged(bool picked);

private:
    // Makes the language the From one; a code outside the table leaves the
    // setting as it is.
    void Use(TextLanguage language);
    // Shows index in the From list and makes it the setting in memory,
    // without taking it for a pick of the learner's.
    void Select(int index);
    QString Name(const std::string& code) const;

    AppSettings& m_settings;
    const LanguageList& m_languages;
    CLanguageCombo& m_from;
    QWidget* m_window;
    std::function<std::vector<std::string>()> m_words;
    TextLanguage m_current;
    bool m_selecting = false;
    // The learner's own From language while the setting in memory holds a
    // document's; nothing while they are the same.
    std::optional<int> m_own;
    // The learner's answers for this document, by language code.
    std::map<std::string, bool, std::less<>> m_answers;
};
