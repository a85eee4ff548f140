#pragma once

#include "vocab/Coverage.h"

#include <QDialog>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;

// The coverage chart of the open document: the share of the running text
// that the most frequent k words cover, for every k up to all its distinct
// words, with the learner's own place marked and the 95 % line drawn, so
// that the distance to 95 % shows at a glance. The words axis is
// logarithmic: the first few hundred words make most of any text.
class CCoverageChartDlg : public QDialog {
    Q_OBJECT
public:
    CCoverageChartDlg(const Coverage& coverage, const QString& documentTitle, QWidget* parent = nullptr);

    // The sentence above the chart.
    static QString Summary(const Coverage& coverage);

    QChartView* m_chartView = nullptr;
    QLineSeries* m_curve = nullptr;
    QLineSeries* m_target = nullptr;
    QScatterSeries* m_learner = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_closeButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyPalette();
};
