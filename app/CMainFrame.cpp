#include "app/CMainFrame.h"

#include "app/DictionaryMenu.h"
#include "app/VocabularyMenu.h"
#include "export/QuizListExport.h"
#include "persist/AnalysisFile.h"
#include "ui/BookImportCommands.h"

#include "platform/AppPaths.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "platform/Translations.h"
#include "settings/AppSettings.h"
#include "settings/ProductIdentity.h"
#include "settings/ProfileStore.h"
#include "ui/CAboutBox.h"
#include "ui/CHelpWindow.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/SpeechCommands.h"
#include "ui/WordEditHistory.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <span>

namespace {

const std::string kPlacementSection = kVersionString;
const std::string kFoldersSection = "Settings";
const std::string kImportFolderName = "import folder";
const std::array<const char*, 6> kPlacementNames = {"pos_flags", "pos_showCmd", "pos_x1", "pos_y1", "pos_x2", "pos_y2"};

QRect PrimaryScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QAction* AddAction(QMenu* menu, const QString& name, const QString& text, const QString& tip,
                   const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setStatusTip(tip);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace

CMainFrame::CMainFrame(CLexivoreDoc& document, AppSettings& settings, const LanguageList& languages,
                       ProfileStore& store, QWidget* parent)
    : QMainWindow(parent), m_document(document), m_store(store),
      m_controller(
          document,
          CSingleDocController::FileType{QString::fromLatin1(kFileFilter), QString::fromLatin1(kFileExtension)}, this)
{
    setObjectName(QStringLiteral("CMainFrame"));
    m_settings = &settings;
    m_view = new CLexivoreView(document, settings, languages, &store, this);
    setCentralWidget(m_view);
    CreateMenus();
    CreateStatusBar();
    setAcceptDrops(true);

    // The view takes the document's own signals itself.
    connect(&m_controller, &CSingleDocController::documentShown, this, [this] {
        m_view->OnInitialUpdate();
        UpdateCommandUI();
    });
    connect(&document, &CDocument::titleChanged, this, &CMainFrame::UpdateCaption);
    connect(&document, &CDocument::modifiedChanged, this, &CMainFrame::UpdateCaption);
    connect(&m_controller, &CSingleDocController::recentFilesChanged, this, &CMainFrame::UpdateRecentFileMenu);
    // The view's "New" button posts the command, as File > New would arrive:
    // the button's own click handling is over before the document goes.
    connect(
        m_view, &CLexivoreView::newDocumentRequested, this, [this] { m_controller.FileNew(); }, Qt::QueuedConnection);
    connect(m_view, &CLexivoreView::statusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text, 10000); });
    connect(m_view, &CLexivoreView::canPasteChanged, this, &CMainFrame::UpdateCommandUI);
    connect(m_view, &CLexivoreView::selectionSummaryChanged, m_selectionPane, &QLabel::setText);
    // The view's context menu ends in the frame's help and About commands.
    connect(m_view, &CLexivoreView::helpRequested, this, &CMainFrame::OnHelp);
    connect(m_view, &CLexivoreView::helpTopicsRequested, this, &CMainFrame::OnHelpFinder);
    connect(m_view, &CLexivoreView::aboutRequested, this, &CMainFrame::OnAppAbout);

