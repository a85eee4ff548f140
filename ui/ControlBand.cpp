/*
 * Builds the boxes of controls and turns what the user does in them into signals for the band's
 * owner. The constructor does the whole setup: it creates the widgets, lays them out, fixes the
 * Tab order and only then connects the signals, so filling in the starting values reports nothing.
 * Afterwards the owner pushes figures, language and search outcome in through the setters. The
 * state is kept in the widgets themselves, apart from m_feedback, and the getters read it from
 * there. The filter signal carries no value, so its receiver has to ask UntranslatedOnly and
 * MinimumCount.
 */
#include "ui/ControlBand.h"

#include "platform/NumberText.h"

#include "ui/CLanguageCombo.h"
#include "ui/DialogLayout.h"
#include "ui/FlowLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A read-only figure with room for eight digits in groups at whatever font it
// has now, also after the user changes the font size.
class StatisticsField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // The height stays that of QLineEdit and only the width is raised. If the base hint is already
    // wider than the sample figure, the base hint wins.
    QSize minimumSizeHint() const override
    {
        QSize size = QLineEdit::minimumSizeHint();
        // The sample goes through QLocale because group separators take room too: in an English
        // locale it is "88,888,888", ten characters instead of eight. Measuring at each call keeps
        // no width that a later font change would make wrong.
        size.setWidth(std::max(size.width(), fontMetrics().horizontalAdvance(QLocale().toString(88888888)) + 12));
        return size;
    }
    // expandedTo takes the larger width and the larger height of the two hints, so the preferred
    // size cannot fall below the minimum.
    QSize sizeHint() const override { return minimumSizeHint().expandedTo(QLineEdit::sizeHint()); }
};

// Gives back a field that belongs to its parent, so the caller places it in a layout but does not
// delete it. The object name is the only thing that differs from one figure to the next.
QLineEdit* MakeStatisticsField(QWidget* parent, const char* name)
{
    auto* field = new StatisticsField(parent);
    field->setObjectName(name);
    // Read-only and not disabled: the field can still take the focus and have its text selected
    // and copied, which is why the figures stand in the Tab list of the constructor.
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return field;
}

} // namespace

