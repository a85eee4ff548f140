/*
 * Tests of CWordContextDlg, which writes the sentences holding a word to an HTML page and shows
 * them in its browser. The fixture supplies a sample text, settings, languages and a scripted
 * prompt service. Modal runs go through RunForWord, so their handlers must be queued first and
 * copy out what they need while the dialog lives; other tests set the word and list themselves,
 * call OnInitDialog and keep working with the open dialog. Checks compare what the browser shows,
 * the page file on disk, the recorded prompts and the addresses handed to the desktop.
 */
#include "ScriptedPromptService.h"
#include "core/WordDataList.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CTipDlg.h"
#include "ui/CWordContextDlg.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so callers check
// for emptiness before looking at the content.
QString ReadPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

class WordContextDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // For "house" this text has three hits, one of them capitalised, and one near miss,
        // "household". The Cyrillic sentence holds the same word in upper and lower case, and
        // "zebra" occurs nowhere.
        m_list.Sample().m_text =
            "The house is red. My House is big. Nothing here. A household item. Caf\u00e9 au lait at the house. "
            "\u0414\u043e\u043c \u0438 \u0434\u043e\u043c.";
        // Sentences come from m_text, so the split has to follow the assignment.
        m_list.Sample().SplitIntoSentences();
        m_settings.m_translationHost = "https://translate.example";
        // The notice has its own tests; here it is already turned off.
        m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
    }
    // The handler set by RecordOpenedLinks captures this fixture and is held outside it. Left in
    // place, it would point to a destroyed object once the next test starts.
    void TearDown() override { SetOpenInDesktopHandler({}); }

    // Runs the dialog for word; returns what the browser showed.
    QString ShowPage(const std::string& word)
    {
        QString shown;
        // Queued before RunForWord, because the modal run takes its answer from the queue. The
        // cast holds only if the dialog being answered is the context dialog; with the notice
        // turned on, a handler for CTipDlg must be queued ahead of this one.
        m_prompts.QueueDialog([&shown](QDialog& d) {
            shown = static_cast<CWordContextDlg&>(d).m_browser->toPlainText();
            return int(QDialog::Accepted);
        });
        CWordContextDlg::RunForWord(m_settings, m_languages, m_list, word);
        return shown;
    }

    // Asks a temporary dialog with an untouched page folder, so the tests look where a normal run
    // writes. The constructor takes the settings by non-const reference, hence the cast in this
    // const method.
    QString PagePath() const { return CWordContextDlg(const_cast<AppSettings&>(m_settings), m_languages).PagePath(); }

    // The dialog of word on the screen, as the view opens it.
    std::unique_ptr<CWordContextDlg> ShowDialog(const std::string& word)
    {
        // Word and list are set before OnInitDialog, which builds the page from them. show() does
        // not block as a modal run would, so the test can act on the dialog. The dialog points
        // into m_list and must go before the fixture does.
        auto dlg = std::make_unique<CWordContextDlg>(m_settings, m_languages);
        dlg->m_word = word;
        dlg->m_pWordDataList = &m_list;
        dlg->OnInitDialog();
        dlg->show();
        return dlg;
    }
    // The addresses handed to the desktop from here on; each open succeeds
    // while m_openSucceeds holds.
    void RecordOpenedLinks()
    {
        // m_openSucceeds is read at each call, so a test can let one link open and make the next
        // one fail without installing another handler.
        SetOpenInDesktopHandler([this](const QUrl& url) {
            m_opened.push_back(url);
            return m_openSucceeds;
        });
    }
    std::vector<QUrl> m_opened;
    bool m_openSucceeds = true;

    ScriptedPromptService m_prompts;
    AppSettings m_settings;
    LanguageList m_languages;
    WordDataList m_list;
};

// Matching ignores letter case but needs whole words: "house" finds "My House is big." and leaves
// out "A household item."
TEST_F(WordContextDialog, WritesThePageOfTheWordAndShowsIt)
{
    const QString shown = ShowPage("house");

    EXPECT_TRUE(shown.contains("The house is red."));
    EXPECT_TRUE(shown.contains("My House is big."));
    EXPECT_FALSE(shown.contains("household")) << "only whole words";
    EXPECT_TRUE(shown.contains("Translate word"));

    // Read from disk and checked as HTML source, so the separators in a link appear here as
    // "&amp;", unlike in the address that a click delivers.
    const QString page = ReadPage(PagePath());
    ASSERT_FALSE(page.isEmpty()) << PagePath().toStdString();
    EXPECT_TRUE(page.contains("charset=\"utf-8\""));
    // The links come from the settings and the languages chosen now.
    EXPECT_TRUE(page.contains("https://translate.example/?sl=en&amp;tl=it&amp;text=house&amp;op=translate"));
    EXPECT_TRUE(page.contains("https://en.wiktionary.org/wiki/house#English"));
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
    EXPECT_EQ(m_prompts.m_modalDialogs, QStringList{"Word Context \u2014 house"});
}

