#include "platform/DesktopShell.h"

#include "platform/PromptService.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMainWindow>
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
    if (OpenInDesktop(url))
        return true;
    SetClipboardText(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded));
    const QString message = NoBrowserMessage(url);
    if (QMainWindow* window = MainWindowOf(from))
        window->statusBar()->showMessage(message, kStatusTimeoutMs);
    else
        PromptService::Current().Message(from, message, PromptService::Buttons::Ok, PromptService::Icon::Warning);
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
