/*
 * Lets the user edit the limits and switches that an export applies, and hands them back only when
 * they are confirmed. Values travel from the settings into the members, from there through
 * UpdateData(false) into the controls, and after OK the same way back through UpdateData(true) and
 * StoreInto. ParseInteger is the one definition of a number: the validator uses it while the user
 * types, and UpdateData uses it again on OK. The check box for opening the report exists only for
 * one purpose, so code that touches it tests its pointer first.
 */
#include "ui/CExportOptionsDlg.h"

#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/SignedLimit.h"
#include "ui/DialogLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <limits>
#include <vector>

namespace {

// The dialog was laid out in dialog units; the sizes below keep its
// proportions for the font in use, while the layouts let every control grow
// with its text.

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Lets through, as it is typed, only what is or may become a whole number of
// 32 bits: blanks, a sign, digits.
class WholeNumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    // A number that is complete but not allowed as a limit, such as -5, still passes here;
    // UpdateData refuses it on OK, where a message can say why. Text like "12a" or "2147483648" is
    // Invalid, so the line edit does not take the keystroke.
    State validate(QString& input, int&) const override
    {
        if (CExportOptionsDlg::ParseInteger(input))
            return Acceptable;
        QString trimmed = input.trimmed();
        // Without Intermediate for these, the user could neither empty the field to type a new
        // number nor start with a sign. Such text can therefore still be in the field when OK is
        // pressed.
        if (trimmed.isEmpty() || trimmed == QLatin1String("-") || trimmed == QLatin1String("+"))
            return Intermediate;
        return Invalid;
    }
};

} // namespace

// The order matters: the members are filled first, the controls are created next, and only then
// can UpdateData copy the one into the other, since it uses the control pointers without testing
// most of them.
CExportOptionsDlg::CExportOptionsDlg(const AppSettings& settings, QWidget* parent, Purpose purpose) : QDialog(parent)
{
    SplitLimit(settings.m_htmlMaxCount, m_maxCountOn, m_maxCount);
    SplitLimit(settings.m_htmlMinCount, m_minCountOn, m_minCount);
    SplitLimit(settings.m_htmlMaxEntries, m_maxEntriesOn, m_maxEntries);
    m_includeTranslation = settings.IsFlagSet(AppSettings::kFlagIncludeTranslation);
    m_includeSuggestions = settings.IsFlagSet(AppSettings::kFlagIncludeSuggestions);
    // The setting is stored the other way round, as "keep closed", so it is negated here and once
    // more in StoreInto.
    m_openReport = !settings.IsFlagSet(AppSettings::kFlagKeepReportClosed);

    CreateControls(purpose);
    UpdateData(false);
}