// With both indexes at 2 there is nothing to translate, so the translation links go while the link
// to the Spanish dictionary stays.
TEST_F(WordContextDialog, FollowsTheLanguagesOfTheMoment)
{
    m_settings.m_langFrom = 2; // Spanish: has a dictionary
    m_settings.m_langTo = 2;   // the same language: no translation links
    ShowPage("house");
    const QString page = ReadPage(PagePath());
    EXPECT_TRUE(page.contains("Explain word"));
    EXPECT_TRUE(page.contains("https://dle.rae.es/house"));
    EXPECT_FALSE(page.contains("Translate word"));
}

// All runs share one page file, so text left from "house" would show that the second run did not
// replace it. In the link, é becomes its two UTF-8 bytes, C3 A9, percent-encoded.
TEST_F(WordContextDialog, ASecondWordOverwritesThePage)
{
    ShowPage("house");
    const QString shown = ShowPage("caf\u00e9");
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Café au lait")));
    const QString page = ReadPage(PagePath());
    EXPECT_TRUE(page.contains("text=caf%C3%A9&amp;"));
    EXPECT_FALSE(page.contains("The house is red."));
    // A Cyrillic word is found in both its case forms.
    const QString cyrillic = ShowPage("\u0434\u043e\u043c");
    EXPECT_TRUE(cyrillic.contains(QString::fromUtf8("Дом и дом.")));
}

// No hit is not an error: the page is still written, with a body that shows no text.
TEST_F(WordContextDialog, AWordInNoSentenceShowsAnEmptyPage)
{
    EXPECT_TRUE(ShowPage("zebra").trimmed().isEmpty());
    EXPECT_TRUE(ReadPage(PagePath()).contains("<body>"));
}

TEST_F(WordContextDialog, TheNoticeComesFirstUntilTurnedOff)
{
    m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, true);
    // Starts as true so that the test fails if the handler never runs.
    bool pageWrittenBeforeNotice = true;
    // An earlier run may have left the page on disk, and the existence check inside the notice
    // would then find that old file.
    QFile::remove(PagePath());
    m_prompts.QueueDialog([&](QDialog& d) {
        auto& tip = static_cast<CTipDlg&>(d);
        pageWrittenBeforeNotice = QFile::exists(PagePath());
        tip.m_dontShowCheck->setChecked(true);
        tip.m_okButton->click();
        return tip.result();
    });
    // Each call queues its own handler behind the one for the notice. The first run uses up two,
    // notice and page; the second uses one, because the ticked box has turned the notice off. That
    // makes three dialogs in all.
    ShowPage("house");
    ShowPage("house");
    EXPECT_FALSE(pageWrittenBeforeNotice);
    EXPECT_EQ(m_prompts.m_modalDialogs,
              (QStringList{"RC - Lexivore Tips", "Word Context \u2014 house", "Word Context \u2014 house"}));
}

TEST_F(WordContextDialog, APageThatCannotBeWrittenIsReportedAndStillShown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the folder should be: nothing can be written under it.
    const QString blocked = dir.filePath("blocked");
    {
        // The inner block closes the file again and leaves an ordinary file under the name that is
        // used as a folder below.
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const QString& folder : {blocked, QString()}) {
        // Messages add up across the loop, so they are cleared to let the count of one hold for
        // each folder.
        m_prompts.m_messages.clear();
        CWordContextDlg dlg(m_settings, m_languages);
        dlg.m_word = "house";
        dlg.m_pWordDataList = &m_list;
        dlg.m_pageFolder = folder;
        dlg.OnInitDialog();
        ASSERT_EQ(m_prompts.m_messages.size(), 1) << folder.toStdString();
        EXPECT_TRUE(m_prompts.m_messages[0].startsWith("Could not open file "))
            << m_prompts.m_messages[0].toStdString();
        EXPECT_TRUE(m_prompts.m_messages[0].contains("word_context.html"));
        // The browser has the sentences although no file was written, so its content must not
        // depend on reading the page back.
        EXPECT_TRUE(dlg.m_browser->toPlainText().contains("The house is red."));
    }
}

