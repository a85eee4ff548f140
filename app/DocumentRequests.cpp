/*
 * Queues the lists of files that reach a running window and serves them one list at a time from
 * the event loop. OpenHandedOver only appends to the queue and schedules OpenPending, which takes
 * the front list, or leaves it there and starts the retry timer while the window is busy. Lists
 * are not merged, because the first file of each is opened and the rest of it goes into one
 * message.
 */
#include "app/DocumentRequests.h"

#include "app/CMainFrame.h"
#include "platform/CDocument.h"
#include "platform/PromptService.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// How often a request that found the window busy looks again.
constexpr int kRetryMs = 250;

} // namespace

DocumentRequests::DocumentRequests(CMainFrame& frame, const CDocument& document, QObject* parent)
    : QObject(parent), m_frame(frame), m_document(document)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &DocumentRequests::OpenPending);
}

QString DocumentRequests::NotOpenedMessage(const QStringList& files)
{
    QStringList shown;
    for (const QString& file : files)
        shown.append(QDir::toNativeSeparators(file));
    return tr("A Lexivore window holds one document at a time, so these files were not opened:") +
           QStringLiteral("\n\n") + shown.join(QLatin1Char('\n'));
}

void DocumentRequests::ReportNotOpened(const QStringList& files)
{
    if (files.isEmpty())
        return;
    PromptService::Current().Message(&m_frame, NotOpenedMessage(files), PromptService::Buttons::Ok,
                                     PromptService::Icon::Information);
}

void DocumentRequests::OpenHandedOver(const QStringList& paths)
{
    // An empty list never enters the queue, so OpenPending may call paths.first() without a test.
    if (paths.isEmpty())
        return;
    m_pending.append(paths);
    // Never from inside the socket's own signal: opening may show dialogs.
    QTimer::singleShot(0, this, &DocumentRequests::OpenPending);
}

bool DocumentRequests::WindowIsBusy() const
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget() || !m_frame.isEnabled();
}

void DocumentRequests::OpenPending()
{
    if (m_pending.isEmpty()) {
        m_retry.stop();
        return;
    }
    if (WindowIsBusy()) {
        m_retry.start();
        return;
    }
    m_retry.stop();
    // Taken off the queue before opening, since a dialog's event loop can call OpenPending again.
    const QStringList paths = m_pending.takeFirst();
    BringToFront();
    const QString shown = QFileInfo(m_document.GetPathName()).canonicalFilePath();
    // canonicalFilePath is empty for an unsaved document and for a file that does not exist;
    // without the isEmpty test the two would compare equal and the request would be dropped
    // silently.
    if (shown.isEmpty() || QFileInfo(paths.first()).canonicalFilePath() != shown)
        m_frame.OpenFromOutside(paths.first());
    ReportNotOpened(paths.mid(1));
    if (!m_pending.isEmpty())
        QTimer::singleShot(0, this, &DocumentRequests::OpenPending);
}

void DocumentRequests::BringToFront()
{
    if (m_frame.isMinimized())
        m_frame.setWindowState((m_frame.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_frame.show();
    m_frame.raise();
    m_frame.activateWindow();
}
