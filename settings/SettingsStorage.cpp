/*
 * Copies settings between a ProfileStore and an AppSettings, under one section and a set of value
 * names that both directions share. Loading does the repairs: hosts lose trailing slashes, and an
 * empty host or a bad language pair gives way to the defaults. Saving writes the fields as they
 * stand, so a bad pair assigned in memory reaches the store and is replaced only at the next load.
 */
#include "settings/SettingsStorage.h"

#include "settings/LanguageList.h"
#include "settings/ProductIdentity.h"

#include <string>

namespace {

const std::string kSection = kVersionString;

// The value names are those earlier versions wrote, so settings carry over.
const std::string kMaxCount = "html - max count";
const std::string kMinCount = "html - min count";
const std::string kMaxEntries = "html - max entries";
const std::string kInstallPath = "InstallPath";
const std::string kLastExportDir = "last RC export dir";
const std::string kLangFrom = "lang index From";
const std::string kLangTo = "lang index To";
const std::string kFlags = "flags";
const std::string kDialogFlags = "dialog flags";
const std::string kTranslationHost = "translation host";
const std::string kDictionaryHost = "dictionary host";
const std::string kWebSiteHost = "web site host";
const std::string kVocabularyStore = "vocabulary store";
const std::string kHideUnderstood = "hide known words";
const std::string kDictionaryFolder = "dictionary folder";
const std::string kDictionaryPane = "dictionary pane";
const std::string kDictionaryPaneArea = "dictionary pane area";

// Other code appends "/browser/..." or "/translate_t?..." to these, so a
// trailing slash typed by hand would double up. A lone "/" stays.
std::string StripTrailingSlashes(std::string text)
{
    // The size test keeps the last character: "/data//" becomes "/data", "//" becomes "/", and
    // empty text stays empty.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// An empty host would turn every link into a relative one that goes nowhere.
std::string ReadHost(ProfileStore& store, const std::string& name, const std::string& fallback)
{
    // Stripping first lets one comparison cover "/", "//" and longer runs, which all end as "/"
    // and give the fallback.
    std::string host = StripTrailingSlashes(store.GetString(kSection, name, fallback));
    return host.empty() || host == "/" ? fallback : host;
}

} // namespace

void LoadSettings(ProfileStore& store, AppSettings& settings, const SettingsDefaults& defaults)
{
    // Defaults come from this object, not from what settings held before, so loading into a used
    // object leaves none of its old values behind.
    const AppSettings fresh;

    settings.m_htmlMaxCount = store.GetInt(kSection, kMaxCount, fresh.m_htmlMaxCount);
    settings.m_htmlMinCount = store.GetInt(kSection, kMinCount, fresh.m_htmlMinCount);
    settings.m_htmlMaxEntries = store.GetInt(kSection, kMaxEntries, fresh.m_htmlMaxEntries);
    // Not read through ReadHost, since an empty folder has a meaning here and "/" is a real
    // folder.
    settings.m_installFolder = StripTrailingSlashes(store.GetString(kSection, kInstallPath, ""));
    settings.m_lastExportDir = store.GetString(kSection, kLastExportDir, defaults.m_lastExportDir);

    const std::int32_t from = store.GetInt(kSection, kLangFrom, fresh.m_langFrom);
    const std::int32_t to = store.GetInt(kSection, kLangTo, fresh.m_langTo);
    auto inTable = [](std::int32_t index) { return index >= 0 && index < LanguageList::Count(); };
    // The pair is accepted or rejected whole. With 23 languages the valid range is 0 to 22, so a
    // stored 2 and 23 load as 0 and 1. Equal indices pass.
    if (inTable(from) && inTable(to)) {
        settings.m_langFrom = from;
        settings.m_langTo = to;
    } else {
        settings.m_langFrom = fresh.m_langFrom;
        settings.m_langTo = fresh.m_langTo;
    }

    // Taken whole, so bits without a named constant survive a load and a save.
    settings.m_flags = store.GetInt(kSection, kFlags, fresh.m_flags);
    settings.m_dialogFlags = store.GetInt(kSection, kDialogFlags, fresh.m_dialogFlags);

    settings.m_translationHost = ReadHost(store, kTranslationHost, fresh.m_translationHost);
    settings.m_dictionaryHost = ReadHost(store, kDictionaryHost, fresh.m_dictionaryHost);
    // Compared after ReadHost, so the former host is recognised with a trailing slash too. The
    // replacement reaches the store at the next save.
    if (settings.m_dictionaryHost == AppSettings::kFormerDictionaryHost)
        settings.m_dictionaryHost = AppSettings::kDefaultDictionaryHost;
    settings.m_webSiteHost = ReadHost(store, kWebSiteHost, fresh.m_webSiteHost);
    settings.m_vocabularyStore = store.GetString(kSection, kVocabularyStore, fresh.m_vocabularyStore);
    // Any non-zero integer reads as true, not just the 1 that SaveSettings writes.
    settings.m_hideUnderstood = store.GetInt(kSection, kHideUnderstood, fresh.m_hideUnderstood ? 1 : 0) != 0;
    settings.m_dictionaryFolder = store.GetString(kSection, kDictionaryFolder, fresh.m_dictionaryFolder);
    settings.m_dictionaryPaneShown = store.GetInt(kSection, kDictionaryPane, fresh.m_dictionaryPaneShown ? 1 : 0) != 0;
    settings.m_dictionaryPaneArea = store.GetInt(kSection, kDictionaryPaneArea, fresh.m_dictionaryPaneArea);
}

void SaveSettings(ProfileStore& store, const AppSettings& settings)
{
    // The sign travels with the number, so a limit that is off, such as -100, keeps its 100 for
    // the next run.
    store.WriteInt(kSection, kMaxCount, settings.m_htmlMaxCount);
    store.WriteInt(kSection, kMinCount, settings.m_htmlMinCount);
    store.WriteInt(kSection, kMaxEntries, settings.m_htmlMaxEntries);
    store.WriteString(kSection, kLastExportDir, settings.m_lastExportDir);
    store.WriteInt(kSection, kLangFrom, settings.m_langFrom);
    store.WriteInt(kSection, kLangTo, settings.m_langTo);
    store.WriteInt(kSection, kFlags, settings.m_flags);
    store.WriteInt(kSection, kDialogFlags, settings.m_dialogFlags);

    // A host still at its default is written as well, so later loads from this section find stored
    // text and no longer follow a changed default.
    store.WriteString(kSection, kTranslationHost, settings.m_translationHost);
    store.WriteString(kSection, kDictionaryHost, settings.m_dictionaryHost);
    store.WriteString(kSection, kWebSiteHost, settings.m_webSiteHost);
    store.WriteString(kSection, kVocabularyStore, settings.m_vocabularyStore);
    store.WriteInt(kSection, kHideUnderstood, settings.m_hideUnderstood ? 1 : 0);
    store.WriteString(kSection, kDictionaryFolder, settings.m_dictionaryFolder);
    store.WriteInt(kSection, kDictionaryPane, settings.m_dictionaryPaneShown ? 1 : 0);
    store.WriteInt(kSection, kDictionaryPaneArea, settings.m_dictionaryPaneArea);
}
