#pragma once

#include "archive/SerializableObject.h"
#include "core/ProgressSink.h"
#include "core/TextSample.h"
#include "core/WordMap.h"
#include "core/WordScanner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The word store of one analysis: the text sample, one entry per distinct
// word, and the total-words counter.
class WordDataList : public SerializableObject {
public:
    static const ClassInfo classInfo;

    WordDataList();

    const ClassInfo& GetRuntimeClass() const override { return classInfo; }

    // Destroys every entry and puts a fresh sample in place; returns how many
    // entries were removed.
    int Clear();
    int GetCount() const { return static_cast<int>(m_words.size()); }
    int GetTotal() const { return m_total; }

    // Cuts every sentence of the sample into words and counts them, showing
    // progress on the sink and stopping when the user cancels there. The
    // language (an ISO 639-1 code) decides where elided words are cut.
    int ExtractWords(ProgressSink& progress, std::string_view languageCode = {});
    // Counts the words of one sentence; returns how many there were.
    int ProcessSentence(std::string_view sentence, WordScanner& scanner);
    // Counts one word by the store's rules: a word in lower case takes over
    // the entry of its capitalised form; any other word counts on its
    // lower-case entry when there is one, else on its own.
    void AddWord(std::string_view word);
    void AddLowerCaseWord(std::string_view word);
    void AddMixedCaseWord(std::string_view word);
    void InsertWord(std::string_view word);
    void MarkDocumentModified(int flag);

    // The capitalised form of a lower-case word that the store merges into
    // it: Capitalize(lower), or lower itself when the two are not each
    // other's case forms ("ſun" capitalises to "Sun", whose lower case is
    // "sun"), so that the forms of a word never reach into another word's.
    static std::string CapitalVariant(std::string_view lower);
    // For a word of ASCII without capitals, the letter its capitalised form
    // begins with, or 0 when it begins with no letter (it is then its own
    // capitalised form); the rest of the form is the word's own.
    static char AsciiCapital(std::string_view lower)
    {
        return !lower.empty() && lower[0] >= 'a' && lower[0] <= 'z' ? static_cast<char>(lower[0] - 32) : '\0';
    }

    // Removes one entry, as deleting a word in the grid does; m_total stays.
    bool RemoveWord(std::string_view key) { return m_words.Remove(key); }

    void Serialize(Archive& ar) override;

    // Set by the owner (the document) to learn that the analysis changed.
    std::function<void(bool)> m_onModified;

    std::unique_ptr<TextSample> m_pTextSample;
    WordMap m_words;
    std::int32_t m_total = 0;

private:
    // Scratch buffers reused for every token, so counting a word that is
    // already known allocates nothing.
    std::string m_variant;
};
