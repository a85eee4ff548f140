#include "ui/CProgressWindow.h"

#include "platform/PromptService.h"
#include "settings/ProfileStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

constexpr int kMargin = 10;
// The width the message area is laid out for at the usual font size; larger
// fonts widen it so that a line that fitted still fits.
constexpr int kBaseWidth = 390;
constexpr int kBaseWidthInAverageChars = 60;

QString FromProgramText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// No Qt parent: a disabled parent would disable its child windows as well, and
// this window has to stay usable while its owner is disabled. It stays above
// the owner by being always on top.
CProgressWindow::CProgressWindow(QWidget* owner, ProfileStore* store)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_owner(owner), m_store(store)
{
    setObjectName(QStringLiteral("CProgressWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::StrongFocus);
    // Arrow with hourglass: the program is busy but the window still answers.
    setCursor(Qt::BusyCursor);
}

CProgressWindow::~CProgressWindow()
{
    End();
}

QWidget* CProgressWindow::OwnerWindow() const
{
    return m_owner ? m_owner->window() : nullptr;
}

void CProgressWindow::Begin(const std::string& caption, bool withCancelButton)
{
    if (!m_created)
        Create(FromProgramText(caption), !withCancelButton);
    BeginModal();
}

void CProgressWindow::Create(const QString& title, bool noCancelButton)
{
    m_title = title;
    m_noCancelButton = noCancelButton;
    setWindowTitle(m_title);
    m_lastPercentage = 0;

    if (!m_message) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        layout->setSpacing(kMargin);
        // The window is exactly as large as its contents: it has no sizing
        // border, and a larger font makes it larger instead of clipping.
        layout->setSizeConstraint(QLayout::SetFixedSize);

        m_message = new QLabel(this);
        m_message->setObjectName(QStringLiteral("message"));
        m_message->setTextFormat(Qt::PlainText); // an "&" shows as it is
        m_message->setWordWrap(false);
        m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(m_message);

        auto* row = new QHBoxLayout;
        row->setSpacing(kMargin);
        m_bar = new QProgressBar(this);
        m_bar->setObjectName(QStringLiteral("bar"));
        m_bar->setTextVisible(false);
        m_bar->setRange(0, 100);
        m_bar->setValue(0);
        row->addWidget(m_bar, 1);
        layout->addLayout(row);
    }
    auto* row = static_cast<QHBoxLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(1)->layout());
    if (!m_noCancelButton && !m_cancelButton) {
        m_cancelButton = new QPushButton(m_cancelLabel, this);
        m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
        m_cancelButton->setAutoDefault(false);
        connect(m_cancelButton, &QPushButton::clicked, this, [this] {
            if (m_modal)
                Cancel();
        });
        row->addWidget(m_cancelButton);
    } else if (m_noCancelButton && !m_cancelButton && row->count() == 1) {
        // The bar leaves the button's room free also without a button, so
        // both kinds of progress window look alike.
        const QPushButton model(m_cancelLabel);
        row->addSpacing(model.sizeHint().width());
    }
    FitLayout();

    m_created = true;
    RestorePosition();
    ShowProgress();
}

void CProgressWindow::FitLayout()
{
    const QFontMetrics metrics(m_message->font());
    // Room for m_textLines lines of text, measured like the text "M\nM\nM\nM".
    QString sample = QStringLiteral("M");
    for (int i = 1; i < m_textLines; ++i)
        sample += QStringLiteral("\nM");
    const int height = metrics.boundingRect(QRect(), Qt::TextDontClip, sample).height();
    m_message->setMinimumHeight(height);
    m_message->setMinimumWidth(std::max(kBaseWidth, metrics.averageCharWidth() * kBaseWidthInAverageChars));
    // A very long message must not make the window wider than the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_message->setMaximumWidth(std::max(kBaseWidth, screen->availableGeometry().width() * 9 / 10));
    adjustSize();
}

void CProgressWindow::BeginModal()
{
    if (QWidget* top = OwnerWindow(); top && top->isEnabled()) {
        top->setEnabled(false);
        m_reenableWindow = top;
    }
    setEnabled(true);
    if (!m_modal) {
        m_modal = true;
        qApp->installEventFilter(this);
    }
}

void CProgressWindow::EndModal()
{
    if (!m_modal)
        return;
    m_modal = false;
    qApp->removeEventFilter(this);
    if (m_reenableWindow) {
        m_reenableWindow->setEnabled(true);
        // Only when the program is in front: it must not pull itself over
        // whatever the user turned to during a long run.
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            m_reenableWindow->activateWindow();
    }
    m_reenableWindow = nullptr;
}

void CProgressWindow::SetStepSize(int step)
{
    m_step = step;
}

