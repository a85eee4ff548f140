#include "ScriptedPromptService.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "ui/CAboutBox.h"
#include "ui/CCreditsScroller.h"
#include "ui/CLinkLabel.h"
#include "ui/DialogTexts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AboutBox, ShowsNameVersionLinksAndTheDescription)
{
    AppSettings settings;
    settings.m_webSiteHost = "www.example.test";
    ScriptedPromptService prompts;
    QString caption, name, copyright, web, webTip, contact, credits;
    prompts.QueueDialog([&](QDialog& d) {
        auto& box = static_cast<CAboutBox&>(d);
        caption = box.windowTitle();
        name = box.m_nameVersionEdit->text();
        copyright = box.m_copyrightEdit->text();
        web = box.m_webLink->GetLinkAddress();
        webTip = box.m_webLink->toolTip();
        contact = box.m_contactLink->GetLinkAddress();
        credits = box.m_scroller->GetText();
        return int(QDialog::Accepted);
    });
    CAboutBox::ShowAbout(settings);

    EXPECT_EQ(caption, "Lexivore");
    EXPECT_EQ(name, "Lexivore Version 1.1");
    EXPECT_TRUE(copyright.startsWith("Copyright"));
    EXPECT_EQ(web, "http://www.example.test");
    EXPECT_EQ(webTip, web) << "an empty tooltip text shows the address";
    EXPECT_TRUE(contact.startsWith("mailto:"));
    EXPECT_EQ(credits, QString::fromUtf8(kCreditsText));
}

class LinkLabel : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetOpenInDesktopHandler([this](const QUrl& url) {
            m_opened.push_back(url);
            return m_openSucceeds;
        });
        m_link.SetLinkAddress("http://www.example.test");
        m_link.show();
    }
    void TearDown() override { SetOpenInDesktopHandler({}); }

    void Click() { QTest::mouseClick(&m_link, Qt::LeftButton, {}, m_link.rect().center()); }

    ScriptedPromptService m_prompts;
    std::vector<QUrl> m_opened;
    bool m_openSucceeds = true;
    CLinkLabel m_link{"Visit us on the Web"};
};

TEST_F(LinkLabel, AnOpenedLinkTurnsVisited)
{
    EXPECT_EQ(m_link.CurrentColour(), CLinkLabel::kLinkColour);
    Click();
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], QUrl("http://www.example.test"));
    EXPECT_TRUE(m_link.IsVisited());
    EXPECT_EQ(m_link.CurrentColour(), CLinkLabel::kVisitedColour);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
}

TEST_F(LinkLabel, ALinkThatCannotBeOpenedSaysWhyAndStaysUnvisited)
{
    m_openSucceeds = false;
    Click();
    EXPECT_EQ(m_opened.size(), 1u);
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith("Unable to open hyperlink:\n\n"));
    EXPECT_GT(m_prompts.m_messages[0].size(), QString("Unable to open hyperlink:\n\n").size()) << "a reason follows";
    EXPECT_FALSE(m_link.IsVisited());
    EXPECT_EQ(m_link.CurrentColour(), CLinkLabel::kLinkColour);
}

TEST_F(LinkLabel, HoverUnderlinesInTheHoverColour)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&m_link, &enter);
    EXPECT_TRUE(m_link.IsMouseOver());
    EXPECT_TRUE(m_link.font().underline());
    EXPECT_EQ(m_link.CurrentColour(), CLinkLabel::kHoverColour);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_link, &leave);
    EXPECT_FALSE(m_link.font().underline());
    EXPECT_EQ(m_link.CurrentColour(), CLinkLabel::kLinkColour);
}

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

void Wheel(CCreditsScroller& scroller, int delta)
{
    const QPointF at(10, 10);
    QWheelEvent event(at, scroller.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&scroller, &event);
}

// A scroller of a known size whose text is several boxes tall.
class CreditsScroller : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString text;
        for (int i = 1; i <= 30; ++i)
            text += QStringLiteral("Line %1\n").arg(i);
        m_scroller.resize(200, 60);
        m_scroller.SetText(text);
        m_scroller.show();
        ASSERT_GT(m_scroller.GetTextHeight(), 3 * m_scroller.height());
    }

    // Ticks until the scroller pauses (or the limit runs out); returns how
    // many ticks moved it.
    int TicksToPause(int limit = 100000)
    {
        int moved = 0;
        while (!m_scroller.IsPaused() && moved < limit) {
            m_scroller.OnScrollTick();
            ++moved;
        }
        return moved;
    }

    CCreditsScroller m_scroller;
};

TEST_F(CreditsScroller, StartsPausedAtTheTopWithBothTimersRunning)
{
    EXPECT_TRUE(m_scroller.IsPaused());
    EXPECT_EQ(m_scroller.GetOffset(), 0);
    EXPECT_TRUE(m_scroller.ScrollTimer().isActive());
    EXPECT_TRUE(m_scroller.PauseTimer().isActive());
    m_scroller.OnScrollTick();
    EXPECT_EQ(m_scroller.GetOffset(), 0) << "nothing moves while paused";

    m_scroller.OnPauseEnd();
    EXPECT_FALSE(m_scroller.PauseTimer().isActive());
    m_scroller.OnScrollTick();
    EXPECT_EQ(m_scroller.GetOffset(), -1);
}

