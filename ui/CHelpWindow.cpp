/*
 * Shows a folder of HTML pages in a browser and finds them by the words they hold. The constructor
 * builds the controls, reads every listed page once into m_pages, and fills the list by running
 * the find with empty text. From then on each change in the find field filters that index in
 * memory, without reading the files again. A page's path is the key between index, list items and
 * browser. List, links and Contents all lead to the browser's setSource, and its signals keep the
 * caption and the Back and Forward buttons up to date.
 */
#include "ui/CHelpWindow.h"

#include "core/SearchFold.h"
#include "platform/DesktopShell.h"
#include "platform/Translations.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPathRole = Qt::UserRole;

// A file that cannot be opened reads as empty text; IndexPages then still lists the page, under
// its file name.
QString ReadPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

CHelpWindow::CHelpWindow(const QString& folder, const QString& contentsPage, QWidget* parent)
    : QMainWindow(parent), m_folder(folder), m_contentsPage(contentsPage)
{
    setObjectName(QStringLiteral("helpWindow"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Every link is decided here: the pages' own ones stay in the window,
    // the others go to the desktop.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &CHelpWindow::OnAnchorClicked);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::UpdateCaption);
    // The browser sends an empty address when the pointer leaves a link, which clears the message
    // again.
    connect(m_browser, &QTextBrowser::highlighted, this,
            [this](const QUrl& url) { statusBar()->showMessage(url.isEmpty() ? QString() : url.toDisplayString()); });

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* findLabel = new QLabel(tr("&Find in the help:"), side);
    m_find = new QLineEdit(side);
    m_find->setObjectName(QStringLiteral("helpFind"));
    m_find->setPlaceholderText(tr("Words to look for"));
    m_find->setClearButtonEnabled(true);
    findLabel->setBuddy(m_find);
    m_matches = new QListWidget(side);
    m_matches->setObjectName(QStringLiteral("helpMatches"));
    sideLayout->addWidget(findLabel);
    sideLayout->addWidget(m_find);
    sideLayout->addWidget(m_matches, 1);
    connect(m_find, &QLineEdit::textChanged, this, &CHelpWindow::OnFindTextChanged);
    // Enter in the field opens the first page found.
    connect(m_find, &QLineEdit::returnPressed, this, [this] {
        // The line saying that nothing was found is an item too, but a disabled one, so Enter does
        // nothing on it.
        if (m_matches->count() > 0 && (m_matches->item(0)->flags() & Qt::ItemIsEnabled))
            OnMatchActivated(m_matches->item(0));
    });
    connect(m_matches, &QListWidget::itemActivated, this, &CHelpWindow::OnMatchActivated);
    connect(m_matches, &QListWidget::itemClicked, this, &CHelpWindow::OnMatchActivated);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(m_browser);
    // Index 1 is the browser: it takes the extra width when the window grows.
    splitter->setStretchFactor(1, 3);
    setCentralWidget(splitter);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("helpNavigation"));
    bar->setMovable(false);
    // The icons of some styles say little (a folder for Contents): the
    // words go beside them.
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each button with its key in its tip.
    const auto add = [this, bar](QStyle::StandardPixmap icon, const QString& text, const char* name,
                                 const QKeySequence& keys) {
        QAction* action = bar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // The tip drops the & that marks the access key: "&Contents" with Alt+Home becomes
        // "Contents (Alt+Home)", with the key spelled as the platform does.
        action->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')),
                                                         keys.toString(QKeySequence::NativeText)));
        return action;
    };
    m_back = add(QStyle::SP_ArrowBack, tr("&Back"), "helpBack", QKeySequence::Back);
    m_forward = add(QStyle::SP_ArrowForward, tr("&Forward"), "helpForward", QKeySequence::Forward);
    QAction* home = add(QStyle::SP_DirHomeIcon, tr("&Contents"), "helpHome", QKeySequence(Qt::ALT | Qt::Key_Home));
    // Until there is a page to go back or forward to.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(home, &QAction::triggered, this, [this] { ShowPage(m_contentsPage); });

    auto* findAction = new QAction(this);
    findAction->setShortcut(QKeySequence::Find);
    connect(findAction, &QAction::triggered, this, [this] {
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
    });
    // The action stands in no menu or toolbar; its shortcut works only because it is added to the
    // window itself.
    addAction(findAction);
    auto* closeAction = new QAction(this);
    closeAction->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    // The first call creates the status bar. Made here, it does not push the pages up when the
    // first link is pointed at.
    statusBar();
    IndexPages();
    // Must follow IndexPages: an empty query matches every indexed page, so the list starts out as
    // a table of contents.
    OnFindTextChanged(QString());
    resize(900, 640);
}