void CExportOptionsDlg::CreateControls(Purpose purpose)
{
    setWindowTitle(tr("Export options"));
    setObjectName(QStringLiteral("CExportOptionsDlg"));

    m_maxEntriesCheck = new QCheckBox(tr("Maximum number of &entries"), this);
    m_maxEntriesEdit = new QLineEdit(this);
    m_maxEntriesEdit->setObjectName(QStringLiteral("maxEntriesEdit"));
    auto* group = new QGroupBox(tr("Include words with count ..."), this);
    m_maxCountCheck = new QCheckBox(tr("Ma&ximum"), group);
    m_maxCountEdit = new QLineEdit(group);
    m_maxCountEdit->setObjectName(QStringLiteral("maxCountEdit"));
    m_minCountCheck = new QCheckBox(tr("Mi&nimum"), group);
    m_minCountEdit = new QLineEdit(group);
    m_minCountEdit->setObjectName(QStringLiteral("minCountEdit"));
    m_includeTranslationCheck = new QCheckBox(tr("include &translation"), this);
    m_includeSuggestionsCheck = new QCheckBox(tr("include &suggested translations"), this);
    m_includeSuggestionsCheck->setObjectName(QStringLiteral("includeSuggestionsCheck"));
    m_includeSuggestionsCheck->setToolTip(
        tr("Where a word has no translation of yours, write the one the dictionaries suggest"));
    // For the other purpose m_openReportCheck stays null, which is what the later tests of it rely
    // on.
    if (purpose == Purpose::HtmlReport) {
        m_openReportCheck = new QCheckBox(tr("&Open the report in the browser once it is written"), this);
        m_openReportCheck->setObjectName(QStringLiteral("openReportCheck"));
    }
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = MakeButton(this, tr("Cancel"));

    for (QLineEdit* edit : {m_maxCountEdit, m_minCountEdit, m_maxEntriesEdit}) {
        edit->setMinimumWidth(DluX(*this, 32));
        // Each validator is a child of its edit and is destroyed with it; the edit does not take
        // ownership through setValidator.
        edit->setValidator(new WholeNumberValidator(edit));
    }

    auto* entriesRow = new QHBoxLayout;
    entriesRow->addWidget(m_maxEntriesCheck);
    entriesRow->addStretch(1);
    entriesRow->addWidget(m_maxEntriesEdit);

    auto* countGrid = new QGridLayout(group);
    countGrid->addWidget(m_maxCountCheck, 0, 0);
    countGrid->addWidget(m_maxCountEdit, 0, 1);
    countGrid->addWidget(m_minCountCheck, 1, 0);
    countGrid->addWidget(m_minCountEdit, 1, 1);
    countGrid->setColumnStretch(0, 1);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(group, 3);
    groupRow->addStretch(1);

    QHBoxLayout* buttonRow = CentredRow({m_okButton, m_cancelButton});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entriesRow);
    layout->addLayout(groupRow);
    layout->addWidget(m_includeTranslationCheck);
    layout->addWidget(m_includeSuggestionsCheck);
    if (m_openReportCheck)
        layout->addWidget(m_openReportCheck);
    layout->addStretch(1);
    layout->addLayout(buttonRow);

    // Focus moves as the eye reads: row by row, top to bottom, then the
    // buttons.
    std::vector<QWidget*> order = {
        m_maxEntriesCheck, m_maxEntriesEdit, m_maxCountCheck,           m_maxCountEdit,
        m_minCountCheck,   m_minCountEdit,   m_includeTranslationCheck, m_includeSuggestionsCheck};
    if (m_openReportCheck)
        order.push_back(m_openReportCheck);
    order.push_back(m_okButton);
    order.push_back(m_cancelButton);
    // Each call links just one pair, so the chain comes out right only when the pairs are set from
    // first to last.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    m_maxEntriesCheck->setFocus();

    // accept is virtual, so this connection reaches the override below and its checks, although it
    // names the base class.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // As wide as its template, as tall as its rows need.
    setMinimumWidth(DluX(*this, 173));
    resize(sizeHint().expandedTo(minimumSize()));
}

