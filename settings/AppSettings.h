#pragma once

#include <cstdint>
#include <string>

// The user's settings as the program holds them between start-up and exit.
// Other parts of the program read and assign the fields directly; only
// LoadSettings and SaveSettings move them to and from the profile store.
// A default-constructed object carries the first-run values, and it is what
// LoadSettings falls back on for every value the store does not have.
class AppSettings {
public:
    // Bit of m_flags: exports write each word's translation.
    static constexpr std::int32_t kFlagIncludeTranslation = 1;
    // Bit of m_flags: a written HTML report is not opened in the browser.
    // Clear by default, so a report opens as soon as it is written.
    static constexpr std::int32_t kFlagKeepReportClosed = 2;
    // Bit of m_flags: exports write a dictionary's suggestion where a word
    // has no translation of the learner's. Clear by default: a suggestion is
    // the dictionary's guess, not what the learner chose.
    static constexpr std::int32_t kFlagIncludeSuggestions = 4;
    // Bit of m_dialogFlags: the notice about internet links shown before the
    // word context page.
    static constexpr std::int32_t kTipInternetLinks = 1;

    static constexpr std::int32_t kDefaultLangFrom = 0; // English
    static constexpr std::int32_t kDefaultLangTo = 1;   // Italian

    // Where links and report placeholders point until the store says
    // otherwise. They are settings so that a service that moves can be
    // followed without a new build.
    static constexpr const char* kDefaultTranslationHost = "https://translate.google.com";
    static constexpr const char* kDefaultDictionaryHost = "https://dle.rae.es";
    // The Spanish dictionary's host before it moved; a stored one is read as
    // the new, since the old address form leads nowhere now.
    static constexpr const char* kFormerDictionaryHost = "https://buscon.rae.es";
    static constexpr const char* kDefaultWebSiteHost = "www.nimbodeck.com";

    AppSettings() = default;
    virtual ~AppSettings() = default;

    AppSettings(const AppSettings&) = default;
    AppSettings& operator=(const AppSettings&) = default;

    // A bit counts as set when (value AND bit) > 0. With the sign bit among
    // the bits asked for, the result is negative and so reads as not set.
    bool IsFlagSet(std::int32_t bit) const { return (m_flags & bit) > 0; }
    void SetFlag(std::int32_t bit, bool on) { m_flags = on ? (m_flags | bit) : (m_flags & ~bit); }

    // A set bit means the tip is still to be shown.
    bool IsTipEnabled(std::int32_t bit) const { return (m_dialogFlags & bit) > 0; }
    void SetTipEnabled(std::int32_t bit, bool on)
    {
        m_dialogFlags = on ? (m_dialogFlags | bit) : (m_dialogFlags & ~bit);
    }

    std::int32_t m_dialogFlags = -1; // every tip still to be shown
    std::int32_t m_flags = kFlagIncludeTranslation;
    std::int32_t m_langFrom = kDefaultLangFrom;
    std::int32_t m_langTo = kDefaultLangTo;
    // Empty until loaded: the sensible first-run folder depends on the
    // desktop, so LoadSettings takes it from its caller.
    std::string m_lastExportDir;
    // The three export limits, each a signed limit (see SignedLimit.h).
    std::int32_t m_htmlMaxCount = -100;   // off, 100
    std::int32_t m_htmlMinCount = -1;     // off, 1
    std::int32_t m_htmlMaxEntries = 1000; // on, 1000

    // Scheme and host of the web translation service, no trailing slash.
    std::string m_translationHost = kDefaultTranslationHost;
    // Scheme and host of the Spanish dictionary service, no trailing slash.
    std::string m_dictionaryHost = kDefaultDictionaryHost;
    // Host name of the maker's web site, without a scheme.
    std::string m_webSiteHost = kDefaultWebSiteHost;

    // The learner's vocabulary file. Empty: the default one in the user's
    // data folder, which the program works out (it may move with
    // XDG_DATA_HOME).
    std::string m_vocabularyStore;
    // The grid leaves out the words marked known or ignored.
    bool m_hideUnderstood = false;

    // A folder of dictd dictionaries the user added, searched before the
    // system's; empty: none.
    std::string m_dictionaryFolder;
    // The Dictionary pane beside the grid: shown, and the side of the window
    // it sits on (a Qt::DockWidgetArea value).
    bool m_dictionaryPaneShown = false;
    std::int32_t m_dictionaryPaneArea = 2; // Qt::RightDockWidgetArea

    // Folder of the installed data, '/'-separated, without a trailing slash.
    // Empty when the store names none; the desktop then uses the folder it
    // finds next to the executable.
    std::string m_installFolder;
};
