/*
 * Three commands share one path: build a shelf of dictionaries from the request and the
 * environment, query it, and turn the outcome into text and an exit status. Lookup and Suggest
 * also settle a language pair first, which Dictionaries does not need. No shelf outlives its
 * command, so nothing carries over from one call to the next. Damage in a dictionary is reported
 * but does not by itself stop a command, and each command decides how far it affects the status.
 */
#include "cli/DictionaryCommands.h"

#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "core/WordDataList.h"
#include "dictionary/DictionaryFinder.h"
#include "dictionary/DictionaryShelf.h"
#include "messages/DictionaryMessages.h"
#include "persist/AnalysisFile.h"
#include "platform/MessageText.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsStorage.h"
#include "vocab/VocabularyPaths.h"

#include <cstdlib>

namespace DictionaryCommands {

using CliCommands::kExitFile;
using CliCommands::kExitOk;
using CliFiles::ReportError;

namespace {

DictionaryShelf MakeShelf(const CliRequest& request)
{
    // getenv gives null for an unset variable and an empty string for one set to nothing; the
    // pointer is passed on as it is, so that difference reaches the callee.
    const std::vector<std::string> folders =
        DictionaryFinder::Folders(request.dictionaryFolders, std::getenv("LEXIVORE_DICTIONARIES"));
    return DictionaryShelf(DictionaryFinder::Find(folders), VocabularyPaths::DictionaryFolders(std::getenv("DICPATH")),
                           VocabularyPaths::WordNetFolder(std::getenv("WNSEARCHDIR")));
}

// The pair asked for, else the saved one.
std::pair<std::string, std::string> Pair(const CliRequest& request, CliContext& context)
{
    AppSettings settings;
    // Without a settings store, the values AppSettings starts with stand in for the saved
    // languages.
    if (context.settings)
        LoadSettings(*context.settings, settings, SettingsDefaults{});
    const LanguageList languages;
    // Each side falls back on its own: with only --from given, the target is still the saved one.
    // Index 0 counts as given, because value_or tests presence, not value.
    return {languages.GetLanguage(request.fromLanguage.value_or(settings.m_langFrom)).m_code,
            languages.GetLanguage(request.toLanguage.value_or(settings.m_langTo)).m_code};
}

void ReportDamage(CliContext& context, const LookupResult& result)
{
    for (const LookupResult::Damage& damage : result.damaged)
        ReportError(context, damage.path.empty() ? damage.dictionary : damage.path, DictionaryMessages::Damage(damage));
}

} // namespace

int Lookup(const CliRequest& request, CliContext& context)
{
    DictionaryShelf shelf = MakeShelf(request);
    const auto [from, to] = Pair(request, context);
    const LookupResult result = shelf.Lookup(request.word, from, to);
    // This comes before the switch so that damage is shown even when another dictionary had the
    // word. It is also why the Damaged case returns without a message.
    ReportDamage(context, result);
    switch (result.kind) {
    case LookupResult::Kind::NoDictionary:
        ReportError(context, "lookup", DictionaryMessages::NoDictionary(result));
        return kExitNotFound;
    case LookupResult::Kind::NotFound:
        ReportError(context, "lookup", DictionaryMessages::NotFound(result));
        return kExitNotFound;
    case LookupResult::Kind::Damaged: return kExitFile;
    case LookupResult::Kind::Found: break;
    }
    // Both remarks go out as messages, apart from the result lines, and leave the status a
    // success.
    if (!result.reversed.empty())
        ReportError(context, "lookup", DictionaryMessages::SearchedInReverse(result));
    if (!result.dictionaryForm.empty())
        ReportError(context, "lookup", DictionaryMessages::FoundAsDictionaryForm(result));
    // Two entries with two senses and one sense make three lines; an entry without senses makes
    // none.
    std::string lines;
    for (const LookupEntry& entry : result.entries)
        for (const std::string& sense : entry.senses)
            lines += entry.dictionary + "\t" + entry.headword + "\t" + sense + "\n";
    context.out.Write(lines);
    return kExitOk;
}

int Dictionaries(const CliRequest& request, CliContext& context)
{
    DictionaryShelf shelf = MakeShelf(request);
    int status = kExitOk;
    for (std::size_t i = 0; i < shelf.Files().size(); ++i) {
        const DictionaryFile& file = shelf.Files()[i];
        const DictionaryShelf::Count count = shelf.EntryCount(i);
        if (count.damage.damage != DictionaryDamage::None) {
            ReportError(context, count.damage.path, DictionaryMessages::Damage(count.damage));
            // Nothing sets the status back, so one damaged dictionary decides it while the rest
            // are still listed.
            status = kExitFile;
            continue;
        }
        context.out.Write(file.name + "\t" + (file.from.empty() ? "-" : file.from) + "\t" +
                          (file.to.empty() ? "-" : file.to) + "\t" + std::to_string(count.entries) + "\n");
    }
    return status;
}

int Suggest(const CliRequest& request, CliContext& context)
{
    // The request must carry an output path here, since it is dereferenced unchecked.
    if (CliFiles::OutputIsAnInput(*request.outputPath, {request.path}, context))
        return kExitFile;
    WordDataList list;
    if (!CliFiles::LoadAnalysis(request.path, list, context))
        return kExitFile;
    DictionaryShelf shelf = MakeShelf(request);
    const auto [from, to] = Pair(request, context);
    std::vector<std::pair<std::string, std::string>> suggestions;
    bool damageReported = false;
    for (const WordEntry& word : list.Words()) {
        if (!word.translation.empty())
            continue;
        const LookupResult result = shelf.LookupForSuggestion(word.word, from, to);
        // Returning here skips the save, so no output is written. If every word already has a
        // translation, no lookup runs and this is never reached.
        if (result.kind == LookupResult::Kind::NoDictionary) {
            ReportError(context, "suggest", DictionaryMessages::NoDictionary(result));
            return DictionaryCommands::kExitNotFound;
        }
        // Many words can meet the same damaged file, so only the first lookup with damage is
        // reported.
        if (!result.damaged.empty() && !damageReported) {
            ReportDamage(context, result);
            damageReported = true;
        }
        if (std::string translation = SuggestedTranslation(result); !translation.empty())
            suggestions.emplace_back(std::string(word.word), std::move(translation));
    }
    // Suggestions are applied after the loop, so the list is not changed while its words are being
    // walked.
    const std::size_t filled = list.SetTranslations(suggestions);
    const FileResult saved = request.WritesStandardOutput() ? AnalysisFile::SaveTo(1, "-", list)
                                                            : AnalysisFile::Save(*request.outputPath, list);
    if (!saved.ok()) {
        CliFiles::ReportFailure(context, saved, true);
        return kExitFile;
    }
    // The count moves to the error stream when the analysis itself takes standard output, which
    // would otherwise have this line mixed in.
    const std::string line = "Words with a suggestion: " + std::to_string(filled) + "\n";
    (request.WritesStandardOutput() ? context.err : context.out).Write(line);
    // Damage with 5 words filled is a success; damage with 0 filled is a file error, though the
    // analysis has been saved; 0 filled without damage is a success.
    return damageReported && filled == 0 ? kExitFile : kExitOk;
}

} // namespace DictionaryCommands