    UpdateCaption();
    UpdateRecentFileMenu(m_controller.RecentFiles());
    UpdateCommandUI();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(AddAction(file, "actionNew", tr("&New"), tr("Create a new document"), QKeySequence::New),
            &QAction::triggered, this, [this] { m_controller.FileNew(); });
    connect(AddAction(file, "actionOpen", tr("&Open..."), tr("Open an existing document"), QKeySequence::Open),
            &QAction::triggered, this, [this] { m_controller.FileOpen(); });
    // Ctrl+I marks a word ignored, so Import takes Open's key with Shift.
    m_importAction = AddAction(file, "actionImport", tr("&Import..."),
                               tr("Analyse a book or a text file: EPUB, PDF, web page, subtitles, ODT, DOCX, text"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(m_importAction, &QAction::triggered, this, &CMainFrame::OnFileImport);
    connect(AddAction(file, "actionSave", tr("&Save"), tr("Save the active document"), QKeySequence::Save),
            &QAction::triggered, this, [this] { m_controller.FileSave(); });
    // Spelled out: not every desktop's key scheme binds Save As and Quit.
    connect(AddAction(file, "actionSaveAs", tr("Save &As..."), tr("Save the active document with a new name"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, [this] { m_controller.FileSaveAs(); });
    file->addSeparator();
    for (int i = 0; i < CSingleDocController::kMaxRecentFiles; ++i) {
        QAction* action =
            AddAction(file, QStringLiteral("actionRecentFile%1").arg(i + 1), QString(), tr("Open this document"));
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, i] { m_controller.OpenRecentFile(i); });
        m_recentActions.append(action);
    }
    m_recentSeparator = file->addSeparator();
    connect(AddAction(file, "actionPrint", tr("&Print..."), tr("Print the active document"), QKeySequence::Print),
            &QAction::triggered, this, &CMainFrame::OnFilePrint);
    connect(AddAction(file, "actionPrintPreview", tr("Print Pre&view..."), tr("Display full pages")),
            &QAction::triggered, this, &CMainFrame::OnFilePrintPreview);
    file->addSeparator();
    connect(AddAction(file, "actionExit", tr("E&xit"), tr("Quit the application; prompts to save documents"),
                      QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &QWidget::close);
    connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);

    // Undo and Redo work on the word list; a text field with the focus (the
    // search, a translation being typed) takes the same keys for its own
    // text first.
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QUndoStack& history = m_view->History().Stack();
    QAction* undo = history.createUndoAction(edit, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    undo->setStatusTip(tr("Take back the last change to the word list"));
    edit->addAction(undo);
    QAction* redo = history.createRedoAction(edit, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts(QKeySequence::Redo);
    redo->setStatusTip(tr("Make the change taken back again"));
    edit->addAction(redo);
    edit->addSeparator();
    // The window's Ctrl+V: a text field with the focus (the search, a
    // translation being typed) takes the key for itself first, as with Undo.
    m_pasteAction = AddAction(edit, "actionPasteText", tr("&Paste Text"), tr("Analyse the text on the clipboard"),
                              QKeySequence::Paste);
    connect(m_pasteAction, &QAction::triggered, m_view, &CLexivoreView::OnPaste);
    edit->addSeparator();
    connect(AddAction(edit, "actionFind", tr("&Find..."), tr("Find a word as you type it"), QKeySequence::Find),
            &QAction::triggered, m_view, &CLexivoreView::FocusSearch);
    connect(AddAction(edit, "actionFindNext", tr("Find &Next"), tr("Go to the next word that matches"),
                      QKeySequence::FindNext),
            &QAction::triggered, m_view, &CLexivoreView::FindNext);
    connect(AddAction(edit, "actionFindPrevious", tr("Find Pre&vious"), tr("Go to the previous word that matches"),
                      QKeySequence::FindPrevious),
            &QAction::triggered, m_view, &CLexivoreView::FindPrevious);
    edit->addSeparator();
    edit->addAction(m_view->Speech().SpeakWordAction());
    edit->addAction(m_view->Speech().SpeakSentenceAction());
    // Whether the From language has a voice is asked when the entries are
    // about to be seen.
    connect(edit, &QMenu::aboutToShow, &m_view->Speech(), &SpeechCommands::Refresh);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* statusBarAction = AddAction(view, "actionStatusBar", tr("&Status Bar"), tr("Show or hide the status bar"));
    statusBarAction->setCheckable(true);
    statusBarAction->setChecked(true);
    connect(statusBarAction, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
    AddVocabularyMenu(*this, *view, m_document, *m_view);
    AddDictionaryPane(*this, *view, *m_view, *m_settings);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    connect(AddAction(help, "actionHelp", tr("&Help"), tr("Explain the main window"), QKeySequence::HelpContents),
            &QAction::triggered, this, &CMainFrame::OnHelp);
    connect(AddAction(help, "actionHelpTopics", tr("Help &Topics"), tr("List Help topics")), &QAction::triggered, this,
            &CMainFrame::OnHelpFinder);
    connect(AddAction(help, "actionAbout", tr("&About Lexivore..."),
                      tr("Display program information, version number and copyright")),
            &QAction::triggered, this, &CMainFrame::OnAppAbout);

    // No window-wide Ctrl+C: the grid copies its rows itself, and the text
    // fields keep theirs.
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // A normal widget: menu prompts cover it while they show and it comes
    // back when they go, which gives "Ready" whenever nothing else is said.
    m_messagePane = new QLabel(tr("Ready"), bar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    bar->addWidget(m_messagePane, 1);
    // Empty while there is nothing to say, and then it takes no room.
    m_selectionPane = new QLabel(bar);
    m_selectionPane->setObjectName(QStringLiteral("selectionPane"));
    bar->addPermanentWidget(m_selectionPane);
}

void CMainFrame::UpdateCaption()
{
    // "[*]" shows the modified mark the desktop's way.
    setWindowTitle(m_document.GetTitle() + QStringLiteral("[*] - ") + QString::fromLatin1(kWindowTitle));
    setWindowModified(m_document.IsModified());
}

void CMainFrame::UpdateCommandUI()
{
    const bool canPaste = m_view && m_view->CanPaste();
    if (m_importAction)
        m_importAction->setEnabled(canPaste);
    if (m_pasteAction)
        m_pasteAction->setEnabled(canPaste);
}

void CMainFrame::UpdateRecentFileMenu(const QStringList& files)
{
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* action = m_recentActions.at(i);
        if (i < files.size()) {
            QString shown = QDir::toNativeSeparators(files.at(i));
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    m_recentSeparator->setVisible(!files.isEmpty());
}

void CMainFrame::OnAppAbout()
{
    CAboutBox::ShowAbout(*m_settings, this);
}

CHelpWindow* CMainFrame::HelpWindow() const
{
    return m_helpWindow.data();
}

void CMainFrame::OnHelpFinder()
{
    OpenHelpPage(QStringLiteral("index.html"));
}

// The view's own page explains every button of the analysis view.
void CMainFrame::OnHelp()
{
    OpenHelpPage(QStringLiteral("topic4.html"));
}

void CMainFrame::OpenHelpPage(const QString& page)
{
    const QString folder =
        m_settings->m_installFolder.empty() ? FindInstallFolder() : QString::fromStdString(m_settings->m_installFolder);
    const QString helpFolder = folder + QStringLiteral("/help");
    // One window for the help, kept while the program runs, so that its
    // history and its find stay as the user left them.
    if (!m_helpWindow || m_helpFolder != helpFolder) {
        delete m_helpWindow;
        m_helpWindow = new CHelpWindow(helpFolder, QStringLiteral("index.html"), this);
        m_helpFolder = helpFolder;
    }
    if (!m_helpWindow->ShowPage(page))
        PromptService::Current().Message(this,
                                         tr("The help page %1 could not be found.").arg(m_helpWindow->PagePath(page)));
}

bool CMainFrame::IsLexivoreDocument(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String(kFileExtension), Qt::CaseInsensitive) == 0)
        return true;
    QFile file(path);
    // What cannot be read is opened, so that the reason is told in the words
    // of File > Open.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(64);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(head.constData()),
                          static_cast<std::size_t>(head.size()));
    return head.isEmpty() || AnalysisFile::LooksLikeAnalysis(bytes) || LooksLikeQuizList(bytes);
}

bool CMainFrame::OpenFromOutside(const QString& path)
{
    if (IsLexivoreDocument(path)) {
        if (!m_controller.OpenDocumentFile(path))
            return false;
        m_view->RefreshGrid();
        return true;
    }
    if (!m_view->CanPaste() && !m_controller.FileNew())
        return false;
    return m_view->ImportTextFile(path);
}

void CMainFrame::OnFileImport()
{
    if (!m_view->CanPaste())
        return;
    const QString path =
        PromptService::Current().OpenFileName(this, tr("Import"), ImportFolder(), BookImportCommands::FileFilter());
    if (path.isEmpty())
        return;
    m_store.WriteString(kFoldersSection, kImportFolderName, QFileInfo(path).absolutePath().toStdString());
    m_view->ImportTextFile(path);
}

QString CMainFrame::ImportFolder() const
{
    const QString stored = QString::fromStdString(m_store.GetString(kFoldersSection, kImportFolderName, {}));
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    const QStringList recent = m_controller.RecentFiles();
    if (!recent.isEmpty() && QFileInfo(QFileInfo(recent.first()).absolutePath()).isDir())
        return QFileInfo(recent.first()).absolutePath();
    return QFileInfo(DocumentsFolder()).isDir() ? DocumentsFolder() : QDir::homePath();
}

void CMainFrame::OnFilePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (PromptService::Current().RunModal(dialog) == QDialog::Accepted)
        m_view->PrintWordList(printer);
}

void CMainFrame::OnFilePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { m_view->PrintWordList(*target); });
    PromptService::Current().RunModal(preview);
}

QRect CMainFrame::DefaultPlacement(const QRect& screen)
{
    const int w = screen.width();
    const int h = screen.height();
    return QRect(screen.x() + w / 6, screen.y() + h / 6, w / 2, h / 2);
}

void CMainFrame::SavePlacement()
{
    const Qt::WindowStates state = windowState();
    int showCmd = kShowNormal;
    if (state & Qt::WindowMinimized)
        showCmd = kShowMinimized;
    else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        showCmd = kShowMaximized;
    const int flags = (state & Qt::WindowMinimized) && (state & Qt::WindowMaximized) ? kRestoreToMaximized : 0;
    // The rectangle the window has when it is neither minimised nor
    // maximised, so that a maximised window restores to its own size.
    QRect normal = geometry();
    if (showCmd != kShowNormal) {
        // Qt knows the normal rectangle only once the window has been shown
        // normal; a window that started maximised has only the one it was
        // given.
        normal = normalGeometry().isValid() ? normalGeometry() : m_normalGeometry;
        if (!normal.isValid())
            normal = geometry();
    }

    const int values[] = {
        flags, showCmd, normal.x(), normal.y(), normal.x() + normal.width(), normal.y() + normal.height()};
    for (std::size_t i = 0; i < kPlacementNames.size(); ++i)
        m_store.WriteInt(kPlacementSection, kPlacementNames[i], values[i]);
}

bool CMainFrame::RestorePlacement()
{
    const QRect screen = PrimaryScreenArea();
    int values[6] = {-1, -1, -1, -1, -1, -1};
    bool complete = true;
    for (std::size_t i = 0; i < kPlacementNames.size(); ++i) {
        values[i] = m_store.GetInt(kPlacementSection, kPlacementNames[i], -1);
        if (values[i] == -1) {
            complete = false;
            break;
        }
    }

    int showCmd = kShowNormal;
    QRect normal = DefaultPlacement(screen);
    if (complete) {
        showCmd = values[1];
        // Only the top-left corner is pulled back, and only from beyond the
        // right and bottom edges: a window that stood partly left of or above
        // the screen returns there.
        const int rightLimit = screen.x() + screen.width() - kIconSize;
        const int bottomLimit = screen.y() + screen.height() - kIconSize;
        const int left = values[2] < rightLimit ? values[2] : rightLimit;
        const int top = values[3] < bottomLimit ? values[3] : bottomLimit;
        const QRect stored(left, top, values[4] - left, values[5] - top);
        // A rectangle without area (a hand edit, or a right edge that the
        // pulled-back corner overtook) would give a window nobody can see.
        if (stored.width() > 0 && stored.height() > 0)
            normal = stored;
        else
            showCmd = kShowNormal;
    }

    setGeometry(normal);
    m_normalGeometry = normal;
    // A window closed while minimised comes back normal, and so does any show
    // command other than maximised: hiding the window is never what the user
    // left it in.
    if (showCmd == kShowMaximized)
        showMaximized();
    else
        showNormal();
    return true;
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    RememberNormalGeometry();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    RememberNormalGeometry();
}

void CMainFrame::RememberNormalGeometry()
{
    if (isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_normalGeometry = geometry();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A long operation has the window disabled and is still working on the
    // document: a close from the window manager must wait for it to finish.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // Written first, so even a close the user then cancels keeps it.
    SavePlacement();
    if (!m_controller.SaveModified()) {
        event->ignore();
        return;
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_view->AcceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // The whole window takes what the view takes, and hands it on.
    if (!m_view->AcceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_view->Drop(event->mimeData());
}
