#include "ui/CTextSampleDlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The sample comes with Windows line ends; the editor would show a stray
// character for every "\r".
QString ToEditorLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

CTextSampleDlg::CTextSampleDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("CTextSampleDlg"));
    setWindowTitle(QString());
    setSizeGripEnabled(true);

    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("text"));
    // Long lines run on to the right and are reached by scrolling.
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The viewer shows the text as the analysis reads it: the text can be
    // selected and copied, with the mouse or the keys, but not changed.
    m_edit->setReadOnly(true);
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_edit->setTabChangesFocus(true);
    // Enter is the key that closes the viewer, even while the text has the
    // focus.
    m_edit->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addWidget(buttons);

    // Roughly the size of a full page of text, in the font's own units so a
    // larger font gets a larger window.
    const QFontMetrics metrics(m_edit->font());
    resize(metrics.averageCharWidth() * 150, metrics.lineSpacing() * 34);
}

void CTextSampleDlg::SetText(const QString& text)
{
    m_text = text;
    m_edit->setPlainText(ToEditorLines(text));
}

bool CTextSampleDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