ControlBand::ControlBand(QWidget* parent) : QWidget(parent)
{
    setObjectName("controlBand");
    // The controls are created in the order they stand in, so that Tab
    // walks them left to right: text sample, search, statistics, select,
    // languages, export.
    // The first column stacks two boxes; it is made first so that its boxes
    // come first among the band's children too.
    auto* firstColumn = new QWidget(this);
    auto* textGroup = new QGroupBox(tr("Text Sample"), firstColumn);
    m_pasteButton = MakeButton(textGroup, tr("Paste"), "pasteButton");
    m_viewButton = MakeButton(textGroup, tr("View"), "viewButton");
    // A local pointer is enough for the buttons that no method touches after construction; the
    // group box owns them. Those that EnableAnalysisControls or LastControl needs are members.
    QPushButton* newButton = MakeButton(textGroup, tr("New"), "newButton");
    auto* textLayout = new QHBoxLayout(textGroup);
    textLayout->addWidget(m_pasteButton);
    textLayout->addWidget(m_viewButton);
    textLayout->addWidget(newButton);

    auto* searchGroup = new QGroupBox(tr("Search"), firstColumn);
    m_searchEdit = new QLineEdit(searchGroup);
    m_searchEdit->setObjectName("searchEdit");
    m_searchEdit->setPlaceholderText(tr("Find a word"));
    m_searchEdit->setClearButtonEnabled(true);
    QPushButton* goButton = MakeButton(searchGroup, tr("Go"), "goButton");
    m_untranslatedCheck = new QCheckBox(tr("Untranslated"), searchGroup);
    m_untranslatedCheck->setToolTip(tr("Show only the words without a translation"));
    m_untranslatedCheck->setObjectName("untranslatedCheck");
    auto* minimumLabel = new QLabel(tr("Count \u2265"), searchGroup);
    minimumLabel->setToolTip(tr("Show only the words counted at least this often"));
    m_minimumCountSpin = new QSpinBox(searchGroup);
    m_minimumCountSpin->setObjectName("minimumCountSpin");
    // The lower bound is the neutral value: a word that occurs at all has a count of at least 1,
    // so the filter starts out hiding nothing.
    m_minimumCountSpin->setRange(1, 999999);
    m_minimumCountSpin->setValue(1);
    minimumLabel->setBuddy(m_minimumCountSpin);
    auto* searchLayout = new QGridLayout(searchGroup);
    // Four columns in all: the field covers 0 to 2 with Go in 3, and the line below has the check
    // box in 0, the label in 1 and the spin box across 2 and 3.
    searchLayout->addWidget(m_searchEdit, 0, 0, 1, 3);
    searchLayout->addWidget(goButton, 0, 3);
    // The filter on one line under the field, so the first column is no
    // taller than the boxes beside it.
    searchLayout->addWidget(m_untranslatedCheck, 1, 0);
    searchLayout->addWidget(minimumLabel, 1, 1, Qt::AlignRight);
    searchLayout->addWidget(m_minimumCountSpin, 1, 2, 1, 2);
    // Extra width goes to column 0, which the search field covers, so the field grows while Go
    // keeps its size.
    searchLayout->setColumnStretch(0, 1);

    auto* statisticsGroup = new QGroupBox(tr("Statistics"), this);
    // Columns 0 and 1 hold label and figure for the text itself, columns 2 and 3 the same for the
    // vocabulary. A new figure needs its own row in one of the pairs, and a place in the Tab list
    // below.
    auto* statisticsLayout = new QGridLayout(statisticsGroup);
    statisticsLayout->addWidget(new QLabel(tr("Distinct words:"), statisticsGroup), 0, 0);
    m_distinctWordsEdit = MakeStatisticsField(statisticsGroup, "distinctWordsEdit");
    statisticsLayout->addWidget(m_distinctWordsEdit, 0, 1);
    statisticsLayout->addWidget(new QLabel(tr("Total words:"), statisticsGroup), 1, 0);
    m_totalWordsEdit = MakeStatisticsField(statisticsGroup, "totalWordsEdit");
    statisticsLayout->addWidget(m_totalWordsEdit, 1, 1);
    statisticsLayout->addWidget(new QLabel(tr("Sentences:"), statisticsGroup), 2, 0);
    m_sentencesEdit = MakeStatisticsField(statisticsGroup, "sentencesEdit");
    statisticsLayout->addWidget(m_sentencesEdit, 2, 1);
    // What the learner's vocabulary makes of the text, beside the figures
    // of the text itself.
    statisticsLayout->addWidget(new QLabel(tr("Known words:"), statisticsGroup), 0, 2);
    m_knownWordsEdit = MakeStatisticsField(statisticsGroup, "knownWordsEdit");
    statisticsLayout->addWidget(m_knownWordsEdit, 0, 3);
    statisticsLayout->addWidget(new QLabel(tr("Text covered:"), statisticsGroup), 1, 2);
    m_coveredEdit = MakeStatisticsField(statisticsGroup, "coveredEdit");
    statisticsLayout->addWidget(m_coveredEdit, 1, 3);
    m_hideUnderstoodBox = new QCheckBox(tr("Hide known"), statisticsGroup);
    m_hideUnderstoodBox->setObjectName("hideKnownBox");
    m_hideUnderstoodBox->setToolTip(tr("Leave the words marked known or ignored out of the list"));
    m_chartButton = MakeButton(statisticsGroup, tr("Chart"), "chartButton");
    m_chartButton->setToolTip(tr("How much of the text each number of learned words covers"));
    // Made without a parent on purpose: addLayout hands it to the grid, which owns it from then
    // on. The box and the button need a row of their own because together they fill columns 2 and
    // 3.
    auto* coverageRow = new QHBoxLayout;
    coverageRow->setContentsMargins(0, 0, 0, 0);
    coverageRow->addWidget(m_hideUnderstoodBox);
    coverageRow->addWidget(m_chartButton);
    statisticsLayout->addLayout(coverageRow, 2, 2, 1, 2);
    // The language the figures and the statuses were worked out in, under
    // them: a text may be in another than the last one's.
    statisticsLayout->addWidget(new QLabel(tr("Language:"), statisticsGroup), 3, 0);
    m_languageLabel = new QLabel(statisticsGroup);
    m_languageLabel->setObjectName("languageLabel");
    // The same dash that SetLanguage shows for an empty language, so the label looks alike before
    // the first call and after a reset.
    m_languageLabel->setText(QStringLiteral("\u2014"));
    m_languageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statisticsLayout->addWidget(m_languageLabel, 3, 1, 1, 3);

    auto* selectGroup = new QGroupBox(tr("Select"), this);
    QPushButton* selectAll = MakeButton(selectGroup, tr("Select All"), "selectAllButton");
    QPushButton* invert = MakeButton(selectGroup, tr("Invert selection"), "invertSelectionButton");
    QPushButton* deselectAll = MakeButton(selectGroup, tr("Deselect All"), "deselectAllButton");
    QPushButton* selectBelow = MakeButton(selectGroup, tr("Select below"), "selectBelowButton");
    QPushButton* deleteSelected = MakeButton(selectGroup, tr("Delete selected"), "deleteSelectedButton");
    auto* selectLayout = new QGridLayout(selectGroup);
    selectLayout->addWidget(selectAll, 0, 0);
    selectLayout->addWidget(invert, 0, 1);
    selectLayout->addWidget(deselectAll, 1, 0);
    selectLayout->addWidget(selectBelow, 1, 1);
    selectLayout->addWidget(deleteSelected, 2, 0, 1, 2);

    auto* translationGroup = new QGroupBox(tr("Translation"), this);
    auto* translationLayout = new QGridLayout(translationGroup);
    auto* fromLabel = new QLabel(tr("From"), translationGroup);
    m_fromList = new CLanguageCombo(translationGroup);
    m_fromList->setObjectName("fromList");
    fromLabel->setBuddy(m_fromList);
    auto* toLabel = new QLabel(tr("To"), translationGroup);
    m_toList = new CLanguageCombo(translationGroup);
    m_toList->setObjectName("toList");
    toLabel->setBuddy(m_toList);
    translationLayout->addWidget(fromLabel, 0, 0);
    translationLayout->addWidget(m_fromList, 0, 1);
    translationLayout->addWidget(toLabel, 1, 0);
    translationLayout->addWidget(m_toList, 1, 1);
    // Row 2 is empty and takes the spare height. Without it the two rows would spread apart when a
    // taller box on the same line stretches this one.
    translationLayout->setRowStretch(2, 1);

    auto* exportGroup = new QGroupBox(tr("Export to ..."), this);
    m_recallioButton = MakeButton(exportGroup, tr("Recallio"), "recallioButton");
    m_htmlButton = MakeButton(exportGroup, tr("HTML"), "htmlButton");
    m_optionsButton = MakeButton(exportGroup, tr("Options"), "optionsButton");
    m_ankiButton = MakeButton(exportGroup, tr("Anki"), "ankiButton");
    // Two rows, as many as the languages: where the band wraps, this low box
    // shares a line with them without making it as tall as the first.
    auto* exportLayout = new QGridLayout(exportGroup);
    exportLayout->addWidget(m_recallioButton, 0, 0);
    exportLayout->addWidget(m_htmlButton, 0, 1);
    exportLayout->addWidget(m_ankiButton, 1, 0);
    exportLayout->addWidget(m_optionsButton, 1, 1);
    exportLayout->setRowStretch(2, 1);

    auto* firstLayout = new QVBoxLayout(firstColumn);
    firstLayout->setContentsMargins(0, 0, 0, 0);
    firstLayout->addWidget(textGroup);
    firstLayout->addWidget(searchGroup);
    // Spare height collects under the search box, so the two stacked boxes keep their natural
    // height.
    firstLayout->addStretch(1);

    // The boxes of one line share its height.
    auto* band = new FlowLayout(this);
    band->setContentsMargins(7, 7, 7, 7);
    band->addWidget(firstColumn);
    band->addWidget(statisticsGroup);
    band->addWidget(selectGroup);
    band->addWidget(translationGroup);
    band->addWidget(exportGroup);

    // The list is spelled out because creation order alone does not give it: Options is created
    // before Anki but stands after it in the grid. A new control must be added here at its place,
    // and if it becomes the last one, LastControl has to return it.
    const QList<QWidget*> tabOrder = {m_pasteButton,
                                      m_viewButton,
                                      newButton,
                                      m_searchEdit,
                                      goButton,
                                      m_untranslatedCheck,
                                      m_minimumCountSpin,
                                      m_distinctWordsEdit,
                                      m_totalWordsEdit,
                                      m_sentencesEdit,
                                      m_knownWordsEdit,
                                      m_coveredEdit,
                                      m_hideUnderstoodBox,
                                      m_chartButton,
                                      selectAll,
                                      invert,
                                      deselectAll,
                                      selectBelow,
                                      deleteSelected,
                                      m_fromList,
                                      m_toList,
                                      m_recallioButton,
                                      m_htmlButton,
                                      m_ankiButton,
                                      m_optionsButton};
    // setTabOrder puts its second widget right after its first, so the pairs must be chained from
    // front to back: Paste to View, then View to New, and so on. Starting at 1 gives each widget
    // its predecessor.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Signals are connected straight to signals. The checked flag that clicked carries is dropped,
    // as the band's signals for buttons take no argument.
    connect(m_pasteButton, &QPushButton::clicked, this, &ControlBand::pasteClicked);
    connect(m_viewButton, &QPushButton::clicked, this, &ControlBand::viewClicked);
    connect(newButton, &QPushButton::clicked, this, &ControlBand::newClicked);
    connect(goButton, &QPushButton::clicked, this, &ControlBand::searchRequested);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &ControlBand::searchRequested);
    // textChanged also fires when the text is changed by code or by the clear button, not just by
    // typing, so the receiver hears of an emptied field as well.
    connect(m_searchEdit, &QLineEdit::textChanged, this, &ControlBand::searchTextChanged);
    // QLineEdit has no signal for the Down key, so the band watches the field's key presses in
    // eventFilter.
    m_searchEdit->installEventFilter(this);
    connect(m_untranslatedCheck, &QCheckBox::toggled, this, &ControlBand::filterChanged);
    // With the spin box's default keyboard tracking each digit counts as a change: typing 25 over
    // the old value reports 2 first and then 25. The receiver should expect several calls in a
    // row.
    connect(m_minimumCountSpin, &QSpinBox::valueChanged, this, &ControlBand::filterChanged);
    connect(selectAll, &QPushButton::clicked, this, &ControlBand::selectAllClicked);
    connect(invert, &QPushButton::clicked, this, &ControlBand::invertSelectionClicked);
    connect(deselectAll, &QPushButton::clicked, this, &ControlBand::deselectAllClicked);
    connect(selectBelow, &QPushButton::clicked, this, &ControlBand::selectBelowClicked);
    connect(deleteSelected, &QPushButton::clicked, this, &ControlBand::deleteSelectedClicked);
    connect(m_recallioButton, &QPushButton::clicked, this, &ControlBand::recallioClicked);
    connect(m_htmlButton, &QPushButton::clicked, this, &ControlBand::htmlClicked);
    connect(m_optionsButton, &QPushButton::clicked, this, &ControlBand::optionsClicked);
    connect(m_ankiButton, &QPushButton::clicked, this, &ControlBand::ankiClicked);
    connect(m_chartButton, &QPushButton::clicked, this, &ControlBand::coverageChartClicked);
    connect(m_hideUnderstoodBox, &QCheckBox::toggled, this, &ControlBand::hideUnderstoodToggled);
    // Empty strings put the dashes into the two vocabulary fields, so they do not stand blank
    // before the first figures come.
    SetCoverage(QString(), QString(), QString());
}

