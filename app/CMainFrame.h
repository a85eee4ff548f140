#pragma once

#include "platform/CSingleDocController.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStringList>

class AppSettings;
class CHelpWindow;
class CLexivoreDoc;
class CLexivoreView;
class LanguageList;
class ProfileStore;
class QAction;
class QLabel;
class QMenu;

// The program's one top-level window: the File, Edit, View and Help menus,
// the status bar, the analysis view as its central widget, and the window's
// placement kept between runs.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages, ProfileStore& store,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    CLexivoreView* GetActiveView() const { return m_view; }
    // The help window once the help has been opened, else null.
    CHelpWindow* HelpWindow() const;
    CSingleDocController& Controller() { return m_controller; }

    // The window's placement in section "Version 1.1", values "pos_flags",
    // "pos_showCmd" and "pos_x1".."pos_y2" (the normal rectangle, right and
    // bottom exclusive).
    void SavePlacement();
    // Applies the stored placement, or the default one, and so shows the
    // window. Always true.
    bool RestorePlacement();
    // The rectangle RestorePlacement gives a window without a stored
    // placement: half the screen, its corner at a sixth of the screen.
    static QRect DefaultPlacement(const QRect& screen);

    // A file handed to the program from outside (its command line, the file
    // manager, a second start): a document of ours is opened; anything else
    // (a text, a book) is imported into a new document, as File > Import
    // would, once the user has answered for unsaved changes. False when
    // nothing was opened or imported.
    bool OpenFromOutside(const QString& path);
    // True for a file to open rather than import: an analysis, a quiz list
    // (which says what it is), an empty file, or a name ending in .cool.
    static bool IsLexivoreDocument(const QString& path);

    void UpdateCaption();
    // Enables the commands that depend on the view's state.
    void UpdateCommandUI();

    static constexpr const char* kWindowTitle = "RC - Lexivore";
    static constexpr const char* kFileFilter = "RC - Lexivore Files (*.cool)";
    static constexpr const char* kFileExtension = "cool";
    // The standard icon size: a window is kept at least this far inside the
    // right and bottom edges of the screen.
    static constexpr int kIconSize = 32;

    // Show commands as stored.
    static constexpr int kShowNormal = 1;
    static constexpr int kShowMinimized = 2;
    static constexpr int kShowMaximized = 3;
    // pos_flags: a minimised window returns maximised.
    static constexpr int kRestoreToMaximized = 2;

public slots:
    // Filled in by the About box and the help pages.
    virtual void OnAppAbout();
    virtual void OnHelpFinder();
    virtual void OnHelp();

    void OnFileImport();
    void OnFilePrint();
    void OnFilePrintPreview();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Opens one of the help pages installed with the program in the help
    // window.
    void OpenHelpPage(const QString& page);
    void CreateMenus();
    void CreateStatusBar();
    void UpdateRecentFileMenu(const QStringList& files);
    void RememberNormalGeometry();
    // Where File > Import starts: the folder of the last import, else that of
    // the last document.
    QString ImportFolder() const;

    CLexivoreDoc& m_document;
    ProfileStore& m_store;
    CSingleDocController m_controller;
    CLexivoreView* m_view = nullptr;
    AppSettings* m_settings = nullptr;

    QAction* m_importAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QList<QAction*> m_recentActions;
    QAction* m_recentSeparator = nullptr;
    QLabel* m_messagePane = nullptr;
    QPointer<CHelpWindow> m_helpWindow;
    QString m_helpFolder;
    // What the view says about the list (selection, ticks, filter).
    QLabel* m_selectionPane = nullptr;
    // The last rectangle the window had while neither minimised nor
    // maximised.
    QRect m_normalGeometry;
};
