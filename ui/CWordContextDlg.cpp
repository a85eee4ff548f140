/*
 * Builds an HTML page of the sentences that use a word, saves it to a file and shows it in a modal
 * dialog, with the word's dictionary entries above it when the caller has them. RunForWord sets
 * the order: construct, fill in the word and list, add the entries, call OnInitDialog, then run.
 * OnInitDialog reads the languages from the settings at that moment, and the speech callbacks read
 * them again when asked. Clicks come back on two routes: page links scroll or go to the desktop,
 * while sense links are looked up in m_senses and handed to the caller's callback.
 */
#include "ui/CWordContextDlg.h"

#include "core/ContextPageLinks.h"
#include "core/WordDataList.h"
#include "export/ContextPageDocument.h"
#include "export/TextFile.h"
#include "platform/AppPaths.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CTipDlg.h"
#include "ui/DialogLayout.h"
#include "ui/DialogTexts.h"
#include "ui/DictionaryPane.h"
#include "ui/FileMessages.h"
#include "ui/SpeechCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The name is the same for all words, so the folder holds one page and not one per word.
const QString kPageFileName = QStringLiteral("word_context.html");

void ShowMessage(QWidget* parent, const QString& text)
{
    PromptService::Current().Message(parent, text, PromptService::Buttons::Ok, PromptService::Icon::Warning);
}

} // namespace

// Builds the controls and nothing else. The word and the list are still unset here, so whatever
// depends on them waits for OnInitDialog.
CWordContextDlg::CWordContextDlg(AppSettings& settings, const LanguageList& languages, QWidget* parent)
    : QDialog(parent), m_pageFolder(UserBrowserFolder()), m_settings(settings), m_languages(languages)
{
    setObjectName(QStringLiteral("CWordContextDlg"));
    setWindowTitle(tr("Word Context"));

    m_browser = new QTextBrowser(this);
    // Links leave the dialog for the desktop's browser; the page stays.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_entriesBrowser = new QTextBrowser(this);
    m_entriesBrowser->setObjectName(QStringLiteral("entriesBrowser"));
    m_entriesBrowser->setOpenLinks(false);
    m_entriesBrowser->setOpenExternalLinks(false);
    m_entriesBrowser->hide();
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setDefault(true);

    // The callbacks look the values up when called, because m_word and m_pWordDataList are
    // assigned after construction. Without a list the sentence is an empty string.
    m_speech = new SpeechCommands(
        {[this] { return m_word; },
         [this] { return m_pWordDataList ? SpeechCommands::FirstSentence(*m_pWordDataList, m_word) : std::string(); },
         [this]() -> const Language& { return m_languages.GetLanguage(m_settings.m_langFrom); }},
        this, this);
    m_speakWordButton = new QToolButton(this);
    m_speakWordButton->setObjectName(QStringLiteral("speakWordButton"));
    m_speakWordButton->setDefaultAction(m_speech->SpeakWordAction());
    m_speakSentenceButton = new QToolButton(this);
    m_speakSentenceButton->setObjectName(QStringLiteral("speakSentenceButton"));
    m_speakSentenceButton->setDefaultAction(m_speech->SpeakSentenceAction());
    for (QToolButton* button : {m_speakWordButton, m_speakSentenceButton})
        button->setFocusPolicy(Qt::NoFocus);

    QHBoxLayout* buttonRow = CentredRow({m_speakWordButton, m_speakSentenceButton, m_okButton});
    auto* layout = new QVBoxLayout(this);
    // The page gets twice the height of the entries. While the entries are hidden they take no
    // room and the page has it all.
    layout->addWidget(m_entriesBrowser, 1);
    layout->addWidget(m_browser, 2);
    layout->addLayout(buttonRow);

    // OK comes first, then the page, then the entries, although the entries stand above the page.
    QWidget::setTabOrder(m_okButton, m_browser);
    QWidget::setTabOrder(m_browser, m_entriesBrowser);
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &CWordContextDlg::OnAnchorClicked);
    connect(m_entriesBrowser, &QTextBrowser::anchorClicked, this, &CWordContextDlg::OnSenseClicked);

    resize(DluX(*this, 505), DluY(*this, 337));
}

