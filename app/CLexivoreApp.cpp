#include "app/CLexivoreApp.h"

#include "app/CMainFrame.h"
#include "platform/AppPaths.h"
#include "platform/QSettingsProfileStore.h"
#include "settings/ProductIdentity.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsStorage.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/DocumentLanguage.h"

#include <QDir>
#include <QTimer>

CLexivoreApp::CLexivoreApp() : CLexivoreApp(std::make_unique<QSettingsProfileStore>())
{
}

CLexivoreApp::CLexivoreApp(std::unique_ptr<ProfileStore> store)
    : m_versionString(kVersionString), m_companyKey(kCompanyKey), m_productName(kProductName), m_store(std::move(store))
{
}

CLexivoreApp::~CLexivoreApp()
{
    // The frame and its view hold on to the document: they go first.
    m_frame.reset();
    m_document.reset();
}

CLexivoreView* CLexivoreApp::GetActiveView() const
{
    return m_frame ? m_frame->GetActiveView() : nullptr;
}

bool CLexivoreApp::InitInstance(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return InitInstance(arguments);
}

bool CLexivoreApp::InitInstance(const QStringList& arguments)
{
    SettingsDefaults defaults;
    defaults.m_lastExportDir = QDir::toNativeSeparators(DocumentsFolder()).toStdString();
    LoadSettings(*m_store, m_settings, defaults);
    if (m_settings.m_installFolder.empty())
        m_settings.m_installFolder = FindInstallFolder().toStdString();
    m_languages.SetDictionaryHost(m_settings.m_dictionaryHost);

    m_document = std::make_unique<CLexivoreDoc>();
    // Created hidden: RestorePlacement shows it where the user left it.
    m_frame = std::make_unique<CMainFrame>(*m_document, m_settings, m_languages, *m_store);
    CSingleDocController& controller = m_frame->Controller();
    controller.LoadRecentFiles(*m_store);

    const QString path = arguments.value(0);
    if (path.isEmpty() || !CMainFrame::IsLexivoreDocument(path)) {
        controller.FileNew();
    } else {
        if (!controller.OpenDocumentFile(path))
            return false;
        m_frame->GetActiveView()->RefreshGrid();
    }

    m_frame->RestorePlacement();
    // A text or a book is imported once the window stands, since the import
    // shows its progress and the text over it.
    if (!path.isEmpty() && !CMainFrame::IsLexivoreDocument(path))
        QTimer::singleShot(0, m_frame.get(), [frame = m_frame.get(), path] { frame->OpenFromOutside(path); });
    return true;
}

int CLexivoreApp::ExitInstance()
{
    // From is saved as the learner left it: the language found for the
    // document open now is that document's, not a new setting.
    AppSettings saved = m_settings;
    if (const CLexivoreView* view = GetActiveView())
        saved.m_langFrom = view->TextLanguage().OwnFrom();
    SaveSettings(*m_store, saved);
    if (m_frame)
        m_frame->Controller().SaveRecentFiles(*m_store);
    if (auto* settingsFile = dynamic_cast<QSettingsProfileStore*>(m_store.get()))
        settingsFile->Sync();
    return 0;
}
