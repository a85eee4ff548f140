/*
 * Shows a finished Coverage as a sentence and a chart: the curve, the 95 % line and the learner's
 * marker over a logarithmic words axis. The constructor takes all the figures and builds the
 * series, then the axes, then the view. ApplyPalette colours them and needs the series and the
 * view to exist, so it runs near the end of the constructor and again from changeEvent when the
 * desktop's colours change.
 */
#include "ui/CCoverageChartDlg.h"

#include "platform/NumberText.h"

#include "ui/DialogLayout.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPen>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

QString Count(std::size_t n)
{
    return GroupedCount(n);
}

QString Percent(std::int64_t part, std::int64_t whole)
{
    QString text = QString::fromStdString(FormatPercent(part, whole));
    // Swaps the point for the locale's own sign: "63.4" becomes "63,4" where a decimal comma is
    // used.
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

// A log axis has no place for 0 words: the chart starts at the first word.
qreal AxisWords(std::size_t words)
{
    return static_cast<qreal>(std::max<std::size_t>(words, 1));
}

} // namespace

QString CCoverageChartDlg::Summary(const Coverage& coverage)
{
    // The percentage is a share of the running words, where a repeated word counts each time; the
    // two counts after it are of distinct words.
    QString text = tr("You know %1 % of the words of this text: %2 of its %3 distinct words are known")
                       .arg(Percent(coverage.runningUnderstood, coverage.runningWords), Count(coverage.knownWords),
                            Count(coverage.distinctWords));
    // The understood words beyond the known ones are reported as ignored: 120 understood and 100
    // known add "20 more are ignored". The test keeps the difference above zero.
    if (coverage.understoodWords > coverage.knownWords)
        text += tr(", %1 more are ignored").arg(Count(coverage.understoodWords - coverage.knownWords));
    text += QStringLiteral(". ");
    if (coverage.wordsTo95 == 0)
        text += tr("You have reached 95 %.");
    else if (coverage.wordsTo95 == 1)
        text += tr("Learning its most frequent new word takes you to 95 %.");
    else
        text += tr("Learning its %1 most frequent new words takes you to 95 %.").arg(Count(coverage.wordsTo95));
    return text;
}

CCoverageChartDlg::CCoverageChartDlg(const Coverage& coverage, const QString& documentTitle, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("CCoverageChartDlg");
    setWindowTitle(tr("Coverage of %1").arg(documentTitle));

    m_summary = new QLabel(Summary(coverage), this);
    m_summary->setObjectName("coverageSummary");
    m_summary->setWordWrap(true);

    auto* chart = new QChart;
    chart->setTitle(tr("Running text covered by the most frequent words"));
    chart->legend()->setAlignment(Qt::AlignBottom);

    m_curve = new QLineSeries(chart);
    m_curve->setName(tr("Most frequent words learned"));
    // A point for 0 words is left out; AxisWords would move it to 1, on top of the place for the
    // first word.
    for (const CoveragePoint& point : coverage.curve)
        if (point.words > 0)
            m_curve->append(AxisWords(point.words), point.percent);

    // At least 1, so the 95 % line has a valid end on the log axis even for a text without words.
    const qreal lastWord = AxisWords(coverage.distinctWords);
    m_target = new QLineSeries(chart);
    m_target->setName(tr("95 % of the text"));
    m_target->append(1, 95);
    m_target->append(lastWord, 95);

    m_learner = new QScatterSeries(chart);
    // The legend gives the true count, while the marker of a learner with 0 words stands at 1.
    m_learner->setName(
        tr("You: %1 words, %2 %")
            .arg(Count(coverage.learner.words), Percent(coverage.runningUnderstood, coverage.runningWords)));
    m_learner->setMarkerSize(12);
    m_learner->append(AxisWords(coverage.learner.words), coverage.learner.percent);

    chart->addSeries(m_curve);
    chart->addSeries(m_target);
    chart->addSeries(m_learner);

    auto* words = new QLogValueAxis(chart);
    words->setBase(10);
    words->setLabelFormat(QStringLiteral("%g"));
    words->setTitleText(tr("Distinct words learned, most frequent first"));
    // The axis spans at least 1 to 10: a text of 4 distinct words gets that full decade, one of
    // 5,000 ends at 5,000.
    words->setRange(1, std::max<qreal>(lastWord, 10));
    // Eight minor ticks mark 2 to 9 times each power of ten.
    words->setMinorTickCount(8);
    auto* covered = new QValueAxis(chart);
    covered->setRange(0, 100);
    // Eleven ticks from 0 to 100 put one at every 10 %.
    covered->setTickCount(11);
    // A printf-style format, in which "%%" prints one percent sign: 70 is shown as "70 %".
    covered->setLabelFormat(QStringLiteral("%d %%"));
    covered->setTitleText(tr("Running text covered"));
    chart->addAxis(words, Qt::AlignBottom);
    chart->addAxis(covered, Qt::AlignLeft);
    // A series can be attached only to an axis of the same chart, so this comes after both
    // addSeries and addAxis. Sharing the two axes puts the curve, the line and the marker on one
    // scale.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(words);
        series->attachAxis(covered);
    }

    m_chartView = new QChartView(chart, this);
    m_chartView->setObjectName("coverageChart");
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumSize(DluX(*this, 300), DluY(*this, 160));

    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName("closeButton");
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    // The stretch gives the chart the extra height when the dialog grows.
    layout->addWidget(m_chartView, 1);
    layout->addLayout(CentredRow({m_closeButton}));
    ApplyPalette();
    resize(DluX(*this, 420), DluY(*this, 260));
}

void CCoverageChartDlg::ApplyPalette()
{
    // The chart draws its own background: it follows the desktop's light or
    // dark colours with the matching theme.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QChart* chart = m_chartView->chart();
    // The theme goes first because setting it overwrites the brushes, pens and colours of the
    // chart and its series; set later, it would undo the lines below.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(palette().brush(QPalette::Base));
    chart->setTitleBrush(palette().brush(QPalette::Text));
    QPen dashed(QColor(dark ? 0xF0A050 : 0xC04000));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    m_target->setPen(dashed);
    QPen curve(palette().color(QPalette::Highlight));
    curve.setWidth(3);
    m_curve->setPen(curve);
    m_learner->setColor(QColor(dark ? 0x60D060 : 0x108010));
    m_learner->setBorderColor(palette().color(QPalette::Text));
}

void CCoverageChartDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A palette change can arrive before the constructor has made the view, which ApplyPalette
    // dereferences.
    if (event->type() == QEvent::PaletteChange && m_chartView)
        ApplyPalette();
}