QString CWordContextDlg::PagePath() const
{
    return m_pageFolder + QLatin1Char('/') + kPageFileName;
}

// Needs m_word and m_pWordDataList to be set already. There is no guard against a second call: it
// would ask for the tip again and rewrite the page.
void CWordContextDlg::OnInitDialog()
{
    // The notice comes first and is answered before the page appears.
    ShowTip(m_settings, AppSettings::kTipInternetLinks,
            QCoreApplication::translate("DialogTexts", kInternetLinksNotice));

    // The actions were created before there was a word, so they are brought up to date now.
    m_speech->Refresh();
    // The links follow the languages chosen at this moment.
    const ContextPageLinks links =
        m_languages.MakeContextPageLinks(m_settings, m_settings.m_langFrom, m_settings.m_langTo);

    std::string body;
    // Without a list the body stays empty, but the page is still wrapped, written and shown.
    if (m_pWordDataList)
        body = m_pWordDataList->Sample().BuildContextPage(m_word, links,
                                                          m_languages.GetLanguage(m_settings.m_langFrom).m_code);
    const std::string document = WrapContextPage(body, m_word);
    setWindowTitle(tr("Word Context \u2014 %1").arg(QString::fromStdString(m_word)));

    // Stays false on both failures, a missing folder and a failed write, so either one ends in
    // showing the page from memory.
    bool written = false;
    // Tested before PagePath is used: an empty folder would give "/word_context.html", a file in
    // the root directory.
    if (m_pageFolder.isEmpty()) {
        ShowMessage(this, tr("Could not open file %1\n\nThe folder for the program's pages "
                             "could not be created.")
                              .arg(kPageFileName));
    } else {
        const QString path = PagePath();
        // WriteTextFile gets the path as bytes, so encodeName converts it to the encoding the
        // system uses for file names.
        const FileResult result = WriteTextFile(QFile::encodeName(path).toStdString(), document);
        written = result.ok();
        if (!written)
            ShowMessage(this, FileFailureMessage(result, FileTask::WriteFile));
    }
    // A page that could not be saved is still shown, from memory: an older
    // file would show the sentences of another word.
    if (written)
        m_browser->setSource(QUrl::fromLocalFile(PagePath()));
    else
        m_browser->setHtml(QString::fromUtf8(document));
}

void CWordContextDlg::OnAnchorClicked(const QUrl& url)
{
    // With setOpenLinks(false) the browser follows no link itself, so a bare fragment such as "#a"
    // has to be scrolled to here. An address with a scheme or a path fails this test and goes to
    // OpenAddressForUser.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        m_browser->scrollToAnchor(url.fragment());
        return;
    }
    OpenAddressForUser(url, this);
}

void CWordContextDlg::ShowEntries(const LookupResult& entries, std::function<void(const std::string& sense)> take)
{
    // The callback is kept for later clicks, and EntriesHtml fills m_senses in the same call that
    // makes the links. The two belong together: links from one set of entries must not be looked
    // up in the senses of another.
    m_take = std::move(take);
    m_entriesBrowser->setHtml(
        DictionaryPane::EntriesHtml(entries, palette().color(QPalette::PlaceholderText), m_senses));
    m_entriesBrowser->show();
}

void CWordContextDlg::OnSenseClicked(const QUrl& url)
{
    // Calling an empty std::function would throw, so m_take is tested first. A link that yields no
    // sense is ignored.
    if (const std::string sense = DictionaryPane::LinkedTranslation(url, m_senses); m_take && !sense.empty())
        m_take(sense);
}

int CWordContextDlg::RunForWord(AppSettings& settings, const LanguageList& languages, const WordDataList& list,
                                const std::string& word, QWidget* parent, const LookupResult* entries,
                                std::function<void(const std::string& sense)> take)
{
    CWordContextDlg dialog(settings, languages, parent);
    dialog.m_word = word;
    // The dialog keeps a pointer and not a copy, so the list must outlive the run. It does, as the
    // dialog is local to this call.
    dialog.m_pWordDataList = &list;
    // Without entries, take is dropped: no sense is shown that could be clicked.
    if (entries)
        dialog.ShowEntries(*entries, std::move(take));
    dialog.OnInitDialog();
    return PromptService::Current().RunModal(dialog);
}
