#pragma once

#include "settings/AppSettings.h"
#include "settings/LanguageList.h"

#include <QStringList>

#include <memory>
#include <string>

class CLexivoreDoc;
class CLexivoreView;
class CMainFrame;
class ProfileStore;

// The program's keeper of process-wide state: the language table and the
// user's settings, read from the profile store at start-up and written back
// at exit. InitInstance builds the document, the frame and the view and shows
// the document named on the command line, or a new one.
class CLexivoreApp {
public:
    // Settings in the user's own store (organisation "Nimbo_Deck",
    // application "Lexivore").
    CLexivoreApp();
    // Settings in the given store (tests, or settings of one's own).
    explicit CLexivoreApp(std::unique_ptr<ProfileStore> store);
    ~CLexivoreApp();

    CLexivoreApp(const CLexivoreApp&) = delete;
    CLexivoreApp& operator=(const CLexivoreApp&) = delete;

    // argv as main receives it, after QApplication took its own options.
    bool InitInstance(int argc, char** argv);
    // The command line's arguments without the program's name: nothing, or
    // the path of a .cool document. False when that document cannot be
    // opened (the user was told); nothing has been written then.
    bool InitInstance(const QStringList& arguments);
    // Writes the settings and the recent-file list back.
    int ExitInstance();

    CMainFrame* GetMainFrame() const { return m_frame.get(); }
    CLexivoreView* GetActiveView() const;
    CLexivoreDoc* GetActiveDocument() const { return m_document.get(); }
    ProfileStore& GetProfileStore() { return *m_store; }

    LanguageList m_languages;
    const std::string m_versionString;
    const std::string m_companyKey;
    const std::string m_productName;
    AppSettings m_settings;

private:
    std::unique_ptr<ProfileStore> m_store;
    // The document outlives the frame and the view that show it.
    std::unique_ptr<CLexivoreDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};
