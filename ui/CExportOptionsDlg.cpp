#include "ui/CExportOptionsDlg.h"

#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/SignedLimit.h"
#include "ui/DialogLayout.h"
#include "ui/DialogTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>
#include <limits>

namespace {

// The dialog was laid out in dialog units; the sizes below keep its
// proportions for the font in use, while the layouts let every control grow
// with its text.

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

CExportOptionsDlg::CExportOptionsDlg(const AppSettings& settings, QWidget* parent) : QDialog(parent)
{
    SplitLimit(settings.m_htmlMaxCount, m_maxCountOn, m_maxCount);
    SplitLimit(settings.m_htmlMinCount, m_minCountOn, m_minCount);
    SplitLimit(settings.m_htmlMaxEntries, m_maxEntriesOn, m_maxEntries);
    m_includeTranslation = settings.IsFlagSet(AppSettings::kFlagIncludeTranslation);

    CreateControls();
    UpdateData(false);
}

void CExportOptionsDlg::CreateControls()
{
    setWindowTitle(tr("Export options"));
    setObjectName(QStringLiteral("CExportOptionsDlg"));

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_maxEntriesCheck = new QCheckBox(tr("Maximum number of entries"), this);
    m_maxEntriesEdit = new QLineEdit(this);
    auto* group = new QGroupBox(tr("Include words with count ..."), this);
    m_maxCountCheck = new QCheckBox(tr("Maximum"), group);
    m_minCountCheck = new QCheckBox(tr("Minimum"), group);
    m_maxCountEdit = new QLineEdit(group);
    m_minCountEdit = new QLineEdit(group);
    m_includeTranslationCheck = new QCheckBox(tr("include translation"), this);

    for (QLineEdit* edit : {m_maxCountEdit, m_minCountEdit, m_maxEntriesEdit})
        edit->setMinimumWidth(DluX(*this, 32));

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
    layout->addStretch(1);
    layout->addLayout(buttonRow);

    // Focus moves in the order the dialog has always had, buttons first.
    QWidget* order[] = {m_okButton,     m_cancelButton,    m_maxCountCheck,  m_minCountCheck,          m_maxCountEdit,
                        m_minCountEdit, m_maxEntriesCheck, m_maxEntriesEdit, m_includeTranslationCheck};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    m_okButton->setFocus();

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // As wide as its template, as tall as its rows need.
    setMinimumWidth(DluX(*this, 173));
    resize(sizeHint().expandedTo(minimumSize()));
}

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
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    for (; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool CExportOptionsDlg::UpdateData(bool saveAndValidate)
{
    struct Field {
        QLineEdit* edit;
        std::int32_t* value;
    };
    const Field fields[] = {
        {m_maxCountEdit, &m_maxCount}, {m_minCountEdit, &m_minCount}, {m_maxEntriesEdit, &m_maxEntries}};
    if (!saveAndValidate) {
        for (const Field& field : fields)
            field.edit->setText(QString::number(*field.value));
        m_maxEntriesCheck->setChecked(m_maxEntriesOn);
        m_minCountCheck->setChecked(m_minCountOn);
        m_maxCountCheck->setChecked(m_maxCountOn);
        m_includeTranslationCheck->setChecked(m_includeTranslation);
        return true;
    }
    for (const Field& field : fields) {
        const std::optional<std::int32_t> value = ParseInteger(field.edit->text());
        if (!value) {
            PromptService::Current().Message(this, QCoreApplication::translate("DialogTexts", kEnterIntegerMessage),
                                             PromptService::Buttons::Ok, PromptService::Icon::Warning);
            field.edit->setFocus();
            field.edit->selectAll();
            return false;
        }
        *field.value = *value;
    }
    m_maxEntriesOn = m_maxEntriesCheck->isChecked();
    m_minCountOn = m_minCountCheck->isChecked();
    m_maxCountOn = m_maxCountCheck->isChecked();
    m_includeTranslation = m_includeTranslationCheck->isChecked();
    return true;
}

void CExportOptionsDlg::accept()
{
    if (UpdateData(true))
        QDialog::accept();
}

namespace {

// A limit switched off is stored as minus its number. A negative number would
// then be stored positive and come back as a limit switched on, the opposite
// of what the user chose; such a limit keeps its stored value as it is, which
// already reads as off.
std::int32_t StoredLimit(bool on, std::int32_t number)
{
    if (!on && number < 0)
        return number;
    return JoinLimit(on, number);
}

} // namespace

void CExportOptionsDlg::StoreInto(AppSettings& settings) const
{
    settings.m_htmlMaxCount = StoredLimit(m_maxCountOn, m_maxCount);
    settings.m_htmlMinCount = StoredLimit(m_minCountOn, m_minCount);
    settings.m_htmlMaxEntries = StoredLimit(m_maxEntriesOn, m_maxEntries);
    settings.SetFlag(AppSettings::kFlagIncludeTranslation, m_includeTranslation);
}

bool CExportOptionsDlg::RunExportOptions(QWidget* parent, AppSettings& settings)
{
    CExportOptionsDlg dialog(settings, parent);
    if (PromptService::Current().RunModal(dialog) != QDialog::Accepted)
        return false;
    dialog.StoreInto(settings);
    return true;
}