TEST_F(WordContextDialog, LinksGoToTheDesktopAndTheDialogStays)
{
    RecordOpenedLinks();
    const std::unique_ptr<CWordContextDlg> shown = ShowDialog("house");
    CWordContextDlg& dlg = *shown;
    std::vector<QUrl>& opened = m_opened;

    const QUrl link("https://translate.example/translate_t?text=house&langpair=en%7Cit");
    // Emitting the signal tests the dialog's reaction alone, without layout or mouse.
    emit dlg.m_browser->anchorClicked(link);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], link);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.m_browser->toPlainText().contains("The house is red."), true) << "the page stays";
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());

    // The same link now fails to open: the user gets a message naming it, and the clipboard
    // receives it fully encoded, with "%7C" kept as it is.
    m_openSucceeds = false;
    emit dlg.m_browser->anchorClicked(link);
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0], NoBrowserMessage(link));
    EXPECT_EQ(ClipboardText(), link.toString(QUrl::FullyEncoded));
    EXPECT_TRUE(dlg.isVisible());
}

// The links are clicked as the learner clicks them: the mouse on the link's
// text in the dialog's own browser. What reaches the desktop must be the
// address a web browser would take from the page, every "&amp;" decoded.
TEST_F(WordContextDialog, AClickOnALinkInTheDialogOpensItsDecodedAddress)
{
    m_list.Sample().m_sentences.clear();
    m_list.Sample().m_text = "La amistad es un tesoro. Sin amistad no hay nada. La Amistad vuelve siempre.";
    m_list.Sample().SplitIntoSentences();
    m_settings.m_langFrom = 2; // Spanish
    m_settings.m_langTo = 1;   // Italian
    // Guards the index used above: if the language list were reordered, the test would stop here
    // and not at a puzzling "sl" value.
    ASSERT_EQ(m_languages.GetLanguage(m_settings.m_langFrom).m_code, "es");
    RecordOpenedLinks();
    const std::unique_ptr<CWordContextDlg> shown = ShowDialog("amistad");
    CWordContextDlg& dlg = *shown;
    std::vector<QUrl>& opened = m_opened;
    dlg.resize(900, 600);
    // The clicks below rely on positions in the laid-out browser, so the window has to be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Word Context \u2014 amistad");

    // Where each link of the page stands in the browser, in the page's order.
    struct Link {
        QString text;
        QString href;
        int position;
    };
    std::vector<Link> links;
    QTextDocument* page = dlg.m_browser->document();
    // A fragment is a run of text in one character format, so a link appears as one entry with its
    // address and its position in the document.
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor())
                links.push_back({fragment.text(), fragment.charFormat().anchorHref(), fragment.position()});
        }
    // Three sentences, each with its line of three links.
    ASSERT_EQ(links.size(), 9u);
    // One past the start puts the cursor inside the link's text and not on its edge. Scrolling
    // comes before cursorRect, whose result is relative to the viewport, which is therefore the
    // widget to click.
    auto click = [&](const Link& link) {
        QTextCursor cursor(page);
        cursor.setPosition(link.position + 1);
        dlg.m_browser->setTextCursor(cursor);
        dlg.m_browser->ensureCursorVisible();
        const QRect at = dlg.m_browser->cursorRect(cursor);
        QTest::mouseClick(dlg.m_browser->viewport(), Qt::LeftButton, {}, at.center());
    };

    // Links count through the page three to a sentence: index 1 is the second link of the first
    // sentence, and 8 = 2 × 3 + 2 is the third link of the third.
    const Link& translateWord = links[1];
    ASSERT_EQ(translateWord.text, "Translate word");
    click(translateWord);
    ASSERT_EQ(opened.size(), 1u);
    const QUrl url = opened[0];
    EXPECT_EQ(url.host(), "translate.example");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("sl"), "es");
    EXPECT_EQ(query.queryItemValue("tl"), "it");
    EXPECT_EQ(query.queryItemValue("text"), "amistad");
    EXPECT_FALSE(url.toString().contains("&amp;")) << url.toString().toStdString();
    EXPECT_FALSE(url.toString().contains("amp;")) << url.toString().toStdString();

    // The sentence link of the third sentence sends that sentence.
    const Link& sentence = links[8];
    ASSERT_EQ(sentence.text, "Translate the entire sentence");
    click(sentence);
    ASSERT_EQ(opened.size(), 2u);
    // Decoded fully, so that encoded spaces compare equal to those of the sentence.
    EXPECT_EQ(QUrlQuery(opened[1]).queryItemValue("text", QUrl::FullyDecoded), "La Amistad vuelve siempre.");
    EXPECT_TRUE(dlg.isVisible()) << "the page stays for the next link";
}

} // namespace
