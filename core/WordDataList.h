#pragma once

#include "archive/SerializableObject.h"
#include "core/ProgressSink.h"
#include "core/TextSample.h"
#include "core/WordChange.h"
#include "core/WordData.h"
#include "core/WordMap.h"
#include "core/WordScanner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The word store of one analysis: the text sample, one entry per distinct
// word, and the total-words counter.
//
// Entries change only through the operations below, and each change that a
// save would write is told to the listener with the words it touched, so the
// owner never has to compare the whole list against an earlier copy.
class WordDataList : public SerializableObject {
public:
    static const ClassInfo classInfo;

    // A removed entry and its place in the enumeration, so that Restore can
    // put it back where it was: the "index" column and the saved order follow
    // that place.
    struct RemovedWord {
        std::size_t place = 0;
        WordData entry;
    };

    WordDataList();

    const ClassInfo& GetRuntimeClass() const override { return classInfo; }

    // Destroys every entry and puts a fresh sample in place; returns how many
    // entries were removed.
    int Clear();
    int GetCount() const { return static_cast<int>(m_words.size()); }
    int GetTotal() const { return m_total; }
    // For lists built in code and counts made outside the extraction.
    void SetTotal(std::int32_t total) { m_total = total; }

    const WordMap& Words() const { return m_words; }
    TextSample& Sample() { return *m_pTextSample; }
    const TextSample& Sample() const { return *m_pTextSample; }

    // Called after every change of the entries; one listener, set by the
    // owner.
    void SetChangeListener(std::function<void(const WordChange&)> listener) { m_listener = std::move(listener); }

    // Puts an entry in as it stands, replacing one under the same word; for
    // lists built in code. Tells no one.
    void InsertEntry(const WordData& entry) { m_words.Insert(entry); }
    // Gives a word its translation; false when the word is not in the list or
    // has that translation already.
    bool SetTranslation(std::string_view word, std::string_view translation);
    // Gives several words their translations at once, told as one change;
    // returns how many changed.
    std::size_t SetTranslations(std::span<const std::pair<std::string, std::string>> translations);
    // Removes the words (the ones not in the list are passed over) and
    // returns them with their places, in the order of the list; the total
    // stays, as the text still has those words.
    std::vector<RemovedWord> Remove(std::span<const std::string> words);
    // Puts removed words back at their places (removed is as Remove returned).
    void Restore(std::span<const RemovedWord> removed);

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
    // Tells the listener that the extraction counted words.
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

    void Serialize(Archive& ar) override;

private:
    // The extraction fills the map and the total directly: it merges whole
    // groups of counted words at a time.
    friend class WordExtraction;

    void Notify(WordChange::Kind kind, std::vector<std::string> words);

    std::function<void(const WordChange&)> m_listener;
    std::unique_ptr<TextSample> m_pTextSample;
    WordMap m_words;
    std::int32_t m_total = 0;
    // Scratch buffers reused for every token, so counting a word that is
    // already known allocates nothing.
    std::string m_variant;
};