// Trims blanks from both ends, takes at most one sign, and then demands digits up to the end. "
// -12 " gives -12, while "", "+", "1 2" and "- 5" give no value, because a blank is skipped only
// outside the number.
std::optional<std::int32_t> CExportOptionsDlg::ParseInteger(const QString& text)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == end)
        return std::nullopt;
    // Accumulated as a magnitude in 64 bits: the digits stop mattering once
    // the value is out of 32-bit range, so the loop bails out there.
    std::int64_t magnitude = 0;
    // The negative side reaches one further: 2147483648 is allowed after a minus, 2147483647
    // otherwise. The minimum is widened before it is negated, as its negation does not fit in 32
    // bits.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    for (; i < end; ++i) {
        const char16_t c = text[i].unicode();
        // Compared by code, so that digits of other scripts, which QChar::isDigit would accept,
        // are refused.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The magnitude is at most 2147483648 before this step, so the result stays below
        // 21474836490 and cannot overflow 64 bits.
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The table ties each edit to its check box, its member and the name used in messages, so both
// directions treat the three numbers alike. A further limit needs a row here and its own lines for
// the switch.
bool CExportOptionsDlg::UpdateData(bool saveAndValidate)
{
    struct Field {
        QLineEdit* edit;
        QCheckBox* check;
        std::int32_t* value;
        QString name;
    };
    // In the order they stand on the screen.
    const Field fields[] = {{m_maxEntriesEdit, m_maxEntriesCheck, &m_maxEntries, tr("Maximum number of entries")},
                            {m_maxCountEdit, m_maxCountCheck, &m_maxCount, tr("Maximum count")},
                            {m_minCountEdit, m_minCountCheck, &m_minCount, tr("Minimum count")}};
    if (!saveAndValidate) {
        for (const Field& field : fields)
            field.edit->setText(QString::number(*field.value));
        m_maxEntriesCheck->setChecked(m_maxEntriesOn);
        m_minCountCheck->setChecked(m_minCountOn);
        m_maxCountCheck->setChecked(m_maxCountOn);
        m_includeTranslationCheck->setChecked(m_includeTranslation);
        m_includeSuggestionsCheck->setChecked(m_includeSuggestions);
        if (m_openReportCheck)
            m_openReportCheck->setChecked(m_openReport);
        return true;
    }
    for (const Field& field : fields) {
        const std::optional<std::int32_t> value = ParseInteger(field.edit->text());
        QString problem;
        // The missing value has to be ruled out first, since the tests after it read *value. A 0
        // is refused only while its box is ticked; with the box clear it is kept as the number of
        // a limit that is off.
        if (!value)
            problem = tr("%1: please enter a whole number.").arg(field.name);
        else if (*value < 0)
            problem = tr("%1: a count cannot be negative. Please enter 0 or more.").arg(field.name);
        else if (*value == 0 && field.check->isChecked())
            problem = tr("%1: a limit that is switched on must be at least 1. Enter a larger number, or untick the "
                         "limit to switch it off.")
                          .arg(field.name);
        if (!problem.isEmpty()) {
            PromptService::Current().Message(this, problem, PromptService::Buttons::Ok, PromptService::Icon::Warning);
            field.edit->setFocus();
            field.edit->selectAll();
            return false;
        }
        *field.value = *value;
    }
    // The switches are read only after all three numbers have passed, so a refused field leaves
    // them as they were.
    m_maxEntriesOn = m_maxEntriesCheck->isChecked();
    m_minCountOn = m_minCountCheck->isChecked();
    m_maxCountOn = m_maxCountCheck->isChecked();
    m_includeTranslation = m_includeTranslationCheck->isChecked();
    m_includeSuggestions = m_includeSuggestionsCheck->isChecked();
    if (m_openReportCheck)
        m_openReport = m_openReportCheck->isChecked();
    return true;
}

// When a field is refused the base accept is not called, and the dialog stays open with the focus
// in that field.
void CExportOptionsDlg::accept()
{
    if (UpdateData(true))
        QDialog::accept();
}

void CExportOptionsDlg::StoreInto(AppSettings& settings) const
{
    // The numbers are never negative here, so every limit comes back as it
    // was left: on with its number, or off with its number kept.
    settings.m_htmlMaxCount = JoinLimit(m_maxCountOn, m_maxCount);
    settings.m_htmlMinCount = JoinLimit(m_minCountOn, m_minCount);
    settings.m_htmlMaxEntries = JoinLimit(m_maxEntriesOn, m_maxEntries);
    settings.SetFlag(AppSettings::kFlagIncludeTranslation, m_includeTranslation);
    settings.SetFlag(AppSettings::kFlagIncludeSuggestions, m_includeSuggestions);
    // Without the check box the user was never asked, so the flag in the settings is left alone.
    if (m_openReportCheck)
        settings.SetFlag(AppSettings::kFlagKeepReportClosed, !m_openReport);
}

// The settings are written only after OK. Members changed by a refused OK that was followed by
// Cancel vanish with the dialog.
bool CExportOptionsDlg::RunExportOptions(QWidget* parent, AppSettings& settings, Purpose purpose)
{
    CExportOptionsDlg dialog(settings, parent, purpose);
    if (PromptService::Current().RunModal(dialog) != QDialog::Accepted)
        return false;
    dialog.StoreInto(settings);
    return true;
}