// Viewing, exporting and the chart go one way and Paste the other. New and Options are left alone
// and stay usable in both states.
void ControlBand::EnableAnalysisControls(bool analysed)
{
    m_viewButton->setEnabled(analysed);
    m_htmlButton->setEnabled(analysed);
    m_recallioButton->setEnabled(analysed);
    m_ankiButton->setEnabled(analysed);
    m_chartButton->setEnabled(analysed);
    // The old state has to be read before setEnabled overwrites it, as the signal is sent only on
    // a real change. Going from false to true emits canPasteChanged(false) once; a second call
    // with true finds Paste already disabled and emits nothing.
    const bool couldPaste = m_pasteButton->isEnabled();
    m_pasteButton->setEnabled(!analysed);
    if (couldPaste != !analysed)
        emit canPasteChanged(!analysed);
}

bool ControlBand::CanPaste() const
{
    // The button is the only record of this state; there is no separate flag to keep in step with
    // it.
    return m_pasteButton->isEnabled();
}

void ControlBand::SetStatistics(qint64 distinctWords, qint64 totalWords, qint64 sentences)
{
    // In the user's way of writing numbers: "11,419,593" reads at a glance.
    m_distinctWordsEdit->setText(GroupedCount(static_cast<qulonglong>(std::max<qint64>(distinctWords, 0))));
    m_totalWordsEdit->setText(GroupedCount(static_cast<qulonglong>(std::max<qint64>(totalWords, 0))));
    m_sentencesEdit->setText(GroupedCount(static_cast<qulonglong>(std::max<qint64>(sentences, 0))));
}

