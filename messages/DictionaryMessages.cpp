/*
 * Turns the parts of a dictionary lookup's result into translated phrases. Each function picks one
 * template and fills its numbered placeholders from the result in the order the template names
 * them. The functions keep no state and do not check that the result calls for their message, so
 * the caller chooses which one applies.
 */
#include "messages/DictionaryMessages.h"

#include "platform/MessageText.h"

#include <QCoreApplication>

#include <cstring>

namespace DictionaryMessages {

namespace {

struct DictionaryMessageText {
    Q_DECLARE_TR_FUNCTIONS(DictionaryMessageText)
};

using MessageText::Fill;

std::string Joined(const std::vector<std::string>& names)
{
    return MessageText::AndList(names);
}

} // namespace

std::string Damage(const LookupResult::Damage& damage)
{
    switch (damage.damage) {
    // Leaves the switch for the empty string at the end, so an undamaged dictionary yields no
    // phrase; a value outside the enum ends there too.
    case DictionaryDamage::None: break;
    case DictionaryDamage::Unreadable:
        // The error has to be an errno number. Its wording comes from the C library, so it follows
        // the process locale and not the program's translations.
        return Fill(DictionaryMessageText::tr("cannot be opened: %1"), {std::strerror(damage.error)});
    case DictionaryDamage::BadHeader:
        return Fill(DictionaryMessageText::tr("is damaged: its gzip header is incomplete"));
    case DictionaryDamage::BadChunkTable:
        return Fill(DictionaryMessageText::tr("is damaged: its table of compressed chunks does not fit the file"));
    case DictionaryDamage::Truncated:
        return Fill(DictionaryMessageText::tr("is damaged: the file ends before the text a definition lies in"));
    case DictionaryDamage::BadChunk:
        return Fill(DictionaryMessageText::tr("is damaged: a compressed chunk does not unpack"));
    case DictionaryDamage::PastEnd:
        return Fill(DictionaryMessageText::tr("is damaged: its index points beyond the end of the text"));
    case DictionaryDamage::BadIndexLine:
        return Fill(DictionaryMessageText::tr("is damaged: an index line is not a headword, an offset and a length"));
    case DictionaryDamage::TooLarge:
        return Fill(DictionaryMessageText::tr("is damaged: its index gives a definition of more than 16 MB"));
    }
    return {};
}

std::string NotFound(const LookupResult& result)
{
    return Fill(DictionaryMessageText::tr("\"%1\" is not in the dictionaries from %2 to %3"),
                {result.word, result.from, result.to});
}

std::string NoDictionary(const LookupResult& result)
{
    return Fill(DictionaryMessageText::tr("no dictionary from %1 to %2 is installed (Debian's dict-freedict-* "
                                          "packages provide them)"),
                {result.from, result.to});
}

std::string SearchedInReverse(const LookupResult& result)
{
    // The third argument is a whole list joined into one piece of text, so the template needs one
    // placeholder however many dictionaries were searched.
    return Fill(DictionaryMessageText::tr("no dictionary from %1 to %2 is installed; searched %3 in reverse"),
                {result.from, result.to, Joined(result.reversed)});
}

std::string FoundAsDictionaryForm(const LookupResult& result)
{
    // With the word "corrió" and the form "correr", %1 is the word as it was looked up and %2 the
    // form whose entries are shown.
    return Fill(DictionaryMessageText::tr("\"%1\" is not in the dictionaries; these entries are of its dictionary "
                                          "form \"%2\""),
                {result.word, result.dictionaryForm});
}

} // namespace DictionaryMessages
