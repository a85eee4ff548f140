// Text from a sample, a received .cool file or a file name never becomes
// markup: the word context page and the HTML report are rendered by a real
// browser with scripts on, and the page it ends up with must hold only our
// own elements, with every character of the sample shown as text.
#include "ReliabilitySupport.h"
#include "core/SampleAnalysis.h"

#include "core/WordData.h"
#include "platform/DesktopShell.h"
#include "ui/CExportOptionsDlg.h"
#include "ui/CWordContextDlg.h"
#include "ui/CWordGridCtrl.h"

#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

namespace reliability {
namespace {

const char kChromium[] = "/usr/bin/chromium";

// Elements, an entity, a refresh and an event handler, followed by ordinary
// words so that the sample is long enough to be analysed.
const QString kHostile = QStringLiteral(
    "<script>alert(1)</script> Tom &amp; Jerry <META HTTP-EQUIV=\"refresh\" content=\"0;url=x\"> "
    "<img src=x onerror=alert(2)> The cat and the mouse chase each other around the old house all day long.");

// The DOM a headless browser builds from the page at path, serialised, once
// scripts have run; empty when the browser failed.
QString RenderedDom(const QString& path, QString* error)
{
    QTemporaryDir profile;
    QStringList arguments{"60",
                          kChromium,
                          "--headless",
                          "--disable-gpu",
                          "--no-first-run",
                          "--disable-background-networking",
                          "--disable-component-update",
                          "--disable-sync",
                          "--disable-default-apps",
                          "--user-data-dir=" + profile.path()};
    // The browser's own sandbox refuses to start as root.
    if (::geteuid() == 0)
        arguments << "--no-sandbox";
    arguments << "--dump-dom" << QUrl::fromLocalFile(path).toString();
    QProcess browser;
    browser.start("timeout", arguments);
    if (!browser.waitForFinished(90000) || browser.exitCode() != 0) {
        *error = QStringLiteral("chromium failed (%1): %2")
                     .arg(browser.exitCode())
                     .arg(QString::fromLocal8Bit(browser.readAllStandardError().right(2000)));
        return {};
    }
    return QString::fromUtf8(browser.readAllStandardOutput());
}

// Nothing of the sample became an element or an attribute, and everything it
// holds is text in the page.
void ExpectOnlyOurMarkup(const QString& dom)
{
    const auto has = [&dom](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption)
            .match(dom)
            .hasMatch();
    };
    EXPECT_FALSE(has("<script")) << "a script element";
    EXPECT_FALSE(has("<img")) << "an image element";
    EXPECT_FALSE(has("<svg")) << "an svg element";
    EXPECT_FALSE(has("<meta[^>]*http-equiv")) << "a refresh";
    EXPECT_FALSE(has("<[^>]*\\son[a-z]+\\s*=")) << "an event handler attribute";
    // The only meta elements are the page's own.
    QRegularExpressionMatchIterator metas =
        QRegularExpression("<meta[^>]*>", QRegularExpression::CaseInsensitiveOption).globalMatch(dom);
    while (metas.hasNext()) {
        const QString meta = metas.next().captured(0);
        EXPECT_TRUE(meta.contains("charset") || meta.contains("name=\"viewport\"")) << meta.toStdString();
    }
    // As text: the serialised DOM escapes what the page shows as characters.
    // The page may mark the word it is about, so the text is read with our
    // own tags taken out.
    QString text = dom;
    text.remove(QRegularExpression("<[^>]*>"));
    EXPECT_TRUE(text.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_TRUE(text.contains("Tom &amp;amp; Jerry")) << text.toStdString();
    EXPECT_TRUE(text.contains("&lt;img src=x onerror=alert(2)&gt;"));
    EXPECT_TRUE(text.contains("&lt;META HTTP-EQUIV=\"refresh\" content=\"0;url=x\"&gt;"));
}

QString Title(const QString& dom)
{
    const QRegularExpressionMatch m =
        QRegularExpression("<title>(.*)</title>", QRegularExpression::DotMatchesEverythingOption |
                                                      QRegularExpression::InvertedGreedinessOption)
            .match(dom);
    return m.hasMatch() ? m.captured(1) : QString();
}

class MarkupSafetyTest : public AppFixture {
protected:
    void SetUp() override
    {
        if (::access(kChromium, X_OK) != 0)
            GTEST_SKIP() << kChromium << " is not installed";
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_app->m_settings.SetTipEnabled(AppSettings::kTipInternetLinks, false);
        SetOpenInDesktopHandler([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
        ASSERT_GT(kHostile.size(), SampleAnalysis::kMinimumLength);
        Paste(kHostile);
        ASSERT_NE(Doc().List().Words().Find("Tom"), WordMap::kNone);
        ASSERT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    }
    void TearDown() override { SetOpenInDesktopHandler({}); }

    QList<QUrl> m_opened;
};

TEST_F(MarkupSafetyTest, TheWordContextPageShowsTheSampleAsText)
{
    QString pagePath;
    m_prompts.QueueDialog([&pagePath](QDialog& d) {
        pagePath = static_cast<CWordContextDlg&>(d).PagePath();
        return int(QDialog::Accepted);
    });
    CWordContextDlg::RunForWord(m_app->m_settings, m_app->m_languages, Doc().List(), "Tom");
    ASSERT_FALSE(pagePath.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(pagePath));
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();

    QString error;
    const QString dom = RenderedDom(pagePath, &error);
    ASSERT_FALSE(dom.isEmpty()) << error.toStdString();
    ExpectOnlyOurMarkup(dom);
    // Still our page: no script renamed it and no refresh replaced it.
    EXPECT_EQ(Title(dom), "Word Context: Tom");
    EXPECT_TRUE(dom.contains("chase each other"));
}

TEST_F(MarkupSafetyTest, TheHtmlReportShowsWordsTranslationsAndTitleAsText)
{
    // What a .cool file from someone else may hold: any bytes as a word and
    // as a translation. The file name comes from them too.
    Doc().List().SetTranslation("Tom", kHostile.toLatin1().toStdString());
    Doc().List().InsertEntry(WordData("<svg onload=alert(4)>", 7));
    View().RefreshGrid();
    ASSERT_TRUE(SaveAs(Path("<img src=x onerror=alert(3)>.cool")));
    ASSERT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    m_app->m_settings.m_installFolder = LEXIVORE_BINARY_DIR "/share/lexivore";

    m_prompts.QueueDialog([](QDialog& d) {
        auto& dialog = static_cast<CExportOptionsDlg&>(d);
        dialog.m_okButton->click();
        return dialog.result();
    });
    m_prompts.QueueFileName(Path("report.html"));
    QPushButton* html = View().findChild<QPushButton*>("htmlButton");
    ASSERT_NE(html, nullptr);
    html->click();
    ASSERT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    ASSERT_EQ(m_opened.size(), 1);

    QString error;
    const QString dom = RenderedDom(m_opened[0].toLocalFile(), &error);
    ASSERT_FALSE(dom.isEmpty()) << error.toStdString();
    ExpectOnlyOurMarkup(dom);
    EXPECT_TRUE(dom.contains("&lt;svg onload=alert(4)&gt;"));
    const QString title = Title(dom);
    EXPECT_TRUE(title.startsWith("Lexivore Report &gt; ")) << title.toStdString();
    EXPECT_TRUE(title.contains("&lt;img src=x onerror=alert(3)&gt;.cool")) << title.toStdString();
    EXPECT_TRUE(dom.contains("class=\"sheet\"")) << "the report was replaced by another page";
}

} // namespace
} // namespace reliability
