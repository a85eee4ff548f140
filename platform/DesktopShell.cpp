#include "platform/DesktopShell.h"

#include "platform/PromptService.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWidget>

namespace {

std::function<bool(const QUrl&)>& OpenHandler()
{
    static std::function<bool(const QUrl&)> handler;
    return handler;
}

// The main window that stands behind from: its own, the one a dialog was
// opened over, else the application's one.
QMainWindow* MainWindowOf(QWidget* from)
{
    for (QWidget* widget = from; widget; widget = widget->parentWidget()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

constexpr int kStatusTimeoutMs = 30000;

void ReportNotOpened(const QUrl& url, QWidget* from)
{
    SetClipboardText(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded));
    const QString message = NoBrowserMessage(url);
    if (QMainWindow* window = MainWindowOf(from))
        window->statusBar()->showMessage(message, kStatusTimeoutMs);
    else
        PromptService::Current().Message(from, message, PromptService::Buttons::Ok, PromptService::Icon::Warning);
}

// Hands url to xdg-open and tells the user when it fails. QDesktopServices
// starts the same xdg-open but reports success as soon as it has started,
// also when xdg-open then finds no browser and exits with an error: so its
// exit status is watched here. The window may be gone by then; the main
// window is told instead.
void OpenWithXdgOpen(const QString& opener, const QUrl& url, QWidget* from)
{
    auto* process = new QProcess(QCoreApplication::instance());
    // The browser that xdg-open starts may inherit the channels and write
    // to them for as long as it runs: nobody reads them.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const QPointer<QWidget> origin(from);
    QObject::connect(process, &QProcess::finished, process,
                     [process, url, origin](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             ReportNotOpened(url, origin);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, url, origin](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        ReportNotOpened(url, origin);
        process->deleteLater();
    });
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
}

} // namespace

bool OpenInDesktop(const QUrl& url)
{
    if (OpenHandler())
        return OpenHandler()(url);
    return QDesktopServices::openUrl(url);
}

void SetOpenInDesktopHandler(std::function<bool(const QUrl&)> handler)
{
    OpenHandler() = std::move(handler);
}

QString NoBrowserMessage(const QUrl& url)
{
    return QCoreApplication::translate("DesktopShell",
                                       "Could not open %1: no web browser answered. The address is on the clipboard.")
        .arg(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
}

bool OpenAddressForUser(const QUrl& url, QWidget* from)
{
    if (!OpenHandler()) {
        if (const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open")); !opener.isEmpty()) {
            OpenWithXdgOpen(opener, url, from);
            return true;
        }
    }
    if (OpenInDesktop(url))
        return true;
    ReportNotOpened(url, from);
    return false;
}

QString ClipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void SetClipboardText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}