void CProgressWindow::SetBounds(int lower, int upper, int step)
{
    if (!m_created)
        return;
    m_bar->setRange(lower, upper);
    m_lower = lower;
    m_upper = upper;
    m_step = step;
}

void CProgressWindow::SetMessage(const std::string& message)
{
    if (!m_created)
        return;
    const std::string shown = message.size() > kMaxMessageLength ? message.substr(0, kMaxMessageLength) : message;
    m_message->setText(FromProgramText(shown));
}

int CProgressWindow::Percentage(int position, int lower, int upper)
{
    if (lower >= upper)
        return 0;
    // In floating point: (position - lower) may not fit in an int.
    const double percent = (static_cast<double>(position) - lower) * 100.0 / (static_cast<double>(upper) - lower) + 0.5;
    const double clamped = std::clamp(percent, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(clamped); // the integer part
}

void CProgressWindow::SetPosition(int position)
{
    if (!m_created)
        return;
    ShowProgress();
    m_position = position;
    const int percentage = Percentage(position, m_lower, m_upper);
    // The caption changes only on whole-percent steps, so a run of many small
    // steps does not repaint the frame each time.
    if (percentage != m_lastPercentage) {
        m_lastPercentage = percentage;
        setWindowTitle(QStringLiteral("%1 [%2%]").arg(m_title).arg(percentage));
    }
    // A position past the end keeps the bar full (Qt ignores values outside
    // the range).
    m_bar->setValue(std::clamp(position, m_bar->minimum(), m_bar->maximum()));
}

void CProgressWindow::Advance()
{
    if (!m_created)
        return;
    ShowProgress();
    SetPosition(m_position + m_step);
}

void CProgressWindow::PumpMessages()
{
    if (m_cancelled)
        return;
    // Esc has to reach this window: give it the focus, but only while the
    // program is the one in front.
    if (m_modal && m_created && !isActiveWindow() && QGuiApplication::applicationState() == Qt::ApplicationActive) {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
    // Delivers everything that arrived since the last pump; an Esc or a click
    // on Cancel among it sets the cancelled flag on the way. A quit request
    // needs no passing on: it ends the application's own loop once the
    // operation has returned to it.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CProgressWindow::Cancel()
{
    SavePosition();
    m_cancelled = true;
    HideProgress();
    // The window is gone as far as the operation is concerned: later calls do
    // nothing, and the owner is usable again at once.
    m_created = false;
    EndModal();
}

void CProgressWindow::ReportCancelled()
{
    // The box needs a usable window under it.
    EndModal();
    PromptService::Current().Message(OwnerWindow(), tr("Operation Cancelled"), PromptService::Buttons::Ok,
                                     PromptService::Icon::Information);
}

void CProgressWindow::End()
{
    if (m_created) {
        SavePosition();
        HideProgress();
        m_created = false;
    }
    EndModal();
}

QString CProgressWindow::Caption() const
{
    return windowTitle();
}

void CProgressWindow::ShowProgress()
{
    if (m_created && !isVisible()) {
        show();
        repaint();
    }
}

void CProgressWindow::HideProgress()
{
    if (isVisible())
        hide();
}

void CProgressWindow::RestorePosition()
{
    const int x = m_store ? m_store->GetInt(kSection, "X", -1) : -1;
    const int y = m_store ? m_store->GetInt(kSection, "Y", -1) : -1;
    // A position left by another screen layout would put the window where
    // nobody sees it.
    if (x < 0 || y < 0 || !QGuiApplication::screenAt(QPoint(x, y)))
        CentreOnOwner();
    else
        move(x, y);
}

void CProgressWindow::CentreOnOwner()
{
    const QWidget* top = OwnerWindow();
    const QScreen* screen = top ? top->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect around = top && top->isVisible() ? top->frameGeometry() : available;
    QRect frame = frameGeometry();
    frame.moveCenter(around.center());
    // An owner partly off the screen must not take this window with it.
    if (available.isValid()) {
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
    }
    move(frame.topLeft());
}

void CProgressWindow::SavePosition()
{
    if (!m_created || !m_store)
        return;
    m_store->WriteInt(kSection, "X", pos().x());
    m_store->WriteInt(kSection, "Y", pos().y());
}

void CProgressWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CProgressWindow::closeEvent(QCloseEvent* event)
{
    // The window has no close box; a window manager's close request counts as
    // the user giving up, like Esc.
    event->ignore();
    if (m_modal)
        Cancel();
}

bool CProgressWindow::eventFilter(QObject* watched, QEvent* event)
{
    // While modal, Esc cancels also when it lands on the disabled owner or on
    // this window's children instead of on the window itself.
    if (m_modal && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            QWidget* top = widget->window();
            if (top == this || (top && top == m_reenableWindow)) {
                Cancel();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
