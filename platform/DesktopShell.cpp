#include "platform/DesktopShell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace {

std::function<bool(const QUrl&)>& OpenHandler()
{
    static std::function<bool(const QUrl&)> handler;
    return handler;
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