QString CHelpWindow::PagePath(const QString& page) const
{
    return LocalizedPage(m_folder, page);
}

// The names come from the base folder and the text from whatever file PagePath picks for each, so
// a page that exists only as a translation is not listed. Pages are appended without clearing
// m_pages, so this is meant to run once.
void CHelpWindow::IndexPages()
{
    // The contents first, then the other pages by name: the order in which
    // the finds are listed.
    QStringList names = QDir(m_folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    // indexOf gives -1 when the contents page is missing and 0 when it is already first; neither
    // needs a move.
    if (const qsizetype at = names.indexOf(m_contentsPage); at > 0)
        names.move(at, 0);
    for (const QString& name : names) {
        Page page;
        page.path = PagePath(name);
        // The document is used only as a parser: it supplies the title and the plain text, so that
        // tags and attributes are not searched.
        QTextDocument document;
        document.setHtml(ReadPage(page.path));
        page.title = document.metaInformation(QTextDocument::DocumentTitle);
        if (page.title.isEmpty())
            page.title = name;
        // The line break keeps the last word of the title from running into the first word of the
        // text.
        page.folded = FoldForSearch((page.title + QLatin1Char('\n') + document.toPlainText()).toStdString());
        m_pages.push_back(std::move(page));
    }
}

// Query words are folded by the same function as the pages, or they would not compare. Each may
// stand anywhere, in any order and inside a longer word: "list quiz" finds a page with "quizzes"
// and "listed". With no words all_of is true for every page.
QStringList CHelpWindow::PagesMatching(const QString& query) const
{
    std::vector<std::string> words;
    for (const QString& word : query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words.push_back(FoldForSearch(word.toStdString()));
    QStringList found;
    for (const Page& page : m_pages) {
        if (std::all_of(words.begin(), words.end(),
                        [&page](const std::string& word) { return page.folded.find(word) != std::string::npos; }))
            found << page.path;
    }
    return found;
}

void CHelpWindow::OnFindTextChanged(const QString& text)
{
    m_matches->clear();
    const QStringList found = PagesMatching(text);
    for (const QString& path : found) {
        // The search cannot come up empty, since PagesMatching returns only paths taken from
        // m_pages; that is why the result is used without a test.
        const auto page =
            std::find_if(m_pages.begin(), m_pages.end(), [&path](const Page& each) { return each.path == path; });
        // Given the list as parent, the item adds itself at the end and belongs to the list, whose
        // clear deletes it.
        auto* item = new QListWidgetItem(page->title, m_matches);
        item->setData(kPathRole, path);
    }
    if (found.isEmpty()) {
        auto* item = new QListWidgetItem(tr("No page holds these words."), m_matches);
        item->setFlags(Qt::NoItemFlags);
    }
}

void CHelpWindow::OnMatchActivated(QListWidgetItem* item)
{
    // The line for no finds carries no path, so a click on it ends here.
    const QString path = item ? item->data(kPathRole).toString() : QString();
    if (!path.isEmpty())
        m_browser->setSource(QUrl::fromLocalFile(path));
}

bool CHelpWindow::ShowPage(const QString& page)
{
    const QString path = PagePath(page);
    // Checked before anything changes, so a missing page neither brings up the window nor replaces
    // the page on show.
    if (!QFileInfo(path).isFile())
        return false;
    m_browser->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
    return true;
}

void CHelpWindow::OnAnchorClicked(const QUrl& url)
{
    // Links in a page are relative to it: from /help/de/index.html, "words.html#count" becomes
    // /help/de/words.html#count. toLocalFile leaves out the part after #, so the file test works,
    // while setSource still gets it and scrolls there.
    const QUrl target = m_browser->source().resolved(url);
    if (target.isLocalFile() && QFileInfo(target.toLocalFile()).isFile()) {
        m_browser->setSource(target);
        return;
    }
    OpenAddressForUser(url, this);
}

// Runs on sourceChanged, when the new page is loaded and its title can be read.
void CHelpWindow::UpdateCaption()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Lexivore Help") : title);
}
