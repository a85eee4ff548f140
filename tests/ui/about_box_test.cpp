/*
 * Drives the about box and its link label without a person or a browser. For the box, a handler is
 * queued with ScriptedPromptService before ShowAbout runs, and it reads or works the dialog before
 * handing back a result. For the label, the fixture puts a recorder in the place of the desktop's
 * opener, so a click shows up as a URL in a list and each test decides whether opening succeeds.
 * Colours are compared with the label's palette, not with fixed values, except where a test sets
 * the palette itself.
 */
#include "ScriptedPromptService.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "ui/CAboutBox.h"
#include "ui/CLinkLabel.h"
#include "ui/DialogTexts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(AboutBox, ShowsNameVersionLinksAndTheDescription)
{
    AppSettings settings;
    settings.m_webSiteHost = "www.example.test";
    ScriptedPromptService prompts;
    QString caption, name, copyright, web, webTip, contact, credits;
    // The texts are copied into locals, so the checks below need nothing of the box once ShowAbout
    // has returned. If the handler never ran, they would stay empty and the checks would fail.
    prompts.QueueDialog([&](QDialog& d) {
        auto& box = static_cast<CAboutBox&>(d);
        caption = box.windowTitle();
        name = box.m_nameVersionEdit->text();
        copyright = box.m_copyrightEdit->text();
        web = box.m_webLink->GetLinkAddress();
        webTip = box.m_webLink->toolTip();
        contact = box.m_contactLink->GetLinkAddress();
        credits = box.m_description->toPlainText();
        return int(QDialog::Accepted);
    });
    CAboutBox::ShowAbout(settings);

    EXPECT_EQ(caption, "Lexivore");
    EXPECT_EQ(name, "Lexivore Version 1.1");
    EXPECT_TRUE(copyright.startsWith("Copyright"));
    EXPECT_EQ(web, "http://www.example.test");
    EXPECT_EQ(webTip, web) << "an empty tooltip text shows the address";
    EXPECT_TRUE(contact.startsWith("mailto:"));
    // The credits constant has CR LF line ends, while toPlainText gives plain LF, so the constant
    // is converted before the two are compared.
    EXPECT_EQ(credits, QString::fromUtf8(kCreditsText).replace("\r\n", "\n"));
}

class LinkLabel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler reads m_openSucceeds at the time of the click, so a test can still change it
        // after SetUp.
        SetOpenInDesktopHandler([this](const QUrl& url) {
            m_opened.push_back(url);
            return m_openSucceeds;
        });
        m_link.SetLinkAddress("http://www.example.test");
        m_link.show();
    }
    // The handler captures this, so it must be taken out before the fixture object is destroyed.
    void TearDown() override { SetOpenInDesktopHandler({}); }

    void Click() { QTest::mouseClick(&m_link, Qt::LeftButton, {}, m_link.rect().center()); }

    ScriptedPromptService m_prompts;
    std::vector<QUrl> m_opened;
    bool m_openSucceeds = true;
    CLinkLabel m_link{"Visit us on the Web"};
};

TEST_F(LinkLabel, AnOpenedLinkTurnsVisited)
{
    EXPECT_EQ(m_link.CurrentColour(), m_link.palette().color(QPalette::Link));
    Click();
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], QUrl("http://www.example.test"));
    EXPECT_TRUE(m_link.IsVisited());
    EXPECT_EQ(m_link.CurrentColour(), m_link.palette().color(QPalette::LinkVisited));
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
}

TEST_F(LinkLabel, ALinkThatCannotBeOpenedSaysWhyAndStaysUnvisited)
{
    m_openSucceeds = false;
    Click();
    // The attempt is recorded even when it fails, which shows that the label did try the address
    // once.
    EXPECT_EQ(m_opened.size(), 1u);
    // Without a main window to show it on its status bar, a message box
    // says it; the address waits on the clipboard.
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0], "Could not open http://www.example.test: no web browser answered. The address "
                                       "is on the clipboard.");
    EXPECT_EQ(ClipboardText(), "http://www.example.test");
    EXPECT_FALSE(m_link.IsVisited());
    EXPECT_EQ(m_link.CurrentColour(), m_link.palette().color(QPalette::Link));
}

