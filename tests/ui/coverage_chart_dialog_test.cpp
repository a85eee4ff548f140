// The coverage chart, opened from the band's Chart button over a real
// Spanish text: the curve, the learner's point and the 95 % line as the
// coverage of the document gives them, the sentence above them, Close, and
// the chart following a dark palette.
#include "VocabularyViewFixture.h"
#include "ui/CCoverageChartDlg.h"
#include "ui/VocabularyCommands.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>

#include <gtest/gtest.h>

namespace {

constexpr int kSpanish = 2;

class CoverageChartTest : public VocabularyViewFixture {
protected:
    // Opens the chart with the band's button; inspect sees the dialog as it
    // is shown and closes it.
    void OpenChart(const std::function<void(CCoverageChartDlg&)>& inspect)
    {
        m_prompts.QueueDialog([inspect](QDialog& d) {
            auto& dialog = static_cast<CCoverageChartDlg&>(d);
            inspect(dialog);
            return dialog.result();
        });
        QTest::mouseClick(m_view->findChild<QPushButton*>("chartButton"), Qt::LeftButton);
    }
};

TEST_F(CoverageChartTest, TheChartDrawsTheDocumentsCoverageAndTheLearnersPlace)
{
    QFile fortunes(QStringLiteral("/usr/share/games/fortunes/es/amistad.fortunes"));
    if (!fortunes.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "fortunes-es is not installed";
    m_settings.m_langFrom = kSpanish;
    Show();
    Paste(fortunes.readAll().toStdString());
    MarkMostFrequentKnown(30);
    const Coverage& coverage = m_view->Vocabulary().CurrentCoverage();
    ASSERT_EQ(coverage.knownWords, 30u);

    bool seen = false;
    OpenChart([&](CCoverageChartDlg& dialog) {
        seen = true;
        const QList<QPointF> curve = dialog.m_curve->points();
        ASSERT_GT(curve.size(), 10);
        // From the first word to all of them, rising to the whole text.
        EXPECT_EQ(curve.front().x(), 1.0);
        EXPECT_EQ(curve.back().x(), static_cast<qreal>(coverage.distinctWords));
        EXPECT_DOUBLE_EQ(curve.back().y(), 100.0);
        for (qsizetype i = 1; i < curve.size(); ++i)
            EXPECT_GE(curve[i].y(), curve[i - 1].y());
        // The thirty most frequent words are known: the learner stands on
        // the curve, at thirty words.
        ASSERT_EQ(dialog.m_learner->count(), 1);
        EXPECT_EQ(dialog.m_learner->at(0).x(), 30.0);
        EXPECT_DOUBLE_EQ(dialog.m_learner->at(0).y(), coverage.learner.percent);
        EXPECT_EQ(dialog.m_target->at(0).y(), 95.0);
        EXPECT_EQ(dialog.m_target->at(1).y(), 95.0);
        const QString summary = dialog.m_summary->text();
        EXPECT_TRUE(summary.contains(QStringLiteral("30 of its %1 distinct words").arg(coverage.distinctWords)))
            << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("%1 most frequent new words").arg(coverage.wordsTo95)))
            << summary.toStdString();
        EXPECT_EQ(dialog.windowTitle(), "Coverage of Untitled");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.m_closeButton, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(seen);
}

TEST_F(CoverageChartTest, TheChartFollowsADarkPalette)
{
    Coverage coverage;
    coverage.distinctWords = 3;
    coverage.runningWords = 10;
    coverage.runningUnderstood = 6;
    coverage.curve = {{0, 0}, {1, 60}, {2, 90}, {3, 100}};
    coverage.learner = {1, 60};
    CCoverageChartDlg dialog(coverage, QStringLiteral("Three words"));
    EXPECT_EQ(dialog.m_chartView->chart()->theme(), QChart::ChartThemeLight);
    QPalette dark = dialog.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dialog.setPalette(dark);
    EXPECT_EQ(dialog.m_chartView->chart()->theme(), QChart::ChartThemeDark);
    EXPECT_EQ(dialog.m_chartView->chart()->backgroundBrush().color(), QColor(20, 20, 20));
    EXPECT_TRUE(dialog.m_summary->text().startsWith("You know 60.0 % of the words of this text"));
}

TEST_F(CoverageChartTest, WithoutATextTheButtonIsOffAndTheMenuExplains)
{
    Show();
    EXPECT_FALSE(m_view->findChild<QPushButton*>("chartButton")->isEnabled());
    m_view->Vocabulary().CoverageChartAction()->trigger();
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].contains("paste or import a text first"));
    EXPECT_TRUE(m_prompts.m_modalDialogs.isEmpty());
}

} // namespace