// A text taller than the box holds once with its bottom at the bottom of the
// box and once with its top at the top, and wraps round in between.
TEST_F(CreditsScroller, ATallTextPausesTwicePerPass)
{
    QSignalSpy wrapped(&m_scroller, &CCreditsScroller::wrapped);
    const int h = m_scroller.height();
    const int t = m_scroller.GetTextHeight();

    m_scroller.OnPauseEnd();
    EXPECT_EQ(TicksToPause(), t - h);
    EXPECT_EQ(m_scroller.GetOffset(), h - t) << "bottom at the bottom";
    EXPECT_EQ(wrapped.count(), 0);

    m_scroller.OnPauseEnd();
    // Out at the top (h more ticks, and one past), then in from below to the top.
    EXPECT_EQ(TicksToPause(), h + 1 + h);
    EXPECT_EQ(m_scroller.GetOffset(), 0);
    EXPECT_EQ(wrapped.count(), 1);
}

TEST(CreditsScrollerShort, AShortTextPausesOnlyAtTheTop)
{
    CCreditsScroller scroller;
    scroller.resize(200, 200);
    scroller.SetText("One line");
    scroller.show();
    const int h = scroller.height();
    const int t = scroller.GetTextHeight();
    ASSERT_LT(t, h);

    scroller.OnPauseEnd();
    int ticks = 0;
    while (!scroller.IsPaused() && ticks < 10000) {
        scroller.OnScrollTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, t + 1 + h);
    EXPECT_EQ(scroller.GetOffset(), 0);
}

TEST_F(CreditsScroller, PageDownMovesOneBoxAndHoldsThere)
{
    // In a window with another field, to see the click take the keyboard.
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* scroller = new CCreditsScroller(&window);
    scroller->setGeometry(0, 30, m_scroller.width(), m_scroller.height());
    scroller->SetText(m_scroller.GetText());
    other->setFocus();
    window.show();
    const int h = scroller->height();

    scroller->OnPauseEnd();
    scroller->OnScrollTick();
    ASSERT_FALSE(scroller->IsPaused());

    QTest::mouseClick(scroller, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(window.focusWidget(), scroller) << "a click gives it the keyboard";
    QTest::keyClick(scroller, Qt::Key_PageDown);

    EXPECT_EQ(scroller->GetOffset(), -1 - h);
    EXPECT_TRUE(scroller->IsPaused());
    EXPECT_TRUE(scroller->PauseTimer().isActive());
    EXPECT_EQ(scroller->PauseTimer().interval(), 1000);
    scroller->OnScrollTick();
    EXPECT_EQ(scroller->GetOffset(), -1 - h) << "held until the pause ends";

    scroller->OnPauseEnd();
    scroller->OnScrollTick();
    EXPECT_EQ(scroller->GetOffset(), -2 - h);
}

TEST_F(CreditsScroller, ManualMovesStayWithinTheText)
{
    const int h = m_scroller.height();
    const int lowest = h - m_scroller.GetTextHeight();
    enum Kind { Key, WheelBy };
    struct Step {
        Kind kind;
        int value;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int offset;
    };
    const std::vector<Case> cases = {
        {"Down", {{Key, Qt::Key_Down}}, -8},
        {"DownDownUp", {{Key, Qt::Key_Down}, {Key, Qt::Key_Down}, {Key, Qt::Key_Up}}, -8},
        {"UpAtTheTop", {{Key, Qt::Key_Up}}, 0},
        {"PageDownPageUp", {{Key, Qt::Key_PageDown}, {Key, Qt::Key_PageUp}}, 0},
        {"PageUpAtTheTop", {{Key, Qt::Key_PageUp}}, 0},
        {"WheelOneNotchForward", {{WheelBy, -120}}, -16},
        {"WheelTwoNotchesForward", {{WheelBy, -240}}, -24},
        {"WheelSmallDeltaForward", {{WheelBy, -30}}, -8},
        {"WheelBack", {{Key, Qt::Key_PageDown}, {WheelBy, 120}}, -h + 16},
        {"PastTheEnd", std::vector<Step>(40, {Key, Qt::Key_PageDown}), lowest},
    };
    for (const Case& c : cases) {
        CCreditsScroller scroller;
        scroller.resize(m_scroller.size());
        scroller.SetText(m_scroller.GetText());
        scroller.show();
        for (const Step& s : c.steps) {
            if (s.kind == Key) {
                QTest::keyClick(&scroller, static_cast<Qt::Key>(s.value));
            } else {
                Wheel(scroller, s.value);
            }
        }
        EXPECT_EQ(scroller.GetOffset(), c.offset) << c.name;
        EXPECT_TRUE(scroller.IsPaused()) << c.name << ": every manual move pauses";
    }
}

} // namespace