TEST_F(LinkLabel, HoverUnderlinesInTheHoverColour)
{
    // The events are sent straight to the label, so the result does not depend on where a real
    // pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&m_link, &enter);
    EXPECT_TRUE(m_link.IsMouseOver());
    EXPECT_TRUE(m_link.font().underline());
    EXPECT_EQ(m_link.CurrentColour(), CLinkLabel::kHoverColour);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_link, &leave);
    EXPECT_FALSE(m_link.font().underline());
    EXPECT_EQ(m_link.CurrentColour(), m_link.palette().color(QPalette::Link));
}

// In a dark theme the link takes the theme's link colour on the window's own
// background: no fixed dark blue on a dark face, no box of another colour.
TEST_F(LinkLabel, ADarkPaletteGivesALinkThatReadsOnIt)
{
    // Three roles get three different colours, so that a pixel of the grabbed image tells which
    // role painted it.
    QPalette dark = m_link.palette();
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::Button, QColor(70, 70, 74));
    dark.setColor(QPalette::Link, QColor(100, 160, 255));
    m_link.setPalette(dark);
    EXPECT_EQ(m_link.CurrentColour(), QColor(100, 160, 255));
    const QImage image = m_link.grab().toImage();
    std::set<QRgb> colours;
    // The mask drops the alpha byte, so only red, green and blue count: QColor(45, 45, 48) is
    // compared as 0x2D2D30.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, QColor(45, 45, 48).rgb() & 0xFFFFFF) << "the window's background";
    EXPECT_FALSE(colours.contains(QColor(70, 70, 74).rgb() & 0xFFFFFF)) << "no button face behind the text";
    EXPECT_TRUE(colours.contains(QColor(100, 160, 255).rgb() & 0xFFFFFF)) << "the text in the theme's link colour";
}

// An empty address falls back on the label's text, and an empty text on the address. The second
// argument is the tooltip and does not change the text shown.
TEST(LinkLabelAddress, EmptyAddressOrTextTakeTheOther)
{
    CLinkLabel fromText("http://a.example");
    fromText.SetLinkAddress("");
    EXPECT_EQ(fromText.GetLinkAddress(), "http://a.example");
    CLinkLabel fromAddress("");
    fromAddress.SetLinkAddress("mailto:b@example.test", "Write to us");
    EXPECT_EQ(fromAddress.text(), "mailto:b@example.test");
    EXPECT_EQ(fromAddress.toolTip(), "Write to us");
}

// The description is longer than its box: a scroll bar shows, and the keys
// reach its end, so no line stays cut off.
TEST(AboutBox, TheDescriptionScrollsToItsLastLine)
{
    AppSettings settings;
    ScriptedPromptService prompts;
    bool scrollBarShown = false;
    bool reachedTheEnd = false;
    prompts.QueueDialog([&](QDialog& d) {
        auto& box = static_cast<CAboutBox&>(d);
        // At its smallest size the box leaves the description the least room.
        box.resize(box.minimumSizeHint());
        box.show();
        // Leaving here keeps both flags false, so a box that never appears fails the test.
        if (!QTest::qWaitForWindowExposed(&box))
            return int(QDialog::Rejected);
        QScrollBar* bar = box.m_description->verticalScrollBar();
        scrollBarShown = bar->isVisible() && bar->maximum() > 0;
        box.m_description->setFocus();
        QTest::keyClick(box.m_description, Qt::Key_End);
        // With nothing to scroll, value and maximum would both be 0 and this would hold trivially;
        // the check of maximum above rules that out.
        reachedTheEnd = bar->value() == bar->maximum();
        return int(QDialog::Accepted);
    });
    CAboutBox::ShowAbout(settings);
    EXPECT_TRUE(scrollBarShown);
    EXPECT_TRUE(reachedTheEnd);
}

} // namespace
