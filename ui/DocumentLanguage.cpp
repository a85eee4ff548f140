/*
 * Keeps the document's language, the From list and the From setting in step. A text that comes in
 * reaches Use through FindFor or Restore, while a pick by the learner arrives through the list's
 * own signal; m_selecting tells the two apart. While a document's language occupies the setting,
 * m_own keeps the learner's, and Forget puts it back. Answers about recording words last until the
 * next Use or Forget.
 */
#include "ui/DocumentLanguage.h"

#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CLanguageCombo.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <utility>

DocumentLanguage::DocumentLanguage(AppSettings& settings, const LanguageList& languages, CLanguageCombo& from,
                                   QWidget* window, std::function<std::vector<std::string>()> words, QObject* parent)
    : QObject(parent), m_settings(settings), m_languages(languages), m_from(from), m_window(window),
      m_words(std::move(words))
{
    connect(&m_from, &QComboBox::currentIndexChanged, this, [this] {
        const int index = m_from.SelectedLanguage();
        if (m_selecting || index < 0)
            return;
        m_settings.m_langFrom = index;
        // The pick is now the learner's own language, so OwnFrom must read it from the setting
        // again.
        m_own.reset();
        // Without a document language the pick changes only the setting, and there is nothing new
        // to describe.
        if (!m_current.code.empty()) {
            m_current = {m_languages.GetLanguage(index).m_code, LanguageSource::Chosen};
            emit changed();
        }
        emit fromChanged(true);
    });
}

// A code outside the table is shown as the code itself.
QString DocumentLanguage::Name(const std::string& code) const
{
    const int index = m_languages.IndexOf(code);
    if (index < 0)
        return QString::fromStdString(code);
    return QCoreApplication::translate("LanguageName", m_languages.GetLanguage(index).m_displayName.c_str());
}

void DocumentLanguage::Use(TextLanguage language)
{
    m_answers.clear();
    const int index = m_languages.IndexOf(language.code);
    const bool other = index >= 0 && index != m_settings.m_langFrom;
    if (other) {
        // Only the first change away is kept. If the learner's language is 3 and two texts bring 5
        // and then 7, m_own stays 3; overwriting it would make 5 the learner's.
        if (!m_own)
            m_own = m_settings.m_langFrom;
        Select(index);
    }
    m_current = std::move(language);
    // Sent even when the language stays the same, since the way it was found may differ.
    emit changed();
    if (other)
        emit fromChanged(false);
}

void DocumentLanguage::Select(int index)
{
    // The list signals the change during SelectLanguage, and without the flag the handler would
    // take it for a pick and drop m_own.
    m_selecting = true;
    m_from.SelectLanguage(index);
    m_selecting = false;
    // Also before the list is filled, when it takes no selection.
    m_settings.m_langFrom = index;
}

int DocumentLanguage::OwnFrom() const
{
    return m_own.value_or(m_settings.m_langFrom);
}

void DocumentLanguage::FindFor(std::string_view text, std::string_view declared)
{
    // The setting may still hold the previous document's language, which must not become the
    // fallback for this text.
    const int own = OwnFrom();
    const std::string setting = m_languages.IsValidIndex(own) ? m_languages.GetLanguage(own).m_code : "";
    Use(FindTextLanguage(text, declared, setting));
}

void DocumentLanguage::Restore(std::string_view remembered, std::string_view text)
{
    // A remembered code that the table lacks is passed over, and the text decides as if nothing
    // had been remembered.
    if (!remembered.empty() && m_languages.IndexOf(remembered) >= 0) {
        Use({std::string(remembered), LanguageSource::Declared});
        return;
    }
    FindFor(text, {});
}

void DocumentLanguage::Forget()
{
    m_answers.clear();
    m_current = {};
    emit changed();
    // m_own is emptied before the signal goes out, so a listener that asks OwnFrom gets the
    // restored setting.
    if (const std::optional<int> own = std::exchange(m_own, std::nullopt); own && *own != m_settings.m_langFrom) {
        Select(*own);
        emit fromChanged(false);
    }
}

bool DocumentLanguage::MayRecord(const std::string& code)
{
    if (const auto answer = m_answers.find(code); answer != m_answers.end())
        return answer->second;
    // The early return for an empty sample stores no answer, so the words are still judged once
    // there are some.
    const std::vector<std::string> words = m_words ? m_words() : std::vector<std::string>();
    // Nothing to judge yet: the question waits for the words.
    if (words.empty())
        return true;
    bool record = WordsFitLanguage(words, code);
    if (!record) {
        record = PromptService::Current().Message(
                     m_window,
                     tr("The words of this text do not look like %1.\n\nRecord them in your vocabulary as %1 "
                        "words anyway? Choose No, and pick the text's language under From.")
                         .arg(Name(code)),
                     PromptService::Buttons::YesNo, PromptService::Icon::Question) == PromptService::Answer::Yes;
    }
    // A fit is stored as well as an answer, so the words are not judged again. The key is the
    // code: going to another language and back does not repeat the question.
    m_answers.emplace(code, record);
    return record;
}

QString DocumentLanguage::Describe() const
{
    if (m_current.code.empty())
        return {};
    const QString name = Name(m_current.code);
    switch (m_current.source) {
    case LanguageSource::Declared: return tr("%1 (declared)").arg(name);
    case LanguageSource::Detected: return tr("%1 (detected)").arg(name);
    case LanguageSource::Unsure: return tr("%1 (unsure)").arg(name);
    case LanguageSource::Chosen: return tr("%1 (chosen)").arg(name);
    }
    return name;
}

QString DocumentLanguage::Explain() const
{
    switch (m_current.source) {
    case LanguageSource::Declared: return tr("The file says which language it is in. Change it under From.");
    case LanguageSource::Detected: return tr("Found from the text itself. Change it under From.");
    case LanguageSource::Unsure:
        return tr("The text is too short or too mixed to tell its language: the From language is used. Change it "
                  "under From.");
    case LanguageSource::Chosen: return tr("Chosen under From.");
    }
    return {};
}
