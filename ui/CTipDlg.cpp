#include "ui/CTipDlg.h"

#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "ui/DialogLayout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CTipDlg::CTipDlg(AppSettings& settings, std::int32_t bit, std::int32_t param, QWidget* parent)
    : QDialog(parent), m_param(param), m_bit(bit), m_settings(settings)
{
    setObjectName(QStringLiteral("CTipDlg"));
    setWindowTitle(QStringLiteral("RC - Lexivore Tips"));

    m_okButton = new QPushButton(QStringLiteral("&OK"), this);
    m_okButton->setDefault(true);
    // Read-only text that reads as part of the dialog, not as a field: it
    // takes no part in the tab order, but the user can still select and copy
    // it. It wraps to the dialog's width and grows with its text, so nothing
    // is cut off at any font size.
    m_messageLabel = new QLabel(this);
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_messageLabel->setFocusPolicy(Qt::NoFocus);
    m_messageLabel->setMinimumWidth(DluX(*this, 198));
    m_dontShowCheck = new QCheckBox(QStringLiteral("&Don't show this message again"), this);

    QHBoxLayout* buttonRow = CentredRow({m_okButton});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_messageLabel, 1);
    layout->addWidget(m_dontShowCheck);
    layout->addLayout(buttonRow);

    QWidget::setTabOrder(m_okButton, m_dontShowCheck);
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void CTipDlg::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_dontShow = m_dontShowCheck->isChecked();
        return;
    }
    // The stored texts end their lines the Windows way; the label wants "\n".
    QString text = m_message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_messageLabel->setText(text);
    m_dontShowCheck->setChecked(m_dontShow);
}

void CTipDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    UpdateData(false);
    // The wrapped message sets the height; the dialog was sized before the
    // text was known.
    adjustSize();
}

void CTipDlg::showEvent(QShowEvent* event)
{
    // The message is set after construction, so the controls are filled when
    // the dialog opens.
    OnInitDialog();
    QDialog::showEvent(event);
}

void CTipDlg::accept()
{
    // Only OK reads the box: Esc and the close box leave without it.
    UpdateData(true);
    QDialog::accept();
}

int CTipDlg::Run()
{
    OnInitDialog();
    const int result = PromptService::Current().RunModal(*this);
    if (m_dontShow)
        m_settings.SetTipEnabled(m_bit, false);
    return result;
}

int ShowTip(AppSettings& settings, std::int32_t bit, const QString& text)
{
    if (!settings.IsTipEnabled(bit))
        return -100;
    CTipDlg dialog(settings, bit, 0, nullptr);
    dialog.m_message = text;
    return dialog.Run();
}