void ControlBand::SetLanguage(const QString& language, const QString& explanation)
{
    m_languageLabel->setText(language.isEmpty() ? QStringLiteral("\u2014") : language);
    m_languageLabel->setToolTip(explanation);
}

// The figures come as finished text and are not formatted here. Each one falls back to the dash by
// itself, and both fields get the same tip.
void ControlBand::SetCoverage(const QString& knownWords, const QString& covered, const QString& explanation)
{
    static const QString dash = QStringLiteral("\u2013");
    m_knownWordsEdit->setText(knownWords.isEmpty() ? dash : knownWords);
    m_coveredEdit->setText(covered.isEmpty() ? dash : covered);
    m_knownWordsEdit->setToolTip(explanation);
    m_coveredEdit->setToolTip(explanation);
}

void ControlBand::SetHideUnderstood(bool hide)
{
    // Blocks the box's signals until the function returns. Otherwise setChecked would emit
    // toggled, and the owner would get its own change back as hideUnderstoodToggled.
    const QSignalBlocker block(m_hideUnderstoodBox);
    m_hideUnderstoodBox->setChecked(hide);
}

QString ControlBand::SearchText() const
{
    return m_searchEdit->text();
}

// Sees the search field's events before the field does. Keys it does not handle go on to the base
// class and then reach the field as usual.
bool ControlBand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_searchEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the bare keys count; with Shift or Ctrl held they are left to the field.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) && key->modifiers() == Qt::NoModifier) {
            emit listRequested();
            // True ends the handling here, so the field does not act on the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ControlBand::FocusSearch()
{
    m_searchEdit->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, the next typed character replaces it.
    m_searchEdit->selectAll();
}

void ControlBand::SetSearchFeedback(SearchFeedback feedback)
{
    // Spares the palette work when a run of searches ends the same way, as while typing on in a
    // word that is not found.
    if (feedback == m_feedback)
        return;
    m_feedback = feedback;
    // A text that is not in the list tints the field towards red, from the
    // theme's own field colour so that it reads in a light and a dark theme.
    QPalette palette = m_searchEdit->parentWidget()->palette();
    if (feedback == SearchFeedback::NotFound) {
        // Three parts field colour to two parts red. A white field (255, 255, 255) becomes (241,
        // 169, 169); a dark one of (30, 30, 30) becomes (106, 34, 34), so light text stays on a
        // dark ground.
        const QColor base = palette.color(QPalette::Base);
        const QColor red(220, 40, 40);
        palette.setColor(QPalette::Base,
                         QColor((base.red() * 3 + red.red() * 2) / 5, (base.green() * 3 + red.green() * 2) / 5,
                                (base.blue() * 3 + red.blue() * 2) / 5));
    }
    m_searchEdit->setPalette(palette);
    // Keeps the outcome readable on the widget itself, without comparing colours. Found and None
    // both give false.
    m_searchEdit->setProperty("notFound", feedback == SearchFeedback::NotFound);
}

bool ControlBand::UntranslatedOnly() const
{
    return m_untranslatedCheck->isChecked();
}

int ControlBand::MinimumCount() const
{
    return m_minimumCountSpin->value();
}

QWidget* ControlBand::LastControl() const
{
    // Has to be the same widget as the last entry of the constructor's Tab list.
    return m_optionsButton;
}
